#pragma once
// The SDK stand-ins' background thread and its clock. Work is scheduled at a time on the
// scheduler's clock and runs on the worker thread, like a real SDK's callbacks.
//
// Two clocks:
//  - Real: seconds of steady time since the scheduler started; the worker sleeps until
//    the next task is due (play).
//  - Simulated: time moves only when the frame loop calls Advance(dt) (SdkSystem does,
//    in FrameBegin, by the frame's unscaled dt). Advance wakes the worker and waits until
//    every task due by the new time has run, including tasks those tasks scheduled. A
//    callback therefore lands in a fixed frame, before that frame's main-thread
//    dispatcher pass, so headless runs are byte-identical while callbacks still come
//    from another thread. Work scheduled between two Advance calls runs in the next one,
//    even with no delay.
// Tasks due at the same time run in the order they were scheduled. A task must never
// wait for the main thread (in headless runs the main thread is waiting for it).
//
// A task whose captures fit kTaskBytes is kept in place in the task list, which keeps its
// room, so scheduling the ad network's answers mid-level takes no heap; a larger one is
// wrapped in a std::function.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"

namespace heft {

class SdkScheduler {
public:
    enum class Clock { Real, Simulated };

    explicit SdkScheduler(Clock clock);
    ~SdkScheduler();  // stops the worker; tasks not yet due are dropped
    SdkScheduler(const SdkScheduler&) = delete;
    SdkScheduler& operator=(const SdkScheduler&) = delete;

    Clock clock() const { return clock_; }
    double Now() const;
    static constexpr size_t kTaskBytes = 64;
    using TaskFn = Delegate<void(), kTaskBytes>;

    // Any thread, tasks included.
    template <class F>
    void Schedule(double delaySeconds, F&& task) {
        using Fn = std::decay_t<F>;
        if constexpr (std::is_same_v<Fn, TaskFn>) Push(delaySeconds, std::forward<F>(task));
        else if constexpr (sizeof(Fn) <= kTaskBytes && alignof(Fn) <= alignof(std::max_align_t))
            Push(delaySeconds, TaskFn(std::forward<F>(task)));
        else Push(delaySeconds, TaskFn(std::function<void()>(std::forward<F>(task))));
    }
    // Simulated clock: moves time on and returns once everything due has run. Real clock: nothing.
    void Advance(double seconds);
    bool OnWorkerThread() const { return std::this_thread::get_id() == worker_.get_id(); }
    size_t pendingCount() const;

private:
    struct Task {
        double due;
        uint64_t order;
        TaskFn run;
    };
    void Push(double delaySeconds, TaskFn task);
    static bool Later(const Task& a, const Task& b) { return a.due != b.due ? a.due > b.due : a.order > b.order; }
    double NowLocked() const;
    bool DueLocked() const;
    void Loop();

    const Clock clock_;
    const std::chrono::steady_clock::time_point start_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::vector<Task> heap_;
    uint64_t nextOrder_ = 0;
    double simNow_ = 0;
    bool advancing_ = false;  // simulated: tasks run only inside Advance
    bool running_ = false;  // the worker is inside a task
    bool stop_ = false;
    std::thread worker_;
};

}  // namespace heft
