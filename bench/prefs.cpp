// The settings store's commit: 10,000 SetInt calls in one frame then its commit, and
// 1,000 frames of one change each (commit per frame). Reports the commit time per frame
// and the heap allocations of the in-memory part (SetInt on existing keys: must be 0).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Debug.h"
#include "engine/platform/PlayerPrefs.h"

namespace {
using namespace heft;
using Clock = std::chrono::steady_clock;

// Both PlayerPrefs and Debug are reached through static calls, so benchmarks in this process share
// one store. Each benchmark makes a TempStore first, which points that store at a new directory of
// its own.
struct TempStore {
    std::string dir;
    TempStore() {
        // mkdtemp overwrites the X's in place, so this must be a writable array and not a pointer
        // to a literal.
        char tmpl[] = "/tmp/heft-bench-prefs-XXXXXX";
        dir = mkdtemp(tmpl);
        Debug::SetEchoToStderr(false);
        PlayerPrefs::Reset();
        PlayerPrefs::Open(dir);
    }
    ~TempStore() {
        // Reset comes before the removal, so the directory is deleted only after the store has
        // been reset.
        PlayerPrefs::Reset();
        std::filesystem::remove_all(dir);
    }
};

std::vector<std::string> Keys(int n) {
    std::vector<std::string> keys;
    for (int i = 0; i < n; ++i) keys.push_back("Key_" + std::to_string(i));
    return keys;
}

void BM_TenThousandSetIntThenCommit(benchmark::State& state) {
    TempStore store;
    const auto keys = Keys(10000);
    // Creates and commits the keys outside the measured loop, so the loop only overwrites existing
    // ones. They start at 0 and value starts at 1 and rises per iteration, so every timed SetInt
    // is a real change.
    for (const auto& k : keys) PlayerPrefs::SetInt(k, 0);
    PlayerPrefs::Save();
    int value = 1;
    double setSeconds = 0, commitSeconds = 0;
    uint64_t allocs = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        uint64_t a0 = bench::AllocationCount();
        for (const auto& k : keys) PlayerPrefs::SetInt(k, value);
        // Taken before Save, so allocations made by the commit stay out of the count.
        allocs += bench::AllocationCount() - a0;
        auto t1 = Clock::now();
        PlayerPrefs::Save();
        auto t2 = Clock::now();
        setSeconds += std::chrono::duration<double>(t1 - t0).count();
        commitSeconds += std::chrono::duration<double>(t2 - t1).count();
        ++value;
    }
    const double n = static_cast<double>(state.iterations());
    // For example, 0.02 s over 10 iterations is 0.002 s per frame, and over 10,000 calls that is
    // 200 ns per call.
    state.counters["set_ns_per_call"] = setSeconds / n / 10000 * 1e9;
    state.counters["commit_ms_per_frame"] = commitSeconds / n * 1e3;
    state.counters["allocs_in_sets"] = static_cast<double>(allocs) / n;
}
BENCHMARK(BM_TenThousandSetIntThenCommit)->Unit(benchmark::kMillisecond);

void BM_ThousandFramesOneChangeEach(benchmark::State& state) {
    TempStore store;
    PlayerPrefs::SetInt("Coins", 0);
    PlayerPrefs::Save();
    int value = 0;
    double commitSeconds = 0;
    for (auto _ : state) {
        for (int f = 0; f < 1000; ++f) {
            // value lives outside the loop and keeps rising, so no frame stores the number already
            // there.
            PlayerPrefs::SetInt("Coins", ++value);
            auto t0 = Clock::now();
            PlayerPrefs::Save();
            commitSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
        }
    }
    state.counters["commit_us_per_frame"] = commitSeconds / (static_cast<double>(state.iterations()) * 1000) * 1e6;
}
BENCHMARK(BM_ThousandFramesOneChangeEach)->Unit(benchmark::kMillisecond);

// The steady-state frame with nothing changed: no commit at all.
void BM_FrameWithoutChanges(benchmark::State& state) {
    TempStore store;
    PlayerPrefs::SetInt("Coins", 1);
    // Commits the new key first, so the Save calls in the loop find nothing pending.
    PlayerPrefs::Save();
    for (auto _ : state) PlayerPrefs::Save();
}
BENCHMARK(BM_FrameWithoutChanges);

}  // namespace

BENCHMARK_MAIN();
