/*
 * Checks that actions queued from any thread run on the thread that steps the engine, in the order
 * each thread queued them. Workers only enqueue; the main thread drains the queue through a system
 * in Engine::Step, or directly with RunPending. The queue is shared between tests, so each one
 * resets the session first.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SessionState.h"
#include "engine/platform/MainThreadDispatcher.h"

namespace heft {
namespace {

TEST(MainThreadDispatcherTest, ActionsFromFourThreadsRunOnTheMainThreadInPerThreadOrder) {
    SessionState::Reset();
    Engine engine;
    engine.CreateEmptyScene();
    engine.AddSystem<MainThreadDispatcherSystem>(10);
    const auto mainId = std::this_thread::get_id();
    constexpr int kThreads = 4, kEach = 500;
    std::vector<std::vector<int>> seen(kThreads);  // touched only by the actions, on the main thread
    int offMain = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i)
                MainThreadDispatcher::Enqueue([&, t, i] {
                    // The counter and the lists have no lock; they rely on the very thing tested
                    // here, that actions run on one thread.
                    if (std::this_thread::get_id() != mainId) ++offMain;
                    seen[t].push_back(i);
                });
        });
    // Frames run while the threads are still enqueueing.
    while (MainThreadDispatcher::pendingCount() > 0 || seen[0].size() + seen[1].size() + seen[2].size() + seen[3].size() <
                                                           size_t(kThreads * kEach)) {
        engine.Step(1.0f / 60);
        if (seen[0].size() + seen[1].size() + seen[2].size() + seen[3].size() == size_t(kThreads * kEach)) break;
        std::this_thread::yield();
    }
    // The loop ends only after all 4 * 500 = 2000 actions have run, so the workers have nothing
    // left to enqueue.
    for (auto& th : threads) th.join();
    // One more frame, so an action left in the queue to run twice would show up in the sizes
    // below.
    engine.Step(1.0f / 60);
    EXPECT_EQ(offMain, 0);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), size_t(kEach)) << "thread " << t;
        for (int i = 0; i < kEach; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
    }
}

TEST(MainThreadDispatcherTest, AnActionQueuedByAnActionRunsNextFrame) {
    SessionState::Reset();
    std::vector<std::string> log;
    MainThreadDispatcher::Enqueue([&] {
        log.push_back("first");
        MainThreadDispatcher::Enqueue([&] { log.push_back("second"); });
    });
    // The inner action is queued while this call is draining, yet the count is 1: it waits for the
    // next call, so an action that queues itself again cannot keep a frame from ending.
    EXPECT_EQ(MainThreadDispatcher::RunPending(), 1);
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    EXPECT_EQ(MainThreadDispatcher::RunPending(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

}  // namespace
}  // namespace heft
