// Body size: one slider move through the whole change path to a full set of size
// listeners (scale, collider with two capsules, masses, label, a limited
// area), a frame that smooths the body scale while the size moves, and an idle frame.
// The size path allocates nothing; the limited area's collider switching between solid
// and trigger costs the physics world one allocation per switch.
#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/core/SessionState.h"
#include "game/player/Player.h"
#include "game/player/PlayerCollider.h"
#include "game/player/PlayerRigidBody.h"
#include "game/player/PlayerScaler.h"
#include "game/player/PlayerSlider.h"
#include "game/player/Player_LimitedArea.h"
#include "game/player/SliderManager.h"
#include "game/player/SliderManager_Slider.h"
#include "game/player/Slider_ChangeText.h"
#include "game/player/Slider_Custom.h"
#include "game/utility/IVibrate.h"
#include "game/utility/Vibrator.h"

namespace heft {
namespace {

// Fixture shared by the three benchmarks below. The constructor links every component by hand,
// since there is no scene file to supply the references, and then runs a few frames. The
// benchmarks drive `main`, the set's main slider, and let the change spread from there to the
// listeners on the player.
struct SizeScene {
    Engine engine;
    PlayerSlider* slider = nullptr;
    Slider_Custom* main = nullptr;

    SizeScene() {
        // Done before any object exists, so everything built below already runs with the
        // EmptyVibrator. The setter is static, so it applies beyond this one scene.
        Vibrator::SetVibrate(std::make_unique<EmptyVibrator>());
        engine.CreateEmptyScene("Bench");
        engine.AddSystem<PhysicsWorld>(100);
        auto* manager = GameObject::Create("Sliders")->AddComponent<SliderManager>();
        GameObject* g = GameObject::Create("Set", manager->transform());
        auto* set = g->AddComponent<SliderManager_Slider>();
        main = GameObject::Create("Main", g->transform())->AddComponent<Slider_Custom>();
        set->slider = main;
        set->ftueSlider = GameObject::Create("Hint", g->transform())->AddComponent<Slider>();
        set->limitSlider = GameObject::Create("Limit", g->transform())->AddComponent<Slider>();
        manager->sliders.push_back(set);

        GameObject* p = GameObject::Create("Player");
        auto* player = p->AddComponent<Player>();
        slider = p->AddComponent<PlayerSlider>();
        // Player and PlayerSlider each hold a pointer to the other, so both sides have to be set.
        player->slider = slider;
        slider->player = player;
        GameObject* body = GameObject::Create("Body", p->transform());
        auto* scaler = body->AddComponent<PlayerScaler>();
        scaler->ScalingTransform = body->transform();
        // The two limits differ in x and z only (0.5 against 2); y is 1 in both, so height is the
        // same at either end.
        scaler->MinScale = {0.5f, 1, 0.5f};
        scaler->MaxScale = {2, 1, 2};
        auto* coll = p->AddComponent<PlayerCollider>();
        coll->controller = GameObject::Create("Mover")->AddComponent<CharacterController>();
        // One capsule sits on the scaled body object, the other on a sibling of it under the
        // player. The second therefore does not inherit the body's scale through its parent.
        coll->myColliders = {body->AddComponent<CapsuleCollider>(),
                             GameObject::Create("Cap", p->transform())->AddComponent<CapsuleCollider>()};
        coll->MaxRadius = 1.2f;
        auto* masses = p->AddComponent<PlayerRigidBody>();
        masses->body = {GameObject::Create("Hips", p->transform())->AddComponent<Rigidbody>()};
        masses->MaxMass = 5;
        auto* label = p->AddComponent<Slider_ChangeText>();
        label->text = GameObject::Create("Label")->AddComponent<Text>();
        auto* area = GameObject::Create("Area")->AddComponent<Player_LimitedArea>();
        area->myCollider = area->gameObject()->AddComponent<BoxCollider>();
        // Three frames run here so that first-frame work stays out of the benchmarks' own loops.
        for (int i = 0; i < 3; ++i) engine.Step(1.0f / 60.0f);
    }
    // A destructor's body runs before its members are destroyed, so the session state is reset
    // while `engine` still exists. The library may call a benchmark function several times to
    // settle its iteration count, and each call builds a new scene.
    ~SizeScene() { SessionState::Reset(); }
};

// Calls SetValue without stepping the engine, so only the work done inside that call is measured.
// Anything a listener leaves for the next frame shows up in BM_FrameWhileResizing instead.
void BM_SliderMove(benchmark::State& state) {
    SizeScene scene;
    float v = 0.1f;
    // The argument advances `v` as well: ten calls take it from 0.15 to about 0.6, and the timed
    // loop carries on from there.
    for (int i = 0; i < 10; ++i) scene.main->SetValue(v += 0.05f);  // warm-up
    uint64_t allocs = 0, moves = 0;
    for (auto _ : state) {
        // A sawtooth that gives a different value on each pass, so no call repeats the one before.
        // From 0.1 it climbs 62 steps to about 0.906, which is over 0.9, and the next pass drops
        // back to 0.1; it stays below 1 throughout.
        v = v > 0.9f ? 0.1f : v + 0.013f;
        const uint64_t before = bench::AllocationCount();
        scene.main->SetValue(v);
        allocs += bench::AllocationCount() - before;
        ++moves;
    }
    state.counters["allocs_per_move"] = static_cast<double>(allocs) / static_cast<double>(moves);
}
BENCHMARK(BM_SliderMove);

void BM_FrameWhileResizing(benchmark::State& state) {
    SizeScene scene;
    float v = 0.1f;
    for (int i = 0; i < 30; ++i) scene.engine.Step(1.0f / 60.0f);
    uint64_t allocs = 0, frames = 0;
    for (auto _ : state) {
        // The same sawtooth, one step per frame: a full climb takes about a second of game time,
        // and the fall from 0.906 to 0.1 lands in a single frame.
        v = v > 0.9f ? 0.1f : v + 0.013f;
        const uint64_t before = bench::AllocationCount();
        // Set ahead of the step, so the frame that follows already works with the new size.
        scene.main->SetValue(v);
        scene.engine.Step(1.0f / 60.0f);
        allocs += bench::AllocationCount() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
}
BENCHMARK(BM_FrameWhileResizing)->Unit(benchmark::kMicrosecond);

// The baseline for BM_FrameWhileResizing: same scene and warm-up, but the slider is left alone, so
// the difference between the two is the cost of resizing.
void BM_FrameIdle(benchmark::State& state) {
    SizeScene scene;
    for (int i = 0; i < 30; ++i) scene.engine.Step(1.0f / 60.0f);
    uint64_t allocs = 0, frames = 0;
    for (auto _ : state) {
        const uint64_t before = bench::AllocationCount();
        scene.engine.Step(1.0f / 60.0f);
        allocs += bench::AllocationCount() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
}
BENCHMARK(BM_FrameIdle)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace heft

BENCHMARK_MAIN();
