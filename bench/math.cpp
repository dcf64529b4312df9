// Per-frame math: smooth-damp of 100,000 vectors, spline position by distance on a
// 200-point curved spline, animation curve evaluation. Each reports heap allocations
// per iteration (must be 0: the spline's arc-length table is reused between queries).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/QuaternionExtensions.h"
#include "engine/math/Vector3.h"
#include "engine/spline/BezierSpline.h"

namespace {
using namespace heft;

// Follows n vectors from rest at the origin towards fixed targets. Positions and velocities carry
// over from one iteration to the next, so later iterations work on vectors closer to their targets
// than the first ones did.
void BM_SmoothDampVectors(benchmark::State& state) {
    const size_t n = static_cast<size_t>(state.range(0));
    std::vector<Vector3> current(n), velocity(n), target(n);
    for (size_t i = 0; i < n; ++i) target[i] = {static_cast<float>(i % 97), 1.0f, static_cast<float>(i % 13)};
    // Read after the three vectors are sized, so their own buffers stay out of the count.
    uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        for (size_t i = 0; i < n; ++i) current[i] = Vector3::SmoothDamp(current[i], target[i], velocity[i], 0.3f, 1.0f / 60);
        // Letting the data pointer escape and then clobbering memory forces the writes to current
        // to happen; without the pair the compiler could drop work whose result nobody reads.
        benchmark::DoNotOptimize(current.data());
        benchmark::ClobberMemory();
    }
    // The count covers the whole loop, so a single stray allocation in 1,000 iterations shows as
    // 0.001 rather than vanishing.
    state.counters["allocs_per_iter"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
    // The rate is iterations times n per second, and the invert flag turns it into seconds per
    // vector. For example, 1,000 iterations of 100,000 vectors in 0.5 s give 5e-9, which the
    // console prints with a nano suffix.
    state.counters["ns_per_vector"] = benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(n),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SmoothDampVectors)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_QuaternionSmoothDamp(benchmark::State& state) {
    Quaternion q = Quaternion::identity(), d{0, 0, 0, 0};
    const Quaternion a = Quaternion::Euler(10, 170, 5), b = Quaternion::Euler(-20, 30, 0);
    int i = 0;
    uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        // Bit 6 of the counter picks the target: calls 1 to 63 aim at b, 64 to 127 at a, 128 to
        // 191 at b again. A switch comes about every 1.07 s of simulated time against a smoothing
        // time of 0.2 s, so the rotation keeps being set moving again instead of resting at one
        // target.
        q = QuaternionExtensions::SmoothDamp(q, (++i & 64) ? a : b, d, 0.2f, 1.0f / 60);
        benchmark::DoNotOptimize(q);
    }
    state.counters["allocs_per_iter"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_QuaternionSmoothDamp);

void BM_SplinePositionAtDistance(benchmark::State& state) {
    Debug::SetEchoToStderr(false);
    Engine engine;
    engine.CreateEmptyScene("bench");
    auto* spline = GameObject::Create("Spline")->AddComponent<BezierSpline>();
    const int points = static_cast<int>(state.range(0));
    for (int i = 0; i < points; ++i) {
        // A winding track: alternate left and right bends.
        float x = (i % 2 == 0 ? 1.0f : -1.0f) * 4.0f;
        // The points run (4, 0, 0), (-4, 0, 10), (4, 0, 20) and so on. The returned index is
        // needed to place that point's second handle, 3 units further along z at the same x, which
        // bends the segments instead of leaving a plain zigzag.
        int at = spline->AddPoint({x, 0, 10.0f * static_cast<float>(i)});
        spline->SetHandle2Position(at, {x, 0, 10.0f * static_cast<float>(i) + 3.0f});
    }
    // Read before the allocation baseline, so whatever measuring the length allocates is not
    // charged to the queries.
    const float length = spline->length();
    float d = 0.0f;
    uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        d += 7.31f;
        // Subtracting the length keeps the remainder, so each lap samples different distances. One
        // subtraction is enough because the step of 7.31 is far below the length: 200 points
        // already span 1,990 units in z.
        if (d > length) d -= length;
        benchmark::DoNotOptimize(spline->GetPositionAtDistance(d));
        benchmark::DoNotOptimize(spline->GetTangentAtDistance(d));
    }
    state.counters["allocs_per_iter"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
    state.counters["length_m"] = length;
}
BENCHMARK(BM_SplinePositionAtDistance)->Arg(200);

void BM_SplineClosestPoint(benchmark::State& state) {
    Debug::SetEchoToStderr(false);
    Engine engine;
    engine.CreateEmptyScene("bench");
    auto* spline = GameObject::Create("Spline")->AddComponent<BezierSpline>();
    for (int i = 0; i < 200; ++i) spline->AddPoint({(i % 2 == 0 ? 4.0f : -4.0f), 0, 10.0f * static_cast<float>(i)});
    benchmark::DoNotOptimize(spline->GetClosestDistance({0, 0, 0}));  // builds the table
    float z = 0.0f;
    uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        z += 13.7f;
        // 1990 is the z of the last point, 10 * 199. The remainder carries over: 1986.5 steps to
        // 2000.2 and wraps to about 10.2.
        if (z > 1990.0f) z -= 1990.0f;
        benchmark::DoNotOptimize(spline->GetClosestDistance({0, 1, z}));
    }
    state.counters["allocs_per_iter"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SplineClosestPoint);

// Needs at least two keys: with one key, end would be 0 and the wrap below would no longer hold t
// back.
void BM_CurveEvaluate(benchmark::State& state) {
    AnimationCurve curve;
    const int keys = static_cast<int>(state.range(0));
    for (int i = 0; i < keys; ++i) {
        curve.AddKey(Keyframe(static_cast<float>(i), static_cast<float>(i % 3), 0.5f, -0.5f));
    }
    float t = 0.0f;
    // Keys sit at times 0, 1, 2 and up, so the last one is at keys - 1 and t stays within the
    // keyed range. At 0.0137 per call, t takes about 73 calls to cross one segment.
    const float end = static_cast<float>(keys - 1);
    uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        t += 0.0137f;
        if (t > end) t -= end;
        benchmark::DoNotOptimize(curve.Evaluate(t));
    }
    state.counters["allocs_per_iter"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}
// Two keys make a single segment; sixteen make fifteen, which t passes through in turn.
BENCHMARK(BM_CurveEvaluate)->Arg(2)->Arg(16);

}  // namespace

BENCHMARK_MAIN();
