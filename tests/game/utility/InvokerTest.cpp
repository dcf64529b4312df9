/*
 * Checks delayed calls and a queue that runs its entries one after another. A delayed call is
 * registered with an owner, a member function and a delay in game time, and stepping the world
 * makes it due. The helper classes write to the fixture's journal, and the tests compare its order
 * and frame numbers. The queue moves on only when the running entry reports completion, which the
 * tests trigger by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/utility/Invoker.h"
#include "game/utility/QueueWorker.h"
#include "tests/support/TestWorld.h"

namespace heft::test {
namespace {

class Owner final : public Behaviour {
public:
    Journal* journal = nullptr;
    void Short() { journal->Add("short@" + std::to_string(Time::frameCount())); }
    void Long() { journal->Add("long@" + std::to_string(Time::frameCount())); }
};

class InvokerTest : public TestWorld {
protected:
    Owner* MakeOwner() {
        auto* o = Make("owner")->AddComponent<Owner>();
        o->journal = &journal;
        return o;
    }
    Journal journal;
};

TEST_F(InvokerTest, CallsRunAfterTheirDelayOfGameTime) {
    Owner* o = MakeOwner();
    Invoker::InvokeAction(o, &Owner::Long, 1.0f);
    // Registered second but due first, so the journal shows that the delay sets the order and not
    // the registration.
    Invoker::InvokeAction(o, &Owner::Short, 0.5f);
    Step(100, 0.02f);  // 2 s in 0.02 s frames
    // 0.5 s is reached in frame 25 (index 24), 1 s in frame 50 (index 49), give or take float rounding.
    ASSERT_EQ(journal.entries.size(), 2u);
    EXPECT_TRUE(journal.entries[0].rfind("short@", 0) == 0);
    // Skips the six characters of "short@"; the next line skips the five of "long@".
    const int shortFrame = std::stoi(journal.entries[0].substr(6));
    const int longFrame = std::stoi(journal.entries[1].substr(5));
    EXPECT_NEAR(shortFrame, 24, 1);
    EXPECT_NEAR(longFrame, 49, 1);
    EXPECT_EQ(Invoker::Instance()->pendingCount(), 0u);
    // The test never makes this object; the invoker lives on it.
    EXPECT_NE(GameObject::Find("Managers/Invoker"), nullptr);
}

TEST_F(InvokerTest, NothingRunsWhileTimeIsStopped) {
    Owner* o = MakeOwner();
    Invoker::InvokeAction(o, &Owner::Short, 0.5f);
    Time::SetTimeScale(0.0f);
    Step(120);
    EXPECT_TRUE(journal.entries.empty());
    Time::SetTimeScale(1.0f);
    // Forty frames are about 0.67 s, enough for the whole 0.5 s delay, which made no progress
    // while time stood still.
    Step(40);
    EXPECT_EQ(journal.entries.size(), 1u);
}

TEST_F(InvokerTest, CancelMatchesOwnerAndCallback) {
    Owner* o = MakeOwner();
    Owner* other = MakeOwner();
    Invoker::InvokeAction(o, &Owner::Short, 0.5f);
    Invoker::InvokeAction(o, &Owner::Long, 0.5f);
    Invoker::CancelInvoke(o, &Owner::Short);
    Invoker::CancelInvoke(other, &Owner::Long);  // another owner: nothing
    Step(60);
    ASSERT_EQ(journal.entries.size(), 1u);
    EXPECT_EQ(journal.entries[0].substr(0, 5), "long@");
}

// A step that finishes when the test says so.
class Step_ final : public QueueEntry {
public:
    Journal* journal = nullptr;
    std::string label;
    void OnRun() override { journal->Add("run " + label); }
    void Finish() {
        // Logged before OnDone, because that call starts the next entry at once and "run b" would
        // otherwise come before "done a".
        journal->Add("done " + label);
        OnDone();
    }
};

TEST_F(InvokerTest, QueueRunsEntriesOneAfterAnotherOnCompletion) {
    auto* w = Make("queue")->AddComponent<QueueWorker>();
    std::vector<Step_*> steps;
    for (const char* l : {"a", "b", "c"}) {
        auto* s = Make(l)->AddComponent<Step_>();
        s->journal = &journal;
        s->label = l;
        w->queueEntries.push_back(s);
        steps.push_back(s);
    }
    Step();  // first frame: the start waits one frame's time
    EXPECT_TRUE(journal.entries.empty());
    Step();
    EXPECT_EQ(journal.Joined(), "run a");
    Step(5);
    EXPECT_EQ(journal.Joined(), "run a");  // waits for a's completion
    // No step lies between the two calls: finishing a runs b immediately, so b can be finished
    // straight away.
    steps[0]->Finish();
    steps[1]->Finish();
    EXPECT_EQ(journal.Joined(), "run a done a run b done b run c");
    steps[2]->Finish();
    // One past the last of the three entries, which marks the end of the queue.
    EXPECT_EQ(w->Index, 3);
}

TEST_F(InvokerTest, EmptyQueueDoesNothing) {
    auto* w = Make("queue")->AddComponent<QueueWorker>();
    Step(3);
    EXPECT_EQ(w->Index, 0);
}

}  // namespace
}  // namespace heft::test
