// The standard level scene of `heft bench level` (app/LevelBenchScene.h), one 0.02 s
// physics step per frame: headless (the null renderer: behaviours, physics, triggers,
// camera) and rendered offscreen at 1080 x 1920. Per-frame code allocates nothing in
// steady state: allocs_per_frame counts every heap allocation of the measured frames
// (expected 0 headless; the rendered run also counts the GL driver's own).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <memory>
#include <string>

#include "app/BenchRun.h"
#include "app/LevelBenchScene.h"
#include "bench/support/AllocationCounter.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/data/AssetDatabase.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"

namespace {
using namespace heft;

constexpr int kWarmup = 100;

void Measure(benchmark::State& state, Engine& engine, bool gpu) {
    for (int i = 0; i < kWarmup; ++i) engine.Step(app::kBenchStep);  // starts, contacts, list growth
    if (gpu) glFinish();
    int64_t frames = 0;
    const uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        engine.Step(app::kBenchStep);
        if (gpu) glFinish();  // the GPU's work counts
        ++frames;
    }
    const uint64_t allocs = bench::AllocationCount() - before;
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0.0;
}

void BM_LevelFrameHeadless(benchmark::State& state) {
    Debug::SetEchoToStderr(false);
    Engine engine;
    Time::SetFixedDeltaTime(app::kBenchStep);
    engine.AddSystem<PhysicsWorld>(100);
    engine.AddSystem<RenderSystem>(200, RenderSystem::Mode::Null);
    engine.CreateEmptyScene("BenchLevel");
    app::BuildLevelBenchScene(app::MakeLevelBenchLayout(1));
    Measure(state, engine, false);
}
BENCHMARK(BM_LevelFrameHeadless)->Unit(benchmark::kMicrosecond);

void BM_LevelFrameRendered(benchmark::State& state) {
    Debug::SetEchoToStderr(false);
    Window window;
    WindowOptions wo;
    wo.width = app::kBenchWidth;
    wo.height = app::kBenchHeight;
    wo.offscreen = true;
    std::string error;
    if (!window.Open(wo, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Screen::SetDrawableSize(app::kBenchWidth, app::kBenchHeight);
    {
        Engine engine;
        Time::SetFixedDeltaTime(app::kBenchStep);
        engine.AddSystem<PhysicsWorld>(100);
        auto& render = engine.AddSystem<RenderSystem>(200, RenderSystem::Mode::Gpu);
        if (!render.Initialise(window.gles(), error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        engine.CreateEmptyScene("BenchLevel");
        app::BuildLevelBenchScene(app::MakeLevelBenchLayout(1));
        Measure(state, engine, true);
        state.SetLabel(render.glRenderer() + ", draws " + std::to_string(render.stats().drawCalls));
    }
    AssetDatabase::UnloadAll();
}
BENCHMARK(BM_LevelFrameRendered)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(100);

}  // namespace

BENCHMARK_MAIN();
