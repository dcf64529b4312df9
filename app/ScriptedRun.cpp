#include "app/ScriptedRun.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace heft::app {

RunResult RunScripted(const Options& options, const RunScript& script) {
    (void)options;
    RunResult result;
    auto wallStart = std::chrono::steady_clock::now();
    Engine engine;
    engine.CreateEmptyScene("Empty");
    int stopAt = script.frames;
    for (int f = 0; f < stopAt; ++f) {
        engine.Step(script.dt);
        ++result.frames;
        if (engine.quitRequested()) break;
    }
    engine.Quit();
    result.simulatedSeconds = Time::state().time;
    result.scenesLoaded = engine.scenesLoaded();
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return result;
}

int ScriptedRunMain(const Options& options) {
    RunScript script;
    std::string error;
    if (!LoadRunScript(options.positional[0], script, error)) {
        std::cerr << "heft run: " << error << "\n";
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(options.out, ec);
    if (ec) {
        std::cerr << "heft run: cannot create the output folder " << options.out << ": " << ec.message() << "\n";
        return 2;
    }
    if (options.seed) script.seed = *options.seed;
    Debug::OpenLogFile(options.out + "/log.txt");
    Debug::SetEchoToStderr(false);
    RunResult r = RunScripted(options, script);
    Debug::CloseLogFile();

    nlohmann::json summary = {{"frames", r.frames},
                              {"simulatedSeconds", r.simulatedSeconds},
                              {"wallSeconds", r.wallSeconds},
                              {"scenesLoaded", r.scenesLoaded},
                              {"stopReason", r.stopReason}};
    std::ofstream(options.out + "/summary.json") << summary.dump(2) << "\n";
    return 0;
}

}  // namespace heft::app
