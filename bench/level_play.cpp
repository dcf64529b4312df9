// Steady play on each shipped level, headless as heft run plays it: the autoplay bot
// steers and resizes the character through the level while the frame is timed and heap
// allocations are counted. Steady play is the level's run, from the first seconds after
// the start tap up to and including the frame the level ends in (its game events, coins,
// pop-ups, sounds and analytics rows): it must allocate nothing. The timed frames are the
// first ten seconds; the rest of the run is played untimed for the count. The end screen's
// offers and the restart that fall inside the timed frames are counted apart (end_allocs):
// they are not the run. A level may end and reload in one frame (the bonus level restarts
// as it ends): that frame is split where its scene load is about to begin, after the render
// pass, so the end's own events are still the run's. Counters: allocs_per_frame over the run's frames, the share of
// them that allocate nothing at all, run_frames, run_allocs, run_ended, end_allocs, the
// 99th percentile of the timed frames' CPU time (thread CPU clock, so other load on the
// machine does not count) and the position the player reached in the run. Every shipped level, by its number.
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
#include "engine/core/EngineSystem.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"
#include "game/core/GameCoreRuntime.h"
#include "game/core/GameManager.h"
#include "game/player/Player.h"

namespace {
using namespace heft;

constexpr float kDt = 1.0f / 60.0f;
constexpr int kFrames = 600;
constexpr int kRestFrames = 60 * 120;  // a run longer than two minutes more is cut there

// Last of the frame's systems: notes the allocation count in a frame whose scene load is
// about to begin (in Render, the last pass before it).
class LoadMark final : public EngineSystem {
public:
    explicit LoadMark(Engine& engine) : engine_(engine) {}
    const char* Name() const override { return "LoadMark"; }
    void FrameBegin() override { marked_ = false; }
    void Render() override {
        if (!engine_.sceneLoadPending()) return;
        marked_ = true;
        at_ = bench::AllocationCount();
    }
    // The count when this frame's load began, or `otherwise` when it had none.
    uint64_t At(uint64_t otherwise) const { return marked_ ? at_ : otherwise; }

private:
    Engine& engine_;
    bool marked_ = false;
    uint64_t at_ = 0;
};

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
    const LoadMark& loadMark = engine.AddSystem<LoadMark>(1 << 30, engine);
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
    uint64_t allocs = 0, endAllocs = 0;
    bool ended = false;  // the level's run is over: what follows is the end screen and restart
    float runZ = 0;      // where the level's player was in the run's last frame before a reload
    // A reload (a restart without an end, or a scene change) ends the run as well.
    const GameManager* const runManager = GameManager::instance.Get();
    if (!runManager) {
        state.SkipWithError("no game manager in the level");
        return;
    }
    // Books one frame's allocations (counted from `before`) to the run or, once it is
    // over, to what follows.
    const auto book = [&](uint64_t before, uint64_t made) {
        const GameManager* gm = GameManager::instance.Get();
        if (!ended && gm != runManager) {
            // Reloaded in this frame: the run's last frame up to its load, the restart's after.
            const uint64_t untilLoad = std::min(made, loadMark.At(before + made) - before);
            allocs += untilLoad;
            if (untilLoad == 0) ++quietFrames;
            ++frames;
            endAllocs += made - untilLoad;
            ended = true;
            return;
        }
        if (ended) {
            endAllocs += made;
            return;
        }
        allocs += made;
        if (made == 0) ++quietFrames;
        ++frames;
        if (Player* p = Player::instance.Get()) runZ = p->transform()->position().z;
        ended = !gm || gm->gameEnded;
    };
    std::vector<double> cpuUs;
    cpuUs.reserve(kFrames);
    bench::TraceAllocations(true);
    for (auto _ : state) {
        const uint64_t before = bench::AllocationCount();
        const double t0 = ThreadCpuUs();
        bot.Frame(kDt);
        engine.Step(kDt);
        const double t1 = ThreadCpuUs();
        const uint64_t made = bench::AllocationCount() - before;
        state.PauseTiming();
        bench::TraceAllocations(false);
        book(before, made);
        cpuUs.push_back(t1 - t0);
        // Only the run's allocations are traced.
        bench::TraceAllocations(!ended);
        state.ResumeTiming();
    }
    // The rest of the run, untimed, so the count covers the level up to its end.
    bench::TraceAllocations(!ended);
    for (int i = 0; !ended && i < kRestFrames; ++i) {
        const uint64_t before = bench::AllocationCount();
        bot.Frame(kDt);
        engine.Step(kDt);
        book(before, bench::AllocationCount() - before);
    }
    bench::TraceAllocations(false);
    state.counters["run_ended"] = ended ? 1 : 0;
    if (!cpuUs.empty()) {
        std::sort(cpuUs.begin(), cpuUs.end());
        state.counters["cpu_p99_us"] = cpuUs[std::min(cpuUs.size() - 1, cpuUs.size() * 99 / 100)];
    }
    state.counters["frames_without_allocs"] = static_cast<double>(quietFrames) / static_cast<double>(frames ? frames : 1);
    state.counters["run_frames"] = static_cast<double>(frames);
    state.counters["run_allocs"] = static_cast<double>(allocs);
    state.counters["end_allocs"] = static_cast<double>(endAllocs);
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames ? frames : 1);
    // Said in words, so a run shows at a glance whether the goal holds on every level.
    state.SetLabel(allocs == 0 ? "steady play allocates nothing" : "steady play allocates (HEFT_ALLOC_TRACE=1 shows where)");
    // Read in the run, not after it: a level that reloads as it ends (the bonus level) has
    // the next level's player, at its start, by now.
    state.counters["player_z"] = runZ;
}
// Ten seconds timed after the first seconds of running on each level of the predefined
// order; the allocation count goes on, untimed, to the end of the level's run.
BENCHMARK(BM_LevelPlayFrame)->Apply(bench::EveryShippedLevel)->Unit(benchmark::kMicrosecond)->Iterations(kFrames);

}  // namespace

BENCHMARK_MAIN();
