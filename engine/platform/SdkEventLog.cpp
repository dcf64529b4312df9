/*
 * Counts SDK rows and passes them to the registered listeners under one mutex, with the frame
 * number last stored by SetFrame. A row takes one of two ways: Append counts and delivers it, or
 * CountIfUnheard counts it when nobody listens and AppendLazy then never builds it.
 */
#include "engine/platform/SdkEventLog.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace heft {

namespace {
struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, SdkEventLog::Listener>> listeners;
    int nextHandle = 1;
    long long rows = 0;
    std::atomic<int> frame{0};
};

LogState& L() {
    static LogState s;
    return s;
}
}  // namespace

void SdkEventLog::Append(nlohmann::json row) {
    LogState& s = L();
    std::lock_guard<std::mutex> lock(s.mutex);  // held while listeners run: rows stay in order
    ++s.rows;
    const int f = s.frame.load(std::memory_order_relaxed);
    for (auto& [h, l] : s.listeners) l(f, row);
}

bool SdkEventLog::CountIfUnheard() {
    LogState& s = L();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Not counted here when someone listens: the Append that follows does it, so a row adds 1
    // either way.
    if (!s.listeners.empty()) return false;
    ++s.rows;
    return true;
}

int SdkEventLog::AddListener(Listener listener) {
    LogState& s = L();
    std::lock_guard<std::mutex> lock(s.mutex);
    int h = s.nextHandle++;
    s.listeners.emplace_back(h, std::move(listener));
    return h;
}

void SdkEventLog::RemoveListener(int handle) {
    LogState& s = L();
    // Waits for an Append in progress, so the listener is no longer running on another thread once
    // this returns.
    std::lock_guard<std::mutex> lock(s.mutex);
    std::erase_if(s.listeners, [handle](const auto& p) { return p.first == handle; });
}

void SdkEventLog::SetFrame(int frame) { L().frame.store(frame, std::memory_order_relaxed); }
int SdkEventLog::frame() { return L().frame.load(std::memory_order_relaxed); }

long long SdkEventLog::rowCount() {
    LogState& s = L();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.rows;
}

}  // namespace heft
