// The autoplay bot plays the whole predefined order headless, as `heft run` does with
//   {"seed":5,"frames":64000,"bot":true,"until":{"message":"Game_GameStarted","count":26,"thenFrames":5}}
// and a fresh data folder: every level of the order, its end screen and the reload into
// the next one (the 26th start is the first level again). The goal is play at 300 times
// real time or more. Counters: x_real_time (simulated seconds per wall second),
// simulated_s, frames, scenes_loaded and peak_rss_kb.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/RunScript.h"
#include "app/ScriptedRun.h"
#include "engine/core/Debug.h"

namespace {
using namespace heft;

const char* const kScript =
    R"({"seed":5,"frames":64000,"bot":true,"until":{"message":"Game_GameStarted","count":26,"thenFrames":5}})";

void BM_BotWholeOrder(benchmark::State& state) {
    app::RunScript script;
    std::string error;
    if (!app::ParseRunScript(nlohmann::json::parse(kScript), script, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Debug::SetEchoToStderr(false);
    app::RunResult last;
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh data folder each time: the order starts from its first level.
        std::string dir = (std::filesystem::temp_directory_path() / "heft-bench-bot-XXXXXX").string();
        if (!mkdtemp(dir.data())) {
            state.SkipWithError("cannot make a temporary data folder");
            return;
        }
        app::Options options;
        options.command = "run";
        options.dataDir = dir;
        state.ResumeTiming();
        last = app::RunScripted(options, script);
        state.PauseTiming();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        state.ResumeTiming();
        if (last.failed) {
            state.SkipWithError("the run could not start");
            return;
        }
    }
    state.counters["x_real_time"] = last.wallSeconds > 0 ? last.simulatedSeconds / last.wallSeconds : 0.0;
    state.counters["simulated_s"] = last.simulatedSeconds;
    state.counters["frames"] = last.frames;
    state.counters["scenes_loaded"] = last.scenesLoaded;
    state.counters["peak_rss_kb"] = static_cast<double>(last.peakRssKb);
    state.SetLabel(last.stopReason == "until" ? "whole order played" : "stopped at the frame limit");
}
BENCHMARK(BM_BotWholeOrder)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(false);

}  // namespace

BENCHMARK_MAIN();
