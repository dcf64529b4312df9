// Sequences of the looks workers ticking: 200 sequences, each blending a material colour,
// a material float, an image colour, a particle system's speed and an animator's speed,
// turning a hue and pulsing a colour; a run lasts half a second and is played again when
// it ends. Reports frames per second and heap allocations per frame after warm-up; a
// tick is meant to allocate nothing.
#include <benchmark/benchmark.h>

#include "bench/support/ManipulatorTicks.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/manipulators/Manipulator.h"
#include "game/manipulators/workers/M_AnimatorWorkers.h"
#include "game/manipulators/workers/M_ParticleWorkers.h"
#include "game/manipulators/workers/M_RendererWorkers.h"
#include "game/manipulators/workers/M_UIWorkers.h"

namespace heft {
namespace {

constexpr int kSequences = 200;

void BM_PresentationWorkersTick(benchmark::State& state) {
    Engine engine;
    engine.CreateEmptyScene("Bench");
    Material shared;
    shared.SetColor("_Color", Color::white());
    bench::TickManipulators(state, engine, kSequences, [&](GameObject* go) {
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(&shared);
        go->AddComponent<M_RendLerpColorOL>()->To.value = Color::red();
        go->AddComponent<M_RendLerpFloatTwoOL>()->VectorName = "_Glossiness";
        go->AddComponent<M_RendLerpColor>()->To.value = Color::blue();
        go->AddComponent<M_ImageColorLerpOL>()->image = GameObject::Create("Img")->AddComponent<Image>();
        GameObject* fx = GameObject::Create("Fx");
        fx->SetActive(false);
        auto* ps = fx->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        fx->SetActive(true);
        go->AddComponent<M_PSLerpSimulationSpeedOL>()->ps = ps;
        go->AddComponent<M_AnimatorLerpSpeedOL>()->animator = GameObject::Create("Anim")->AddComponent<Animator>();
        auto* hue = go->AddComponent<M_MatIncreaseHueOL>();
        hue->material.value = &shared;
    });
}
BENCHMARK(BM_PresentationWorkersTick)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace heft

BENCHMARK_MAIN();
