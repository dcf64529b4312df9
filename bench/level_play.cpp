// Steady play on the shipped first level, headless as heft run plays it: the autoplay bot
// steers and resizes the character through the level while the frame is timed and heap
// allocations are counted. Per-frame code must allocate nothing in steady state; the
// rare allocations left are one-off events (a coin's pay message, a pane shattering).
// Counters: allocs_per_frame over the timed frames, the share of frames that allocate
// nothing at all, the 99th percentile of the frame's CPU time (thread CPU clock, so other
// load on the machine does not count) and the level's position reached. Every shipped
// level, by its number.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "app/AutoplayBot.h"
#include "app/CommandLine.h"
#include "app/GameBotWorld.h"
#include "app/GameSession.h"
#include "bench/support/AllocationCounter.h"
#include "bench/support/HeadlessGame.h"
#include "bench/support/ShippedLevels.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"
#include "game/core/GameCoreRuntime.h"
#include "game/player/Player.h"

namespace {
using namespace heft;

constexpr float kDt = 1.0f / 60.0f;
constexpr int kFrames = 600;

double ThreadCpuUs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) * 1e-3;
}

void BM_LevelPlayFrame(benchmark::State& state) {
    bench::HeadlessGame game(static_cast<int>(state.range(0)));
    Engine& engine = game.engine;
    std::string error;
    if (!game.Load(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::unique_ptr<app::BotWorld> world = app::MakeGameBotWorld(*game.input);
    app::AutoplayBot bot(*world);
    // Boot, the level scene, the start tap and the first seconds of running.
    for (int i = 0; i < 150; ++i) {
        bot.Frame(kDt);
        engine.Step(kDt);
    }
    if (!Player::instance.Get()) {
        state.SkipWithError("no player in the level");
        return;
    }
    int64_t frames = 0, quietFrames = 0;
    std::vector<double> cpuUs;
    cpuUs.reserve(kFrames);
    const uint64_t allocs0 = bench::AllocationCount();
    bench::TraceAllocations(true);
    for (auto _ : state) {
        const uint64_t before = bench::AllocationCount();
        const double t0 = ThreadCpuUs();
        bot.Frame(kDt);
        engine.Step(kDt);
        const double t1 = ThreadCpuUs();
        if (bench::AllocationCount() == before) ++quietFrames;
        ++frames;
        state.PauseTiming();
        bench::TraceAllocations(false);
        cpuUs.push_back(t1 - t0);
        bench::TraceAllocations(true);
        state.ResumeTiming();
    }
    bench::TraceAllocations(false);
    if (!cpuUs.empty()) {
        std::sort(cpuUs.begin(), cpuUs.end());
        state.counters["cpu_p99_us"] = cpuUs[std::min(cpuUs.size() - 1, cpuUs.size() * 99 / 100)];
    }
    state.counters["frames_without_allocs"] = static_cast<double>(quietFrames) / static_cast<double>(frames ? frames : 1);
    const uint64_t allocs = bench::AllocationCount() - allocs0;
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames ? frames : 1);
    // Said in words, so a run shows at a glance whether the goal holds on every level.
    state.SetLabel(allocs == 0 ? "steady play allocates nothing" : "steady play allocates (HEFT_ALLOC_TRACE=1 shows where)");
    if (Player* p = Player::instance.Get()) state.counters["player_z"] = p->transform()->position().z;
}
// Ten seconds of running after the start on each level of the predefined order.
BENCHMARK(BM_LevelPlayFrame)->Apply(bench::EveryShippedLevel)->Unit(benchmark::kMicrosecond)->Iterations(kFrames);

}  // namespace

BENCHMARK_MAIN();
