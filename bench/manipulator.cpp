// Sequences ticking: 200 sequences with a mover, a scaler, a rotator and a fill lerp
// each; a run lasts half a second and is played again when it ends, so Play and Stop
// are measured with the ticks. Reports frames per second and heap allocations per
// frame after warm-up; a tick is meant to allocate nothing.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/manipulators/Manipulator.h"
#include "game/manipulators/workers/M_LerpTwoFloatOL.h"
#include "game/manipulators/workers/M_MoveOL.h"
#include "game/manipulators/workers/M_RotateOL.h"
#include "game/manipulators/workers/M_ScaleOL.h"

namespace heft {
namespace {

constexpr int kSequences = 200;

void BM_ManipulatorTick(benchmark::State& state) {
    Engine engine;
    engine.CreateEmptyScene("Bench");
    std::vector<Manipulator*> seqs;
    for (int i = 0; i < kSequences; ++i) {
        GameObject* go = GameObject::Create("Seq");
        go->SetActive(false);
        auto* m = go->AddComponent<Manipulator>();
        m->LifeTime = 0.5f;  // ends and is replayed often, so Stop and Play are measured too
        go->AddComponent<M_MoveTwoVector3OL>()->To.value = {0, 0, 10};
        go->AddComponent<M_ScaleTwoVector3OL>()->EndScale.value = {2, 2, 2};
        go->AddComponent<M_RotateOL>()->To = {0, 180, 0};
        go->AddComponent<M_ImageFillAmountLerpOL>()->image = GameObject::Create("Fill")->AddComponent<Image>();
        go->SetActive(true);
        m->Play();
        seqs.push_back(m);
    }
    auto frame = [&] {
        engine.Step(1.0f / 60.0f);
        for (Manipulator* m : seqs)
            if (!m->IsPlaying()) m->Play();
    };
    for (int i = 0; i < 120; ++i) frame();  // warm-up
    uint64_t allocs = 0, frames = 0;
    for (auto _ : state) {
        const uint64_t before = bench::AllocationCount();
        frame();
        allocs += bench::AllocationCount() - before;
        ++frames;
    }
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
}
BENCHMARK(BM_ManipulatorTick)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace heft

BENCHMARK_MAIN();
