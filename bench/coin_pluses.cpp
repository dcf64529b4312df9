// Flying pluses: 200 pluses in flight to the coin counter (frames per second and heap
// allocations per frame; a flight frame is meant to allocate nothing), and sprays of
// 100 coins (20 pluses of 5) from a warm pool until every plus has paid (allocations per
// spray, with what the balance itself does on each payment).
#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/DataTypes.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITypes.h"
#include "engine/core/SessionState.h"
#include "game/economy/EconomyTypes.h"
#include "game/core/Msg.h"
#include "game/economy/ResourceManager.h"
#include "game/ui/CoinEffectsTypes.h"
#include "game/ui/CoinPop.h"
#include "game/ui/PlusPrefab.h"
#include "game/ui/PlusSystem.h"
#include "game/utility/UtilityTypes.h"

namespace heft {
namespace {

// Builds the smallest scene in which a plus can fly and pay: a bus, a counter to fly to, a
// template plus, a ResourceManager entry that ties them together, and the PlusSystem. The flight
// time is the only thing the two benchmarks set differently.
struct PlusScene {
    Engine engine;
    PlusSystem* system = nullptr;

    explicit PlusScene(float flightSeconds) {
        TypeRegistry& r = TypeRegistry::Instance();
        RegisterDataTypes(r);
        RegisterUITypes(r);
        RegisterUtilityTypes(r);
        RegisterEconomyTypes(r);
        RegisterCoinEffectsTypes(r);
        Screen::SetDrawableSize(1080, 1920);
        engine.CreateEmptyScene("Bench");
        GameObject::Create("Bus")->AddComponent<Msg>();  // balance messages are delivered, not kept
        auto* container = GameObject::Create("Container")->AddComponent<RectTransform>();
        auto* counter = GameObject::Create("Counter")->AddComponent<RectTransform>();
        // Near the far corner of the 1080 by 1920 screen from the (100, 100) where both benchmarks
        // launch, so a flight covers 800 across and 1700 up.
        counter->SetPosition({900, 1800, 0});
        auto* pop = counter->gameObject()->AddComponent<CoinPop>();
        pop->ObjectToScale = counter;
        GameObject* tmpl = GameObject::Create("Plus", container);
        // Switched off before PlusPrefab is added: this object is the template the resource entry
        // points to, not a plus in flight.
        tmpl->SetActive(false);
        auto* plus = tmpl->AddComponent<PlusPrefab>();
        plus->myTransform = tmpl->AddComponent<RectTransform>();
        plus->movement.Timer.duration = flightSeconds;
        GameObject* m = GameObject::Create("Resources");
        // Kept inactive until its dictionary is filled, so the manager first becomes active with
        // the Coin entry already in place. Activating it earlier would expose an empty table.
        m->SetActive(false);
        auto* manager = m->AddComponent<ResourceManager>();
        manager->dictionary.Set(ResourceType::Coin, Resource{.Name = "Coins",
                                                             .type = ResourceType::Coin,
                                                             .Prefab = tmpl,
                                                             .Container = container,
                                                             .Destination = counter});
        m->SetActive(true);
        system = GameObject::Create("PlusSystem")->AddComponent<PlusSystem>();
        engine.Step(1.0f / 60.0f);
    }
    // Runs before `engine` is destroyed, and keeps session state from one scene out of the next.
    ~PlusScene() { SessionState::Reset(); }
};

void BM_PlusesInFlight(benchmark::State& state) {
    // A million seconds at 60 frames a second is 60 million frames, so all 200 pluses stay in the
    // air for the whole measurement.
    PlusScene scene(1.0e6f);  // they never arrive
    for (int i = 0; i < 200; ++i) PlusSystem::CreateAPlusUI({100, 100, 0}, 1, ResourceType::Coin);
    for (int i = 0; i < 60; ++i) scene.engine.Step(1.0f / 60.0f);  // warm-up
    uint64_t allocs = 0, frames = 0;
    for (auto _ : state) {
        const uint64_t before = bench::AllocationCount();
        scene.engine.Step(1.0f / 60.0f);
        allocs += bench::AllocationCount() - before;
        ++frames;
    }
    // With kIsRate the library divides by the elapsed time itself, so the plain frame total is
    // passed.
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
}
BENCHMARK(BM_PlusesInFlight)->Unit(benchmark::kMicrosecond);

void BM_SprayFromWarmPool(benchmark::State& state) {
    PlusScene scene(0.5f);
    // Warm-up and timed passes share this lambda, so the pool is filled by exactly the load that
    // is measured later.
    auto spray = [&] {
        PlusSystem::SprayPlusUI({100, 100, 0}, 100, ResourceType::Coin);
        // A flight of 0.5 s takes 30 frames; 40 leave ten to spare. Any plus still flying when the
        // next spray began could not be reused for it, and the pool would no longer be warm.
        for (int i = 0; i < 40; ++i) scene.engine.Step(1.0f / 60.0f);  // all arrive in 0.5 s
    };
    spray();  // fills the pool
    uint64_t allocs = 0, sprays = 0;
    for (auto _ : state) {
        const uint64_t before = bench::AllocationCount();
        spray();
        // Covers the launch and all 40 frames after it, payments included, so this is a cost per
        // spray and not per frame.
        allocs += bench::AllocationCount() - before;
        ++sprays;
    }
    state.counters["allocs_per_spray"] = static_cast<double>(allocs) / static_cast<double>(sprays);
    // Read once after the last spray. Compared between runs of different length, it shows whether
    // sprays reuse pluses or keep adding them.
    state.counters["pool"] = static_cast<double>(scene.system->pool.size());
}
BENCHMARK(BM_SprayFromWarmPool)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace heft

BENCHMARK_MAIN();
