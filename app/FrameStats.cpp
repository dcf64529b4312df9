/*
 * Reduces a list of timing samples to mean, median and 99th percentile, and reads the process's
 * peak memory from Linux's proc file system.
 */
#include "app/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

namespace heft::app {

// The samples must already be in ascending order. With 50 samples and 0.99 the rank is ceil(49.5)
// = 50, so s[49] is returned; the clamp makes a fraction of 0 give the first sample.
double NearestRank(std::vector<double>& s, double fraction) {
    if (s.empty()) return 0.0;
    size_t rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(s.size())));
    rank = std::clamp<size_t>(rank, 1, s.size());
    return s[rank - 1];
}

FrameStats FrameStats::Of(std::vector<double> s) {
    FrameStats r;
    if (s.empty()) return r;
    double sum = 0;
    for (double x : s) sum += x;
    r.mean = sum / static_cast<double>(s.size());
    // Both the median and NearestRank index by order, so the sort has to come before them.
    std::sort(s.begin(), s.end());
    const size_t n = s.size();
    r.median = n % 2 ? s[n / 2] : 0.5 * (s[n / 2 - 1] + s[n / 2]);
    r.p99 = NearestRank(s, 0.99);
    return r;
}

long PeakResidentKb() {
    std::ifstream in("/proc/self/status");
    std::string line;
    // rfind with position 0 matches only at the start of a line; strtol then skips the blanks
    // after the colon and stops at the unit.
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

}  // namespace heft::app
