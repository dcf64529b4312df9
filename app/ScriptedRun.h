#pragma once
// heft run: plays the game headless with a fixed frame time and writes the run's files.
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/RunScript.h"

namespace heft::app {

// Frame times of one stretch between scene loads (the frame that performs a load counts
// for the scene it ran).
struct RunSceneStats {
    std::string scene;
    int level = 0;  // the stored "CurrentLevel" when the scene started
    int frames = 0;
    double simulatedSeconds = 0;
    double cpuMeanUs = 0, cpuMedianUs = 0, cpuP99Us = 0;  // main-thread CPU time per frame
};

struct RunResult {
    int frames = 0;
    double simulatedSeconds = 0;
    double wallSeconds = 0;
    int scenesLoaded = 0;
    std::string stopReason = "frames";
    bool failed = false;  // the first scene could not be built
    std::vector<RunSceneStats> levels;
    long peakRssKb = 0;
};

// Exit code: 0 done, 1 an expectation failed, 2 bad input.
int ScriptedRunMain(const Options& options);
RunResult RunScripted(const Options& options, const RunScript& script);

}  // namespace heft::app
