#pragma once
#include "app/CommandLine.h"

namespace heft::app {
// `heft bench level`: prints one RESULT line; 0 on success, 2 on a bad option.
int BenchLevelMain(const Options& o);
}  // namespace heft::app
