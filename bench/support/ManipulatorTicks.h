#pragma once
// The harness of the sequence benchmarks: builds `count` sequences, lets `dress` add the
// workers to each (the object is inactive while it does), plays them, then ticks at 60
// frames per second, replaying every sequence that has ended. Reports frames per second
// and heap allocations per frame after warm-up; a tick is meant to allocate nothing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/manipulators/Manipulator.h"

namespace heft::bench {

template <class Dress>
void TickManipulators(benchmark::State& state, Engine& engine, int count, Dress&& dress) {
    std::vector<Manipulator*> seqs;
    for (int i = 0; i < count; ++i) {
        GameObject* go = GameObject::Create("Seq");
        go->SetActive(false);
        auto* m = go->AddComponent<Manipulator>();
        m->LifeTime = 0.5f;  // ends and is replayed often, so Stop and Play are measured too
        dress(go);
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
        const uint64_t before = AllocationCount();
        frame();
        allocs += AllocationCount() - before;
        ++frames;
    }
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
}

}  // namespace heft::bench
