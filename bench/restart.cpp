// Time from a restart request (Game_RestartGame on the bus) to the end of the first
// frame of the reloaded level scene, on the shipped content, headless (as heft run plays:
// input, UI without drawing, the null renderer, the simulation systems and the SDK
// stand-ins). Interstitials are switched off so the restart does not wait for an ad.
// Counters: frames_to_reload (frames from the request to the first frame of the new
// scene, inclusive; on the runner level, to the frame its generated track is complete)
// and allocs_per_restart (from the request to the reloaded level's first frame; the frames
// the level settles in between requests are not counted). With HEFT_ALLOC_TRACE set, the
// allocations of the restarts write their call stacks to stderr.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "bench/support/AllocationCounter.h"
#include "bench/support/HeadlessGame.h"
#include "bench/support/ShippedLevels.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"
#include "game/core/GameCoreRuntime.h"
#include "game/core/GameMessages.h"
#include "game/core/Msg.h"
#include "game/runner/PathBotRoute.h"

namespace {
using namespace heft;

constexpr float kDt = 1.0f / 60.0f;

// The reloaded level is ready: its first frame has run, and on a runner level the
// generated track (roads, borders, obstacles) stands too.
bool Ready() {
    PathBotRoute* route = nullptr;
    if (Engine* e = Engine::current(); e && e->activeScene())
        for (const auto& go : e->activeScene()->objects())
            if (auto* r = go->GetComponent<PathBotRoute>(); r && go->activeInHierarchy()) route = r;
    return !route || route->built();
}

void RestartUntilReady(benchmark::State& state, int level) {
    bench::HeadlessGame game(level, {{"interstitial", {{"fill", false}}}});
    Engine& engine = game.engine;
    std::string error;
    if (!game.Load(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int i = 0; i < 120; ++i) engine.Step(kDt);  // boot, then the level scene settles
    if (engine.scenesLoaded() < 2) {
        state.SkipWithError("the level scene did not load from the boot scene");
        return;
    }
    int64_t frames = 0, restarts = 0;
    uint64_t allocs = 0;
    for (auto _ : state) {
        const uint64_t allocs0 = bench::AllocationCount();
        bench::TraceAllocations(true);
        const int loaded = engine.scenesLoaded();
        Msg::Queue<Game_RestartGame>();
        int n = 0;
        while (engine.scenesLoaded() == loaded && n < 600) {
            engine.Step(kDt);
            ++n;
        }
        engine.Step(kDt);  // the reloaded level's first frame
        ++n;
        while (!Ready() && n < 600) {
            engine.Step(kDt);
            ++n;
        }
        bench::TraceAllocations(false);
        allocs += bench::AllocationCount() - allocs0;
        frames += n;
        ++restarts;
        if (engine.scenesLoaded() == loaded) {
            state.SkipWithError("the restart did not reload the level within 10 s");
            break;
        }
        state.PauseTiming();
        for (int i = 0; i < 30; ++i) engine.Step(kDt);  // the level settles before the next request
        state.ResumeTiming();
    }
    const double r = restarts ? static_cast<double>(restarts) : 1.0;
    state.counters["frames_to_reload"] = static_cast<double>(frames) / r;
    state.counters["allocs_per_restart"] = static_cast<double>(allocs) / r;
}
void BM_RestartToFirstFrame(benchmark::State& state) { RestartUntilReady(state, 1); }
BENCHMARK(BM_RestartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(30);

// RunnerBends, a runner level: the track is generated as the level loads.
void BM_RestartRunnerLevelToTrackBuilt(benchmark::State& state) {
    RestartUntilReady(state, bench::ShippedLevelNumber("RunnerBends", 15));
}
BENCHMARK(BM_RestartRunnerLevelToTrackBuilt)->Unit(benchmark::kMillisecond)->Iterations(30);

// Every level of the predefined order (the argument is the level number).
void BM_RestartLevel(benchmark::State& state) { RestartUntilReady(state, static_cast<int>(state.range(0))); }
BENCHMARK(BM_RestartLevel)->Apply(bench::EveryShippedLevel)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
