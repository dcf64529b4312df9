#include "engine/platform/MainThreadDispatcher.h"

#include <atomic>
#include <mutex>
#include <vector>

#include "engine/core/SessionState.h"

namespace heft {

namespace {
struct Queue {
    // Room for a frame's SDK answers from the start (an ad's close hands over two or three),
    // so the first ad of a run grows no list.
    Queue() {
        pending.reserve(16);
        running.reserve(16);
    }
    std::mutex mutex;
    std::vector<MainThreadDispatcher::Action> pending;
    std::vector<MainThreadDispatcher::Action> running;  // swapped with pending: both keep their capacity
    std::thread::id mainThread;
    bool mainSet = false;
};

Queue& Q() {
    static Queue q;
    // Work posted for the main thread by one session is never run by the next.
    static SessionHook clear{[] { MainThreadDispatcher::Clear(); }};
    return q;
}
}  // namespace

void MainThreadDispatcher::Enqueue(Action action) {
    if (!action) return;
    Queue& q = Q();
    std::lock_guard<std::mutex> lock(q.mutex);
    q.pending.push_back(std::move(action));
}

int MainThreadDispatcher::RunPending() {
    Queue& q = Q();
    {
        std::lock_guard<std::mutex> lock(q.mutex);
        if (!q.mainSet) {
            q.mainThread = std::this_thread::get_id();
            q.mainSet = true;
        }
        if (q.pending.empty()) return 0;
        q.running.swap(q.pending);
    }
    int n = 0;
    for (auto& a : q.running) {
        a();
        ++n;
    }
    q.running.clear();
    return n;
}

size_t MainThreadDispatcher::pendingCount() {
    Queue& q = Q();
    std::lock_guard<std::mutex> lock(q.mutex);
    return q.pending.size();
}

void MainThreadDispatcher::SetMainThread(std::thread::id id) {
    Queue& q = Q();
    std::lock_guard<std::mutex> lock(q.mutex);
    q.mainThread = id;
    q.mainSet = true;
}

bool MainThreadDispatcher::IsMainThread() {
    Queue& q = Q();
    std::lock_guard<std::mutex> lock(q.mutex);
    return q.mainSet && q.mainThread == std::this_thread::get_id();
}

void MainThreadDispatcher::Clear() {
    Queue& q = Q();
    std::lock_guard<std::mutex> lock(q.mutex);
    q.pending.clear();
}

MainThreadDispatcherSystem::MainThreadDispatcherSystem() { MainThreadDispatcher::SetMainThread(std::this_thread::get_id()); }

}  // namespace heft
