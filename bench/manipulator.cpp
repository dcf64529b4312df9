// Sequences ticking: 200 sequences with a mover, a scaler, a rotator and a fill lerp
// each; a run lasts half a second and is played again when it ends, so Play and Stop
// are measured with the ticks. Reports frames per second and heap allocations per
// frame after warm-up; a tick is meant to allocate nothing.
#include <benchmark/benchmark.h>

#include "bench/support/ManipulatorTicks.h"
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
    bench::TickManipulators(state, engine, kSequences, [&](GameObject* go) {
        go->AddComponent<M_MoveTwoVector3OL>()->To.value = {0, 0, 10};
        go->AddComponent<M_ScaleTwoVector3OL>()->EndScale.value = {2, 2, 2};
        go->AddComponent<M_RotateOL>()->To = {0, 180, 0};
        go->AddComponent<M_ImageFillAmountLerpOL>()->image = GameObject::Create("Fill")->AddComponent<Image>();
    });
}
BENCHMARK(BM_ManipulatorTick)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace heft

BENCHMARK_MAIN();
