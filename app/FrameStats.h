#pragma once
// Summaries of per-frame timings shared by the benchmark scenes and heft run's summary:
// mean, median and the nearest-rank 99th percentile, plus the process's peak memory.
#include <vector>

namespace heft::app {

struct FrameStats {
    double mean = 0, median = 0, p99 = 0;
    // Empty samples give zeros. Takes a copy: the caller's order is kept.
    static FrameStats Of(std::vector<double> samples);
};

// Nearest rank: the smallest sample with at least `fraction` of all samples at or below it.
double NearestRank(std::vector<double>& sortedSamples, double fraction);
// VmHWM of /proc/self/status in kB; 0 where it cannot be read.
long PeakResidentKb();

}  // namespace heft::app
