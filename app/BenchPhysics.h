#pragma once
#include "app/CommandLine.h"

namespace heft::app {
// `heft bench physics`: prints one RESULT line; 0 on success, 2 on a bad option.
int BenchPhysicsMain(const Options& o);
}  // namespace heft::app
