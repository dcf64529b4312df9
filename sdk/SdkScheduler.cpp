/*
 * Runs delayed tasks on one worker thread, from a heap whose front is the next one due. Push adds
 * a task under the mutex and wakes the worker, which runs due tasks with the mutex released. On
 * the real clock the worker sleeps until the front task is due; on the simulated clock tasks start
 * only during Advance, which moves time on and blocks until the due work is finished.
 */
#include "sdk/SdkScheduler.h"

#include <algorithm>

namespace heft {

SdkScheduler::SdkScheduler(Clock clock) : clock_(clock), start_(std::chrono::steady_clock::now()) {
    heap_.reserve(64);  // grown when more are pending, and kept
    worker_ = std::thread([this] { Loop(); });
}

// A running task is waited for by the join, while tasks not yet started when the worker sees the
// flag are dropped.
SdkScheduler::~SdkScheduler() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

double SdkScheduler::NowLocked() const {
    if (clock_ == Clock::Simulated) return simNow_;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

double SdkScheduler::Now() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return NowLocked();
}

// Call with mutex_ held, since it reads the heap and the simulated time.
bool SdkScheduler::DueLocked() const {
    if (clock_ == Clock::Simulated && !advancing_) return false;
    return !heap_.empty() && heap_.front().due <= NowLocked();
}

void SdkScheduler::Push(double delaySeconds, TaskFn task) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        heap_.push_back(Task{NowLocked() + std::max(0.0, delaySeconds), nextOrder_++, std::move(task)});
        std::push_heap(heap_.begin(), heap_.end(), Later);
    }
    wake_.notify_all();
}

void SdkScheduler::Advance(double seconds) {
    if (clock_ != Clock::Simulated) return;
    std::unique_lock<std::mutex> lock(mutex_);
    simNow_ += std::max(0.0, seconds);
    advancing_ = true;
    // Wake the worker only for work: a wake-up per frame with nothing due costs two
    // context switches and finds nothing to do.
    if (running_ || DueLocked()) wake_.notify_all();
    // A task that pushes another with no delay extends this wait, as the new one is due at once.
    // Don't call Advance from a task: running_ would stay true and the wait would not end.
    idle_.wait(lock, [this] { return stop_ || (!running_ && !DueLocked()); });
    advancing_ = false;
}

size_t SdkScheduler::pendingCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return heap_.size();
}

void SdkScheduler::Loop() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stop_) {
        if (DueLocked()) {
            std::pop_heap(heap_.begin(), heap_.end(), Later);
            Task t = std::move(heap_.back());
            heap_.pop_back();
            running_ = true;
            // Released so that the task can call Push or Now, which take the same mutex.
            lock.unlock();
            t.run();
            t.run = nullptr;  // the task's captures go before the lock is taken again
            lock.lock();
            running_ = false;
            continue;
        }
        idle_.notify_all();
        // Waking early does no harm, because the loop checks again whether anything is due. A Push
        // with an earlier time relies on this to shorten the sleep.
        if (clock_ == Clock::Real && !heap_.empty())
            wake_.wait_until(lock, start_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                               std::chrono::duration<double>(heap_.front().due)));
        else
            wake_.wait(lock);
    }
    idle_.notify_all();
}

}  // namespace heft
