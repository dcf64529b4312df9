// Steady play on the shipped first level, headless as heft run plays it: the autoplay bot
// steers and resizes the character through the level while the frame is timed and heap
// allocations are counted. Per-frame code must allocate nothing in steady state; the
// rare allocations left are one-off events (a coin's pay message, a pane shattering).
// Counters: allocs_per_frame over the timed frames, the share of frames that allocate
// nothing at all, and the level's position reached.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/AutoplayBot.h"
#include "app/CommandLine.h"
#include "app/GameBotWorld.h"
#include "app/GameSession.h"
#include "bench/support/AllocationCounter.h"
#include "bench/support/HeadlessGame.h"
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
    const uint64_t allocs0 = bench::AllocationCount();
    for (auto _ : state) {
        const uint64_t before = bench::AllocationCount();
        bot.Frame(kDt);
        engine.Step(kDt);
        if (bench::AllocationCount() == before) ++quietFrames;
        ++frames;
    }
    state.counters["frames_without_allocs"] = static_cast<double>(quietFrames) / static_cast<double>(frames ? frames : 1);
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::AllocationCount() - allocs0) / static_cast<double>(frames ? frames : 1);
    if (Player* p = Player::instance.Get()) state.counters["player_z"] = p->transform()->position().z;
}
// Three seconds of running after the start: coins, a glass pane and a slot on level 1.
BENCHMARK(BM_LevelPlayFrame)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond)->Iterations(180);

}  // namespace

BENCHMARK_MAIN();
