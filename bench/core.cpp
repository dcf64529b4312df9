// Frame cost of the runtime core: 10,000 objects with three behaviours each.
// Reports nanoseconds per behaviour update and heap allocations per frame in steady
// state (must be 0: the phase lists, delayed calls and coroutine records are reused).
#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {
using namespace heft;

class Spinner : public Behaviour {
public:
    void Update() override { transform()->SetLocalRotation(transform()->localRotation() * step_); }
    Quaternion step_ = Quaternion::Euler(0, 1, 0);
};

class Bobber : public Behaviour {
public:
    void Update() override {
        t_ += Time::deltaTime();
        Vector3 p = transform()->localPosition();
        p.y = 0.1f * (t_ - static_cast<float>(static_cast<int>(t_)));
        transform()->SetLocalPosition(p);
    }
    float t_ = 0;
};

class Ticker : public Behaviour {
public:
    void FixedUpdate() override { ++ticks_; }
    void Update() override {
        // A delayed call re-armed every second: steady-state churn of the call list.
        if (!IsInvoking(&Ticker::Ping)) Invoke(&Ticker::Ping, 1.0f);
    }
    void Ping() { ++pings_; }
    int ticks_ = 0, pings_ = 0;
};

void BM_CoreFrame(benchmark::State& state) {
    Debug::SetEchoToStderr(false);
    const int objects = static_cast<int>(state.range(0));
    Engine engine;
    engine.CreateEmptyScene("bench");
    for (int i = 0; i < objects; ++i) {
        GameObject* go = GameObject::Create("o");
        go->transform()->SetLocalPosition({static_cast<float>(i % 100), 0, static_cast<float>(i / 100)});
        go->AddComponent<Spinner>();
        go->AddComponent<Bobber>();
        go->AddComponent<Ticker>();
    }
    for (int i = 0; i < 120; ++i) engine.Step(1.0f / 60.0f);  // warm-up: starts, list growth

    uint64_t allocBefore = bench::AllocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        engine.Step(1.0f / 60.0f);
        ++frames;
    }
    uint64_t allocs = bench::AllocationCount() - allocBefore;
    const double behaviourUpdates = 3.0 * objects;  // two Updates and one Update+FixedUpdate per object
    state.counters["ns_per_behaviour_update"] =
        benchmark::Counter(static_cast<double>(frames) * behaviourUpdates, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
    state.counters["objects"] = objects;
}
BENCHMARK(BM_CoreFrame)->Arg(10000)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
