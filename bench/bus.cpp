// The message bus under load: 1,000 handlers over 50 message types, a million queued
// messages drained in one step. Reports deliveries per second and heap allocations per
// delivery after warm-up (the messages are made once and queued again, as a sender
// that keeps its message would; the second case makes a new message per send).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/Msg.h"

namespace heft {
namespace {

template <int N>
struct BenchMsg final : Message {
    static constexpr char kName[] = {'B', 'e', 'n', 'c', 'h', '_', char('0' + N / 10), char('0' + N % 10), 0};
    static constexpr std::string_view TypeName{kName};
    BenchMsg() : Message(TypeName) {}
};

class Sink final : public Behaviour {
public:
    uint64_t received = 0;
    void On(Message&) { ++received; }
};

constexpr int kTypes = 50;
constexpr int kHandlers = 1000;
constexpr int kMessages = 1000000;

struct World {
    Engine engine;
    Msg* bus = nullptr;
    std::vector<Sink*> sinks;
    std::vector<MessagePtr> prototypes;  // one message per type

    World() {
        engine.CreateEmptyScene("Bench");
        bus = GameObject::Create("Bus")->AddComponent<Msg>();
        for (int i = 0; i < kHandlers; ++i) sinks.push_back(GameObject::Create("Sink")->AddComponent<Sink>());
        Register(std::make_integer_sequence<int, kTypes>{});
    }
    template <int... I>
    void Register(std::integer_sequence<int, I...>) {
        (RegisterOne<I>(), ...);
    }
    template <int I>
    void RegisterOne() {
        // 20 handlers per type, each sink on one type.
        for (int h = I; h < kHandlers; h += kTypes) Msg::AddListener<BenchMsg<I>>(sinks[size_t(h)], &Sink::On);
        prototypes.push_back(std::make_shared<BenchMsg<I>>());
    }
    template <int... I>
    void QueueFresh(int n, std::integer_sequence<int, I...>) {
        using Maker = MessagePtr (*)();
        static const Maker makers[] = {[]() -> MessagePtr { return std::make_shared<BenchMsg<I>>(); }...};
        for (int i = 0; i < n; ++i) Msg::QueueMsg(makers[i % kTypes]());
    }
};

void BM_BusQueueAndDeliver(benchmark::State& state) {
    World w;
    const bool fresh = state.range(0) != 0;
    auto fill = [&] {
        if (fresh) w.QueueFresh(kMessages, std::make_integer_sequence<int, kTypes>{});
        else
            for (int i = 0; i < kMessages; ++i) Msg::QueueMsg(w.prototypes[size_t(i % kTypes)]);
    };
    fill();  // warm-up: the queue and the inspection list reach their size
    w.bus->FireMessages();
    uint64_t allocs = 0, deliveries = 0;
    for (auto _ : state) {
        fill();
        const uint64_t before = bench::AllocationCount();
        w.bus->FireMessages();
        allocs += bench::AllocationCount() - before;
        deliveries += kMessages;
    }
    state.counters["deliveries_per_s"] = benchmark::Counter(static_cast<double>(deliveries), benchmark::Counter::kIsRate);
    state.counters["handler_calls_per_s"] =
        benchmark::Counter(static_cast<double>(deliveries) * (kHandlers / kTypes), benchmark::Counter::kIsRate);
    state.counters["allocs_per_delivery"] = static_cast<double>(allocs) / static_cast<double>(deliveries);
}
BENCHMARK(BM_BusQueueAndDeliver)->Arg(0)->Arg(1)->ArgName("fresh_messages")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BusQueueOnly(benchmark::State& state) {
    World w;
    for (int i = 0; i < kMessages; ++i) Msg::QueueMsg(w.prototypes[size_t(i % kTypes)]);
    w.bus->FireMessages();
    uint64_t allocs = 0, sends = 0;
    for (auto _ : state) {
        const uint64_t before = bench::AllocationCount();
        for (int i = 0; i < kMessages; ++i) Msg::QueueMsg(w.prototypes[size_t(i % kTypes)]);
        allocs += bench::AllocationCount() - before;
        sends += kMessages;
        state.PauseTiming();
        w.bus->FireMessages();
        state.ResumeTiming();
    }
    state.counters["sends_per_s"] = benchmark::Counter(static_cast<double>(sends), benchmark::Counter::kIsRate);
    state.counters["allocs_per_send"] = static_cast<double>(allocs) / static_cast<double>(sends);
}
BENCHMARK(BM_BusQueueOnly)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace heft

BENCHMARK_MAIN();
