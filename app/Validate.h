#pragma once
#include "app/CommandLine.h"

namespace heft::app {

// heft validate [DIR]: 0 when every file under DIR is clean, 1 on any error.
int ValidateMain(const Options& o);

}  // namespace heft::app
