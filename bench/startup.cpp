// The game's start-up inside the process, as heft play starts it (offscreen, 540 x 960):
// settings, SDK stand-ins, window and GL context, renderer, the boot scene, up to the end
// of the first rendered frame (first_frame_ms, the benchmark's time) and on to the first
// rendered frame of the level scene the boot scene loads (first_level_frame_ms). Process
// exec and dynamic linking come on top: see docs/harness-additions.md, "Start-up time".
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/Play.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/platform/Window.h"
#include "game/core/GameCoreRuntime.h"

namespace {
using namespace heft;
using Clock = std::chrono::steady_clock;

void BM_StartToFirstFrame(benchmark::State& state) {
    Debug::SetEchoToStderr(false);
    app::Options o;
    o.command = "play";
    o.level = 1;
    double levelMs = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        auto s = std::make_unique<app::GraphicsSession>();
        std::string error;
        if (!app::OpenGraphicsSession(o, true, *s, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        s->engine->Step(1.0f / 60.0f);
        glFinish();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
        for (int i = 0; i < 600 && s->engine->scenesLoaded() < 2; ++i) s->engine->Step(1.0f / 60.0f);
        s->engine->Step(1.0f / 60.0f);  // the level scene's first frame
        glFinish();
        levelMs += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        ++runs;
        s.reset();  // shutting down is not start-up
    }
    state.counters["first_level_frame_ms"] = runs ? levelMs / static_cast<double>(runs) : 0.0;
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
