// Frame cost of animation evaluation and of the navigation crowd step.
//   BM_Animators: 50 characters of 20 bones, a blend tree of two looping clips on every
//     bone plus a clip event, evaluated as the animation system does each frame.
//   BM_Crowd: 30 agents walking between random points of a 40 x 40 m floor with four
//     obstacles; each arrival picks a new destination.
// Both report heap allocations per frame in steady state (0 expected).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <random>

#include "bench/support/AllocationCounter.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationSystem.h"

namespace {
using namespace heft;
using nlohmann::json;

constexpr int kBones = 20;

// Builds a looping clip with 41 curves: one for the root's height and two rotation axes for each
// of the 20 bones. First and last keys are equal, so the loop has no jump.
json BoneClip(float amplitude, float length) {
    json curves = json::array();
    curves.push_back({{"path", ""}, {"property", "localPosition.y"}, {"keys", {{0, 0}, {length / 2, 0.1}, {length, 0}}}});
    std::string path;
    for (int b = 0; b < kBones; ++b) {
        // The path grows with each pass: "b0", then "b0/b1", then "b0/b1/b2". It must match the
        // parent chain that BM_Animators creates, or the curves would name bones that do not
        // exist.
        path += (b ? "/" : "") + std::string("b") + std::to_string(b);
        for (const char* axis : {"localEulerAngles.x", "localEulerAngles.z"})
            curves.push_back({{"path", path},
                              {"property", axis},
                              {"keys", {{0, -amplitude}, {length / 2, amplitude}, {length, -amplitude}}}});
    }
    return {{"length", length},
            {"loop", true},
            {"curves", curves},
            {"events", {{{"time", length / 2}, {"function", "Footstep"}}}}};
}

void BM_Animators(benchmark::State& state) {
    Debug::SetEchoToStderr(false);
    const int characters = static_cast<int>(state.range(0));
    Engine engine;
    engine.CreateEmptyScene("bench");
    // Speed stays at its default of 0.5, halfway between the thresholds 0 and 1, so neither clip
    // is selected alone. The clips differ in length, 1.0 and 0.7 s, as well as in amplitude.
    json doc = {{"parameters", {{{"name", "Speed"}, {"type", "float"}, {"default", 0.5}}}},
                {"layers",
                 {{{"states",
                    {{{"name", "Move"},
                      {"blendTree",
                       {{"parameter", "Speed"},
                        {"children",
                         {{{"threshold", 0}, {"motion", BoneClip(10, 1.0f)}},
                          {{"threshold", 1}, {"motion", BoneClip(30, 0.7f)}}}}}}}}}}}}};
    auto controller = ParseAnimatorController(doc, "bench.json");
    std::vector<Animator*> animators;
    for (int c = 0; c < characters; ++c) {
        GameObject* root = GameObject::Create("Character");
        Transform* parent = root->transform();
        // Each bone becomes the parent of the next, giving one chain 20 deep rather than 20
        // siblings.
        for (int b = 0; b < kBones; ++b) parent = GameObject::Create("b" + std::to_string(b), parent)->transform();
        auto* a = root->AddComponent<Animator>();
        // All characters share one controller through a raw pointer; the local variable owns it
        // for the whole benchmark.
        a->SetController(controller.get());
        animators.push_back(a);
    }
    // One simulated second of warm-up, so that first-use allocations fall before the counter is
    // read.
    for (int i = 0; i < 60; ++i)
        for (Animator* a : animators) a->Evaluate(1.0f / 60.0f);

    const uint64_t before = bench::AllocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        for (Animator* a : animators) a->Evaluate(1.0f / 60.0f);
        ++frames;
    }
    // Set-up and warm-up are excluded by subtracting the earlier count. With 50 characters the
    // bones counter reads 1000.
    state.counters["allocs_per_frame"] = static_cast<double>(bench::AllocationCount() - before) / frames;
    state.counters["bones"] = characters * kBones;
}
BENCHMARK(BM_Animators)->Arg(50)->Unit(benchmark::kMicrosecond);

void BM_Crowd(benchmark::State& state) {
    Debug::SetEchoToStderr(false);
    const int agents = static_cast<int>(state.range(0));
    Engine engine;
    engine.CreateEmptyScene("bench");
    auto& nav = engine.AddSystem<NavigationSystem>(0);
    auto* surface = GameObject::Create("Level")->AddComponent<NavMeshSurface>();
    // The floor is 1 m thick and centred at y = -0.5, which puts its top at y = 0, where the
    // agents start. The obstacles are centred at y = 1 with height 2, so they stand on it.
    surface->AddBox({0, -0.5f, 0}, {40, 1, 40});
    for (Vector3 at : {Vector3{-8, 1, -8}, Vector3{8, 1, -8}, Vector3{-8, 1, 8}, Vector3{8, 1, 8}})
        surface->AddBox(at, {4, 2, 4});
    if (!surface->BuildNavMesh()) {
        state.SkipWithError("bake failed");
        // The function must return before the timing loop once an error has been reported.
        return;
    }
    // The fixed seed repeats the same destinations on each run of a build. Coordinates stay within
    // 18 m of the centre, 2 m inside the floor's edge at 20.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> coord(-18.0f, 18.0f);
    auto randomPoint = [&] { return Vector3{coord(rng), 0, coord(rng)}; };
    std::vector<NavMeshAgent*> list;
    for (int i = 0; i < agents; ++i) {
        GameObject* go = GameObject::Create("Agent");
        // Agents start in rows of six, 0.9 m apart: agent 7 stands at x = -1.1, z = -1.1. Thirty
        // agents fill five rows, clear of the obstacles, whose inner sides are 6 m from the centre
        // on each axis.
        go->transform()->SetPosition({-2.0f + (i % 6) * 0.9f, 0, -2.0f + (i / 6) * 0.9f});
        auto* a = go->AddComponent<NavMeshAgent>();
        a->SetDestination(randomPoint());
        list.push_back(a);
    }
    auto step = [&] {
        nav.UpdateCrowd(1.0f / 60.0f);
        // An agent without a path gets a new destination at once, so the crowd keeps moving and
        // the timed work includes these new path requests.
        for (NavMeshAgent* a : list)
            if (!a->hasPath()) a->SetDestination(randomPoint());
    };
    // Two simulated seconds let the crowd spread out and buffers grow before allocations are
    // counted.
    for (int i = 0; i < 120; ++i) step();
    const uint64_t before = bench::AllocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        step();
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(bench::AllocationCount() - before) / frames;
    state.counters["agents"] = agents;
}
BENCHMARK(BM_Crowd)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
