// Obstacles: the see-through pass over a corridor of hideable walls (a sphere swept from
// the camera to the player every frame) and one slider move heard by a level's worth of
// size-gated obstacles (layer switches, pushables, a watching size door). Steady frames
// and slider moves are meant to allocate nothing.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/core/SessionState.h"
#include "engine/ui/Text.h"
#include "game/obstacles/ObstacleChangeLayerOnSizeLimit.h"
#include "game/obstacles/ObstacleHider.h"
#include "game/obstacles/Obstacles_Pushable.h"
#include "game/obstacles/Scale_Door.h"
#include "game/obstacles/Wall.h"
#include "game/obstacles/WallHider.h"
#include "game/player/Player.h"
#include "game/player/PlayerSlider.h"
#include "game/utility/IVibrate.h"
#include "game/utility/Vibrator.h"

namespace heft {
namespace {

struct ObstacleScene {
    Engine engine;
    Material normal, clear{"Transparent"};
    Transform* player = nullptr;
    PlayerSlider* slider = nullptr;

    ObstacleScene() {
        Vibrator::SetVibrate(std::make_unique<EmptyVibrator>());
        engine.CreateEmptyScene("Bench");
        engine.AddSystem<PhysicsWorld>(100);
        GameObject* p = GameObject::Create("Player");
        auto* pl = p->AddComponent<Player>();
        slider = p->AddComponent<PlayerSlider>();
        pl->slider = slider;
        slider->player = pl;
        player = p->transform();
        GameObject* cam = GameObject::Create("Camera");
        cam->transform()->SetPosition({0, 4, -8});
        auto* hider = GameObject::Create("Hider")->AddComponent<ObstacleHider>();
        hider->cam = cam->AddComponent<Camera>();
        hider->player = player;
        // 40 walls 2 m apart along the run, every other one in the line of sight.
        for (int i = 0; i < 40; ++i) {
            GameObject* w = GameObject::Create("Wall");
            w->transform()->SetPosition({i % 2 ? 3.0f : 0.0f, 1, -6.0f + 2.0f * static_cast<float>(i)});
            w->AddComponent<BoxCollider>()->SetSize({2, 2, 0.3f});
            auto* h = w->AddComponent<WallHider>();
            h->myRenderer = w->AddComponent<MeshRenderer>();
            h->NormalMats = {&normal};
            h->HideableMats = {&clear};
            h->myRenderer->SetSharedMaterials(h->NormalMats);
        }
        // A level's size listeners.
        for (int i = 0; i < 20; ++i) {
            GameObject* g = GameObject::Create("Gate");
            g->transform()->SetPosition({-5, 0, 3.0f * static_cast<float>(i)});
            g->AddComponent<BoxCollider>();
            auto* l = g->AddComponent<ObstacleChangeLayerOnSizeLimit>();
            l->Limit = 0.5f;
            l->belowLimitLayer = 10;
            l->aboveLimitLayer = 11;
            g->AddComponent<Rigidbody>();
            auto* push = g->AddComponent<Obstacles_Pushable>();
            push->MinSize = 0.4f;
            push->ChangeIsKinematic = true;
        }
        GameObject* d = GameObject::Create("Door");
        auto* door = d->AddComponent<Scale_Door>();
        door->TargetScale = 2.0f;  // never reached: it keeps watching
        door->CurrentScaleText = GameObject::Create("Text")->AddComponent<Text>();
        door->wall = GameObject::Create("Panel")->AddComponent<Wall>();
        for (int i = 0; i < 3; ++i) engine.Step(1.0f / 60.0f);
        door->ActivateScale();
    }
    ~ObstacleScene() { SessionState::Reset(); }
};

// The player stands still: the same walls stay hidden, the sweep runs every frame.
void BM_SeeThroughSteadyFrame(benchmark::State& state) {
    ObstacleScene scene;
    scene.player->SetPosition({0, 1, 20});
    for (int i = 0; i < 10; ++i) scene.engine.Step(1.0f / 60.0f);
    uint64_t allocs = 0, frames = 0;
    for (auto _ : state) {
        const uint64_t before = bench::AllocationCount();
        scene.engine.Step(1.0f / 60.0f);
        allocs += bench::AllocationCount() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
}
BENCHMARK(BM_SeeThroughSteadyFrame)->Unit(benchmark::kMicrosecond);

// The player runs on: a wall changes between hidden and shown every few frames.
void BM_SeeThroughRunningFrame(benchmark::State& state) {
    ObstacleScene scene;
    float z = 0.0f;
    uint64_t allocs = 0, frames = 0;
    for (auto _ : state) {
        z = z > 70.0f ? 0.0f : z + 0.15f;
        scene.player->SetPosition({0, 1, z});
        const uint64_t before = bench::AllocationCount();
        scene.engine.Step(1.0f / 60.0f);
        allocs += bench::AllocationCount() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
}
BENCHMARK(BM_SeeThroughRunningFrame)->Unit(benchmark::kMicrosecond);

// One slider move heard by 20 layer switches, 20 pushables and a watching size door.
void BM_SliderMoveToObstacles(benchmark::State& state) {
    ObstacleScene scene;
    float v = 0.1f;
    for (int i = 0; i < 10; ++i) scene.slider->OnValueChanged(v += 0.05f);
    uint64_t allocs = 0, moves = 0;
    for (auto _ : state) {
        v = v > 0.9f ? 0.1f : v + 0.013f;
        const uint64_t before = bench::AllocationCount();
        scene.slider->OnValueChanged(v);
        allocs += bench::AllocationCount() - before;
        ++moves;
    }
    state.counters["allocs_per_move"] = static_cast<double>(allocs) / static_cast<double>(moves);
}
BENCHMARK(BM_SliderMoveToObstacles);

}  // namespace
}  // namespace heft

BENCHMARK_MAIN();
