/*
 * Runs sequences against a stepped clock and checks when their workers are played, updated,
 * stopped and reset, and what can start a run. Probe workers write each hook with its relative
 * life time into one shared journal, so a single string comparison fixes both the order and the
 * moment of the calls. Workers go onto an inactive host, Activate validates the sequence, Play
 * starts it and Step moves the clock. The last tests start sequences through trigger, key, message
 * and start components, and pay out a resource when a run stops.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/economy/M_AddResourceOnStop.h"
#include "game/economy/ResourceManager.h"
#include "game/manipulators/PlayManipulatorTriggers.h"
#include "tests/game/manipulators/ManipulatorFixture.h"

namespace heft::test {
namespace {

using ManipulatorTest = ManipulatorWorld;

// The fourth quarter tick reaches 1.0. On it the worker is stopped first, then OnFinished fires,
// and the last update comes after both, so a worker can still get DoUpdate once its Stop has run.
TEST_F(ManipulatorTest, RunEndsAtLifeTimeThenWorkersGetOneLastUpdateAtOne) {
    GameObject* go = MakeHost();
    AddRecorder(go);
    Manipulator* m = Activate(go, 1.0f);
    m->OnFinished.AddListener([this] { journal.Add("finished"); });
    EXPECT_EQ(m->Manipulaters.size(), 1u);
    m->Play();
    Step(4, 0.25f);
    EXPECT_EQ(journal.Joined(),
              "w.play@0.00 w.update@0.25 w.update@0.50 w.update@0.75 w.stop@1.00 finished w.update@1.00");
    EXPECT_FALSE(m->IsPlaying());
    journal.Clear();
    // A finished run must stay silent on later ticks.
    Step(4, 0.25f);
    EXPECT_EQ(journal.Joined(), "");
}

TEST_F(ManipulatorTest, EachModeAdvancesOnlyOnItsOwnClock) {
    struct Case {
        UpdateMode mode;
        float timeScale;
        float lifeTimeAfterOneSecond;  // relative life time after 1 s of real time
    };
    // Four quarter steps make one real second against a life time of 2: 1 / 2 = 0.5 at full speed
    // or unscaled, and 0.5 / 2 = 0.25 at half speed.
    const Case cases[] = {
        {UpdateMode::Update, 1.0f, 0.5f},
        {UpdateMode::Update, 0.0f, 0.0f},  // never finishes while time stands still
        {UpdateMode::UnscaledUpdate, 0.0f, 0.5f},
        {UpdateMode::LateUpdate, 0.5f, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        GameObject* go = MakeHost();
        Manipulator* m = Activate(go, 2.0f, c.mode);
        Time::SetTimeScale(c.timeScale);
        m->Play();
        Step(4, 0.25f);
        EXPECT_FLOAT_EQ(m->GetRLifeTime(), c.lifeTimeAfterOneSecond);
        EXPECT_TRUE(m->IsPlaying());
        // The time scale is global, so it goes back to 1 before the cleanup step and the next
        // case.
        Time::SetTimeScale(1.0f);
        Object::Destroy(go);
        Step();
    }
}

TEST_F(ManipulatorTest, FixedModeTicksInThePhysicsStep) {
    Time::SetFixedDeltaTime(0.125f);
    GameObject* go = MakeHost();
    Manipulator* m = Activate(go, 1.0f, UpdateMode::FixedUpdate);
    m->Play();
    Step(1, 0.25f);  // two fixed steps
    EXPECT_FLOAT_EQ(m->GetTime(), 0.25f);
    // The fixed step is global too, and ManipulatorWorld::TearDown itself puts back just the time
    // scale.
    Time::SetFixedDeltaTime(0.02f);
}

TEST_F(ManipulatorTest, ZeroLifeTimeStopsOnTheFirstTick) {
    GameObject* go = MakeHost();
    AddRecorder(go);
    Manipulator* m = Activate(go, 0.0f);
    m->Play();
    // With a life time of 0 there is nothing to divide by: progress counts as complete right after
    // Play, and the first tick goes straight to the stop.
    EXPECT_EQ(m->GetRLifeTime(), 1.0f);
    Step();
    EXPECT_FALSE(m->IsPlaying());
    EXPECT_EQ(journal.Joined(), "w.play@1.00 w.stop@1.00 w.update@1.00");
}

TEST_F(ManipulatorTest, ReplayRestartsAndRecachesSoResetReturnsToTheRestart) {
    GameObject* go = MakeHost();
    Manipulator* m = Activate(go, 1.0f);
    go->transform()->SetPosition({1, 0, 0});
    m->Play();
    Step(2, 0.25f);
    go->transform()->SetPosition({2, 0, 0});
    go->transform()->SetLocalScale({3, 3, 3});
    // This Play caches position (2, 0, 0) and scale 3 in place of the (1, 0, 0) cached by the
    // first, and takes the time from 0.5 back to 0.
    m->Play();
    EXPECT_EQ(m->GetTime(), 0.0f);
    // Moved away from the cached state so that the reset has something to undo.
    go->transform()->SetPosition({9, 9, 9});
    go->transform()->SetLocalScale({1, 1, 1});
    m->OnReset();
    EXPECT_EQ(go->transform()->position(), Vector3(2, 0, 0));
    EXPECT_EQ(go->transform()->localScale(), Vector3(3, 3, 3));
    EXPECT_TRUE(m->IsPlaying());  // a reset keeps a run going, from time 0
}

TEST_F(ManipulatorTest, ResetBeforeAnyPlayLeavesTheTransformButResetsWorkers) {
    GameObject* go = MakeHost();
    AddRecorder(go);
    Manipulator* m = Activate(go, 1.0f);
    go->transform()->SetPosition({4, 5, 6});
    // No Play has cached a start, so there is no transform to restore; the worker's reset hook
    // must run all the same.
    m->OnReset();
    EXPECT_FALSE(m->DataCashed());
    EXPECT_EQ(go->transform()->position(), Vector3(4, 5, 6));
    EXPECT_EQ(journal.Joined(), "w.reset@0.00");
}

TEST_F(ManipulatorTest, StopCallsWorkersAlwaysAndFinishedOnlyWhenAsked) {
    GameObject* go = MakeHost();
    AddRecorder(go);
    Manipulator* m = Activate(go, 1.0f);
    m->OnFinished.AddListener([this] { journal.Add("finished"); });
    m->Play();
    journal.Clear();
    // Passing false withholds OnFinished; the worker still gets its Stop.
    m->Stop(false);
    EXPECT_EQ(journal.Joined(), "w.stop@0.00");
    journal.Clear();
    m->Stop(true);  // already stopped: no guard
    EXPECT_EQ(journal.Joined(), "w.stop@0.00 finished");
}

TEST_F(ManipulatorTest, TimedWorkerFiresOncePerRunAtItsMark) {
    struct Case {
        float at;
        const char* fired;
    };
    // The event comes on the first tick at or past the mark. Ticks fall on 0.25, 0.50, 0.75 and
    // 1.00, so 0.0 waits for the first tick instead of firing in Play, 0.6 waits for 0.75, and 1.0
    // still fires on the final tick.
    const Case cases[] = {{0.0f, "timed@0.25"}, {0.5f, "timed@0.50"}, {0.6f, "timed@0.75"}, {1.0f, "timed@1.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        GameObject* go = MakeHost();
        auto* w = go->AddComponent<TimedProbe>();
        w->journal = &journal;
        w->At = c.at;
        Manipulator* m = Activate(go, 1.0f);
        for (int run = 0; run < 2; ++run) {  // a second Play re-arms it
            journal.Clear();
            m->Play();
            Step(5, 0.25f);
            EXPECT_EQ(journal.Joined(), c.fired);
        }
        Object::Destroy(go);
        Step();
    }
}

TEST_F(ManipulatorTest, LifeTimeMarksFireStrictlyAfterEachMarkAndNeverAtOne) {
    struct Case {
        float atTime;
        bool repeat;
        float dt;
        const char* events;
    };
    // With AtTime 0.25 and repeat, the marks are 0.25, 0.50 and 0.75. Steps of 0.1 first exceed
    // them at 0.3, 0.6 and 0.8, because the tick at 0.5 only equals its mark. A mark at 1.0 yields
    // no event, even on the tick that ends the run.
    const Case cases[] = {
        {0.25f, true, 0.1f, "onplay mark@0.30 mark@0.60 mark@0.80"},
        {0.25f, false, 0.1f, "onplay mark@0.30"},
        // Marks passed in one step are caught up one per tick.
        {0.25f, true, 0.3f, "onplay mark@0.30 mark@0.60 mark@0.90"},
        {1.0f, false, 0.1f, "onplay"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.events);
        GameObject* go = MakeHost();
        auto* w = go->AddComponent<MarksProbe>();
        w->journal = &journal;
        w->AtTime = c.atTime;
        w->MoreThanOnce = c.repeat;
        Manipulator* m = Activate(go, 1.0f);
        journal.Clear();
        m->Play();
        Step(12, c.dt);
        EXPECT_EQ(journal.Joined(), c.events);
        Object::Destroy(go);
        Step();
    }
}

TEST_F(ManipulatorTest, AFailingWorkerIsSkippedAndLoggedOnceThePassGoesOn) {
    GameObject* go = MakeHost("Door");
    go->AddComponent<BrokenWorker>();
    AddRecorder(go);
    Manipulator* m = Activate(go, 1.0f);
    m->Play();
    Step(4, 0.25f);
    EXPECT_EQ(journal.Joined(),
              "w.play@0.00 w.update@0.25 w.update@0.50 w.update@0.75 w.stop@1.00 w.update@1.00");
    // The broken worker fails in Play and would fail again on each update, yet one line is
    // expected, the one from Play. The recorder added after it must still get its full set of
    // hooks.
    int failures = 0;
    for (const std::string& line : logLines()) failures += line.find("on 'Door' skipped in") != std::string::npos;
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(LogContains("on 'Door' skipped in Play: no target"));
}

TEST_F(ManipulatorTest, WorkerMayStopItsOwnSequenceMidPass) {
    class Stopper final : public ManipulatorWorker {
    public:
        void DoUpdate() override {
            if (GetRLifeTime() >= 0.5f) settings->Stop(true);
        }
    };
    GameObject* go = MakeHost();
    // Added before the recorder, so its Stop at 0.5 happens while the recorder is still waiting
    // for that tick's update. The recorder then sees the stop first and its update second, and the
    // third step brings nothing.
    go->AddComponent<Stopper>();
    AddRecorder(go);
    Manipulator* m = Activate(go, 1.0f);
    m->Play();
    Step(3, 0.25f);
    EXPECT_EQ(journal.Joined(), "w.play@0.00 w.update@0.25 w.stop@0.50 w.update@0.50");
    EXPECT_FALSE(m->IsPlaying());
}

TEST_F(ManipulatorTest, ValidationTakesOwnTargetsAndOnlyOwnWorkers) {
    GameObject* go = MakeHost();
    GameObject* child = Make("Child", go->transform());
    // This worker sits on a child object and must not be gathered by the parent's sequence; the
    // size check below would otherwise see 2.
    child->AddComponent<RecordingWorker>()->journal = &journal;
    AddRecorder(go);
    Manipulator* m = Activate(go, 1.0f);
    EXPECT_EQ(m->TransformToManipulate.Get(), go->transform());
    // ASSERT, because the next line indexes the list.
    ASSERT_EQ(m->Manipulaters.size(), 1u);
    EXPECT_EQ(m->Manipulaters[0]->settings.Get(), m);

    GameObject* other = MakeHost("Other");
    // A target set before validation is kept; the host's own transform is just the fallback for an
    // unset one.
    other->GetComponent<Manipulator>()->TransformToManipulate = child->transform();
    Manipulator* m2 = Activate(other, 1.0f);
    EXPECT_EQ(m2->TransformToManipulate.Get(), child->transform());
}

TEST_F(ManipulatorTest, TriggerPlaysForTheRightTagOnlyOnceUntilReEnabled) {
    GameObject* seqHost = MakeHost();
    Manipulator* m = Activate(seqHost, 1.0f);
    auto* trig = Make("Trigger")->AddComponent<PlayManipulatorOnTrigger>();
    trig->manipulator = {m};
    trig->Tag = "Player";
    trig->InvokeOneTime = true;
    GameObject* enemy = Make("Enemy");
    enemy->SetTag("Enemy");
    GameObject* player = Make("Player");
    player->SetTag("Player");
    // The hook is called directly, without physics. The wrong tag must neither play nor use up the
    // single shot, which the player's entry below still needs.
    trig->OnTriggerEnter(*enemy->AddComponent<BoxCollider>());
    EXPECT_FALSE(m->IsPlaying());
    Collider* pc = player->AddComponent<BoxCollider>();
    trig->OnTriggerEnter(*pc);
    EXPECT_TRUE(m->IsPlaying());
    // Stopped by hand so that IsPlaying tells whether the next entry started a new run.
    m->Stop(false);
    trig->OnTriggerEnter(*pc);
    EXPECT_FALSE(m->IsPlaying());
    trig->ReEnable();
    trig->OnTriggerEnter(*pc);
    EXPECT_TRUE(m->IsPlaying());
}

TEST_F(ManipulatorTest, PlayNextCyclesThroughItsListAndIgnoresAnEmptyOne) {
    auto* next = Make("Keys")->AddComponent<PlayNextManipulatorOnKeyDown>();
    next->keyCode = KeyCode::Space;
    next->PlayNext();  // empty: nothing
    EXPECT_EQ(next->currentIndex(), -1);
    Manipulator* seqs[3];
    for (int i = 0; i < 3; ++i) {
        GameObject* go = MakeHost("S" + std::to_string(i));
        auto* w = AddRecorder(go, "s" + std::to_string(i));
        w->recordUpdates = false;
        // A life time of 100 keeps these runs from ending during the presses, so no stop gets into
        // the journal.
        seqs[i] = Activate(go, 100.0f);
        next->manipulators.push_back(seqs[i]);
    }
    // Four presses over three sequences wrap round to s0, which is replayed although its run is
    // still going. The key is released and stepped in between so that each press counts as a new
    // key down.
    for (int press = 0; press < 4; ++press) {
        input->InjectKeyDown(KeyCode::Space);
        Step();
        input->InjectKeyUp(KeyCode::Space);
        Step();
    }
    EXPECT_EQ(journal.Joined(), "s0.play@0.00 s1.play@0.00 s2.play@0.00 s0.play@0.00");
}

TEST_F(ManipulatorTest, MessageAndStartTriggersPlay) {
    GameObject* go = MakeHost();
    Manipulator* m = Activate(go, 100.0f);
    auto* onMsg = Make("OnMsg")->AddComponent<PlayManipulatorOnMessage>();
    onMsg->manipulator = m;
    onMsg->MessageName = "Probe_B";
    auto* bad = Make("Bad")->AddComponent<PlayManipulatorOnMessage>();
    bad->MessageName = "No_Such_Msg";
    // The unknown message name is reported by this step, while the valid listener stays idle until
    // its message is delivered.
    Step();
    EXPECT_TRUE(LogContains("PlayManipulatorOnMessage on 'Bad': MessageName 'No_Such_Msg' is not a registered message type"));
    EXPECT_FALSE(m->IsPlaying());
    Msg::Queue<Probe_B>();
    Step();
    EXPECT_TRUE(m->IsPlaying());

    GameObject* go2 = MakeHost();
    Manipulator* m2 = Activate(go2, 100.0f);
    Make("OnStart")->AddComponent<PlayManipulatorOnStart>()->manipulator = m2;
    EXPECT_FALSE(m2->IsPlaying());
    // Adding the component does not play anything yet; its start comes with the next step.
    Step();
    EXPECT_TRUE(m2->IsPlaying());
}

TEST_F(ManipulatorTest, AddResourceOnStopPaysItsAmountFromTheTable) {
    GameObject* rm = Make("Resources");
    rm->SetActive(false);
    // The entry is set while the object is inactive, so it is there when the manager wakes. Its
    // Name, Coins, is also the PlayerPrefs key read at the end.
    rm->AddComponent<ResourceManager>()->dictionary.Set(ResourceType::Coin, Resource{.Name = "Coins"});
    rm->SetActive(true);
    GameObject* go = MakeHost();
    go->AddComponent<M_AddResourceOnStop>();
    Manipulator* m = Activate(go, 0.5f);
    m->Set<int>("Amount", 30);
    m->Play();
    Step(2, 0.25f);
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 30);
}

}  // namespace
}  // namespace heft::test
