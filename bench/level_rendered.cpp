// Every shipped level played by the autoplay bot and drawn offscreen at 1080 x 1920 with
// the shipped look (as heft screenshot draws it, without its MSAA): each frame is timed
// from the bot's input to the GPU having finished it. Counters: the median and p99
// frame, and the renderer's draw calls, triangles and culled renderers per frame.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/AutoplayBot.h"
#include "app/CommandLine.h"
#include "app/GameBotWorld.h"
#include "app/GameSession.h"
#include "app/Play.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/platform/Window.h"
#include "bench/support/ShippedLevels.h"
#include "engine/render/RenderSystem.h"

namespace {
using namespace heft;
using Clock = std::chrono::steady_clock;

constexpr float kDt = 1.0f / 60.0f;
constexpr int kSettleFrames = 150;  // boot, the level scene, the start tap, the first steps

void BM_LevelRenderedFrame(benchmark::State& state) {
    Debug::SetEchoToStderr(false);
    app::Options o;
    o.command = "screenshot";
    o.level = static_cast<int>(state.range(0));
    o.seed = 1;
    o.width = 1080;
    o.height = 1920;
    o.sizeGiven = true;
    app::GraphicsSession s;
    std::string error;
    if (!app::OpenGraphicsSession(o, true, s, error)) {
        state.SkipWithError(("no offscreen GL session: " + error).c_str());
        return;
    }
    std::unique_ptr<app::BotWorld> world = app::MakeGameBotWorld(*s.input);
    app::AutoplayBot bot(*world);
    for (int i = 0; i < kSettleFrames; ++i) {
        bot.Frame(kDt);
        s.Frame(kDt);
    }
    glFinish();
    std::vector<double> ms;
    ms.reserve(static_cast<size_t>(state.max_iterations));
    double draws = 0, triangles = 0, culled = 0;
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        bot.Frame(kDt);
        s.Frame(kDt);
        glFinish();
        const double t = std::chrono::duration<double>(Clock::now() - t0).count();
        state.SetIterationTime(t);
        ms.push_back(t * 1000.0);
        const RenderSystem::Stats& st = s.render->stats();
        draws += st.drawCalls;
        triangles += static_cast<double>(st.triangles);
        culled += st.culled;
    }
    if (ms.empty()) return;
    const double n = static_cast<double>(ms.size());
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, static_cast<size_t>(0.99 * n))];
    state.counters["draw_calls"] = draws / n;
    state.counters["triangles"] = triangles / n;
    state.counters["culled"] = culled / n;
}
// Two seconds of play on each level of the predefined order.
BENCHMARK(BM_LevelRenderedFrame)->Apply(heft::bench::EveryShippedLevel)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(120);

}  // namespace

BENCHMARK_MAIN();
