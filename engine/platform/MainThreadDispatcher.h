#pragma once
// Actions handed to the main thread from any thread (SDK callbacks). The main thread runs
// them at the start of its next frame, in the order they were enqueued; an action that
// enqueues another runs that one the frame after.
#include <functional>
#include <thread>

#include "engine/core/EngineSystem.h"

namespace heft {

class MainThreadDispatcher {
public:
    using Action = std::function<void()>;

    // Any thread.
    static void Enqueue(Action action);
    // Main thread: runs what was queued before this call. Returns how many ran.
    static int RunPending();
    static size_t pendingCount();
    // The thread that runs the queue (the one that called SetMainThread, by default the
    // first to run it).
    static void SetMainThread(std::thread::id id);
    static bool IsMainThread();
    // Drops every queued action (tests, a new run).
    static void Clear();
};

// Runs the queue in FrameBegin; add it after the input system.
class MainThreadDispatcherSystem final : public EngineSystem {
public:
    MainThreadDispatcherSystem();
    const char* Name() const override { return "MainThreadDispatcher"; }
    void FrameBegin() override { MainThreadDispatcher::RunPending(); }
};

}  // namespace heft
