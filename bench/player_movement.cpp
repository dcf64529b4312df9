// The running player: one frame of the movement host in the normal run on flat ground
// (stick forward, ground probe and shadow, grounded flag), and one frame of the push.
// Both are meant to allocate nothing.
#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/core/SessionState.h"
#include "game/player/Player.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerSlider.h"

namespace heft {
namespace {

constexpr float Dt = 0.02f;

// Builds a player on flat ground and runs it until the movement is under way, so both benchmarks
// start measuring from the same warmed-up state. The raw pointers refer to objects created in the
// engine's scene; this struct does not delete them.
struct RunScene {
    Engine engine;
    Player* player = nullptr;
    PlayerMovement* movement = nullptr;

    RunScene() {
        engine.CreateEmptyScene("Bench");
        engine.AddSystem<PhysicsWorld>(100);
        // The player's root, mover and gravity objects all sit on layer 8. Ignoring that layer
        // against itself keeps the character controller and the gravity capsule, which share the
        // same centre, from colliding with each other.
        Physics::IgnoreLayerCollision(8, 8);
        GameObject* ground = GameObject::Create("Ground");
        ground->transform()->SetPosition({0, -0.5f, 0});
        // One unit high and centred at y = -0.5, so the top surface lies at y = 0. It reaches
        // 50,000 units each way in z because the benchmark library, not this code, chooses how
        // many frames are run.
        ground->AddComponent<BoxCollider>()->SetSize({400, 1, 100000});

        GameObject* root = GameObject::Create("Player");
        root->SetLayer(8);
        player = root->AddComponent<Player>();
        player->slider = root->AddComponent<PlayerSlider>();
        GameObject* mover = GameObject::Create("Mover", root->transform());
        mover->SetLayer(8);
        auto* cc = mover->AddComponent<CharacterController>();
        cc->SetCenter({0, 1, 0});
        GameObject* g = GameObject::Create("Gravity", root->transform());
        g->SetLayer(8);
        auto* capsule = g->AddComponent<CapsuleCollider>();
        capsule->SetCenter({0, 1, 0});
        // Kinematic, so gravity and contacts do not move this body; it goes where its transform is
        // put.
        g->AddComponent<Rigidbody>()->SetIsKinematic(true);
        movement = root->AddComponent<PlayerMovement>();
        // The references are wired by hand here, and all of them before the first Step, so no
        // frame runs with one still null. Player and movement point at each other; the second half
        // of that link is set further down.
        movement->player = player;
        movement->MovementTransform = mover->transform();
        movement->BaseTransform = root->transform();
        movement->GravityTransform = g->transform();
        movement->rotationTransform = GameObject::Create("Rotation", root->transform())->transform();
        movement->controller = cc;
        movement->gravityCapsule = capsule;
        movement->GroundShadow = GameObject::Create("Shadow")->transform();
        // Only bit 0 is set. The ground keeps its default layer and is found, while layer 8 would
        // be bit value 256, so the probe passes through the player's own colliders.
        movement->groundRaycaster.layerMask = 1;
        movement->groundRaycaster.distance = 50.0f;
        player->movement = movement;
        // Stands in for a held stick: mostly forward with a little sideways, and the same on every
        // frame, so the frames are comparable.
        movement->SetDirectionOverride({0.3f, 1.0f});
        // Three frames run before the state is chosen, then 30 more in the normal run: 0.6 s of
        // simulated time in which first-use allocations can happen before anything is counted.
        for (int i = 0; i < 3; ++i) engine.Step(Dt);
        movement->SetState(&movement->normalImprovedMovement);
        for (int i = 0; i < 30; ++i) engine.Step(Dt);
    }
    // The destructor body runs before the members are destroyed, so the session state is reset
    // while the engine and its scene still exist. The next benchmark then starts without this
    // one's session values.
    ~RunScene() { SessionState::Reset(); }
};

void BM_RunningFrame(benchmark::State& state) {
    RunScene scene;
    uint64_t allocs = 0, frames = 0;
    for (auto _ : state) {
        // The counter is read right around Step, so only allocations made during the frame itself
        // are added up.
        const uint64_t before = bench::AllocationCount();
        scene.engine.Step(Dt);
        allocs += bench::AllocationCount() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
}
BENCHMARK(BM_RunningFrame)->Unit(benchmark::kMicrosecond);

void BM_PushedFrame(benchmark::State& state) {
    RunScene scene;
    // A push that never ends, so every frame measured is a push frame.
    scene.movement->playerMovement_push.timeBeingPushed = 1e9f;
    scene.player->PushPlayer();
    // The change from running to being pushed takes place in these five frames, which keeps any
    // one-time cost of starting the push out of the measured average.
    for (int i = 0; i < 5; ++i) scene.engine.Step(Dt);
    uint64_t allocs = 0, frames = 0;
    for (auto _ : state) {
        const uint64_t before = bench::AllocationCount();
        scene.engine.Step(Dt);
        allocs += bench::AllocationCount() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
}
BENCHMARK(BM_PushedFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace heft

BENCHMARK_MAIN();
