#pragma once
// heft run: plays the game headless with a fixed frame time and writes the run's files.
#include <string>

#include "app/CommandLine.h"
#include "app/RunScript.h"

namespace heft::app {

struct RunResult {
    int frames = 0;
    double simulatedSeconds = 0;
    double wallSeconds = 0;
    int scenesLoaded = 0;
    std::string stopReason = "frames";
    bool failed = false;  // the first scene could not be built
};

// Exit code: 0 done, 1 an expectation failed, 2 bad input.
int ScriptedRunMain(const Options& options);
RunResult RunScripted(const Options& options, const RunScript& script);

}  // namespace heft::app
