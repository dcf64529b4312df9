/*
 * Pins the delivery rules of the message bus: registration, direct firing, queueing, name lookup
 * and what happens while no bus exists. Fire calls the handlers at once, while Queue holds a
 * message until the bus delivers its queue, either in a Step or in a direct FireMessages call.
 * Handlers write to a shared journal, and its joined text shows both who was called and in what
 * order. Without a bus, messages go to a static saved list and are replayed by the next bus, so
 * those tests destroy the fixture's bus first.
 */
#include <gtest/gtest.h>

#include "game/core/GameMessages.h"
#include "game/core/InvokeEventOnMessage.h"
#include "tests/game/core/BusFixture.h"

namespace heft::test {
namespace {

// The type has no namespace of its own here; the qualified name comes from its registration.
// TypeName stays short and is the key that messages are routed by.
struct Probe_Ns final : Message {
    static constexpr std::string_view TypeName = "Probe_Ns";
    Probe_Ns() : Message(TypeName) {}
    static void Reflect(TypeBuilder<Probe_Ns>& t) { t.Base<Message>(); }
};

using MsgTest = BusWorld;

TEST_F(MsgTest, DuplicateRegistrationIsOneHandlerAndOneRemovalRemovesIt) {
    Recorder* r = MakeRecorder("r");
    Msg::AddListener<Probe_B>(r, &Recorder::OnAny);
    Msg::AddListener<Probe_B>(r, &Recorder::OnAny);
    Msg::Fire<Probe_B>();
    EXPECT_EQ(journal.Joined(), "r:Probe_B");
    Msg::RemoveListener<Probe_B>(r, &Recorder::OnAny);
    Msg::Fire<Probe_B>();
    // The journal is unchanged after the second Fire, so the single removal was enough even after
    // two registrations.
    EXPECT_EQ(journal.Joined(), "r:Probe_B");
    EXPECT_EQ(bus->HandlerCount("Probe_B"), 0);
}

// A handler is identified by its target together with its method, so the same object may listen
// twice to one type through different methods.
TEST_F(MsgTest, SameTargetDifferentOperationsAreDistinctHandlers) {
    Recorder* r = MakeRecorder("r");
    Msg::AddListener<Probe_A>(r, &Recorder::OnAny);
    Msg::AddListener<Probe_A>(r, &Recorder::OnA);
    Msg::Fire<Probe_A>(3);
    EXPECT_EQ(journal.Joined(), "r:Probe_A r:A3");
}

TEST_F(MsgTest, UnlistenedTypeIsDroppedSilentlyButAnEmptiedEntryStillQueues) {
    // Lets the start-up log lines settle first, so that the count below changes only if Queue
    // itself logs something.
    Step();
    const size_t lines = logLines().size();
    Msg::Queue<Probe_B>();
    EXPECT_EQ(bus->queuedCount(), 0u);
    EXPECT_EQ(logLines().size(), lines);

    Recorder* r = MakeRecorder("r");
    Msg::AddListener<Probe_B>(r, &Recorder::OnAny);
    // Removing the last handler leaves an empty entry for the type. Queue looks for the entry, not
    // for handlers, so the message is now accepted and the next Step clears it without calling
    // anyone.
    Msg::RemoveListener<Probe_B>(r, &Recorder::OnAny);
    Msg::Queue<Probe_B>();
    EXPECT_EQ(bus->queuedCount(), 1u);
    Step();
    EXPECT_EQ(bus->queuedCount(), 0u);
    EXPECT_TRUE(journal.entries.empty());
}

// Registers another listener from inside a handler, to change the handler list while it is being
// walked.
class Adder final : public Behaviour {
public:
    Recorder* late = nullptr;
    Journal* journal = nullptr;
    void OnB(Message&) {
        journal->Add("adder");
        Msg::AddListener<Probe_B>(late, &Recorder::OnAny);
    }
};

TEST_F(MsgTest, HandlersRunInRegistrationOrderAndOneAddedDuringDeliveryRunsToo) {
    Recorder* a = MakeRecorder("a");
    auto* adder = Make("adder")->AddComponent<Adder>();
    adder->journal = &journal;
    adder->late = MakeRecorder("late");
    Recorder* b = MakeRecorder("b");
    Msg::AddListener<Probe_B>(a, &Recorder::OnAny);
    Msg::AddListener<Probe_B>(adder, &Adder::OnB);
    Msg::AddListener<Probe_B>(b, &Recorder::OnAny);
    Msg::Fire<Probe_B>();
    // The late handler is appended behind b and still gets the current message, so delivery has to
    // notice that the list grew.
    EXPECT_EQ(journal.Joined(), "a:Probe_B adder b:Probe_B late:Probe_B");
}

// When the one-time handler removes itself, the handler behind it moves up into its place and is
// passed over for that message. The second Fire reaches it normally, and only its registration is
// left.
TEST_F(MsgTest, HandlerAfterASelfRemovingOneTimeHandlerMissesThatMessage) {
    auto* once = Make("once")->AddComponent<InvokeEventOnMessage>();
    once->MsgName = "Probe_B";
    once->OneTime = true;
    // The component has to be registered before the recorder, since the effect depends on it
    // standing first.
    Step();  // Start registers it
    Recorder* next = MakeRecorder("next");
    Msg::AddListener<Probe_B>(next, &Recorder::OnAny);
    Msg::Fire<Probe_B>();
    EXPECT_TRUE(journal.entries.empty());
    Msg::Fire<Probe_B>();
    EXPECT_EQ(journal.Joined(), "next:Probe_B");
    EXPECT_EQ(bus->HandlerCount("Probe_B"), 1);
}

// Each delivery queues a message with the next value until the budget is used up. With left at 3,
// the values 0, 1 and 2 each queue a successor and 3 does not, so four messages arrive in total.
class Chainer final : public Behaviour {
public:
    Journal* journal = nullptr;
    int left = 3;
    void OnA(Probe_A& m) {
        journal->Add("A" + std::to_string(m.value));
        if (left-- > 0) Msg::Queue<Probe_A>(m.value + 1);
    }
};

TEST_F(MsgTest, MessagesQueuedDuringDeliveryArriveInTheSameStep) {
    auto* c = Make("c")->AddComponent<Chainer>();
    c->journal = &journal;
    Msg::AddListener<Probe_A>(c, &Chainer::OnA);
    Msg::Queue<Probe_A>(0);
    // One call empties the queue, including what handlers add meanwhile. A handler that queued
    // without a limit would therefore never let it return.
    bus->FireMessages();
    EXPECT_EQ(journal.Joined(), "A0 A1 A2 A3");
    EXPECT_EQ(bus->queuedCount(), 0u);
}

TEST_F(MsgTest, QueuedMessagesArriveFirstInFirstOut) {
    Recorder* r = MakeRecorder("r");
    Msg::AddListener<Probe_A>(r, &Recorder::OnA);
    Msg::AddListener<Probe_B>(r, &Recorder::OnAny);
    Msg::Queue<Probe_A>(1);
    Msg::Queue<Probe_B>();
    Msg::Queue<Probe_A>(2);
    EXPECT_TRUE(journal.entries.empty());  // deferred
    Step();
    EXPECT_EQ(journal.Joined(), "r:A1 r:Probe_B r:A2");
    // The bus keeps the names of delivered messages in the same order, across types.
    ASSERT_EQ(bus->messages.size(), 3u);
    EXPECT_EQ(bus->messages[1], "Probe_B");
}

TEST_F(MsgTest, DestroyedTargetIsNeverCalled) {
    Recorder* gone = MakeRecorder("gone");
    Recorder* stays = MakeRecorder("stays");
    Msg::AddListener<Probe_B>(gone, &Recorder::OnAny);
    Msg::AddListener<Probe_B>(stays, &Recorder::OnAny);
    Object::Destroy(gone->gameObject());
    // The Step completes the destruction before the Fire. No listener is removed by hand, so the
    // bus itself has to skip targets that are gone.
    Step();
    Msg::Fire<Probe_B>();
    EXPECT_EQ(journal.Joined(), "stays:Probe_B");
}

TEST_F(MsgTest, NamesResolveThroughTheRegistry) {
    TypeRegistry::Instance().Add<Probe_Ns>("TestSpace.Probe_Ns");
    struct Case {
        const char* name;
        const char* routingKey;  // null: unresolved
    } cases[] = {
        {"Game_StartGame", "Game_StartGame"},
        {"Game_GameEnded", "Game_GameEnded"},  // through MessageDic
        {"TestSpace.Probe_Ns", "Probe_Ns"},
        {"Probe_Ns", nullptr},  // a namespaced type answers only to its qualified name
        {"NoSuchMessage", nullptr},
        {"GameManager", nullptr},  // registered, but not a message
        {"Message", nullptr},      // the abstract base
        {"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TypeInfo* t = Msg::GetType(c.name);
        MessagePtr m = Msg::GetMessage(c.name);
        // An unresolved name must give null from both lookups, so callers can test either result.
        if (!c.routingKey) {
            EXPECT_EQ(t, nullptr);
            EXPECT_EQ(m, nullptr);
            continue;
        }
        ASSERT_NE(t, nullptr);
        // The lookup name and the routing key may differ: TestSpace.Probe_Ns is found by its full
        // name but routed as Probe_Ns, the key its listeners use.
        EXPECT_EQ(Msg::RoutingName(*t), c.routingKey);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->type, c.routingKey);
    }
}

TEST_F(MsgTest, MissingTypeOnRegistrationLogsTheFixedLine) {
    Recorder* r = MakeRecorder("r");
    Msg::AddListener(Msg::GetType("Nope"), Msg::MessageHandleDelegate(r, &Recorder::OnAny));
    EXPECT_TRUE(LogContains("MessagingSystem: AttackListener failed due to having no message type specified"));
    // Removal without a type reports the same line as registration, hence the count of two below.
    // The cast gives the null pointer a type, so that it matches the overload taking a TypeInfo.
    Msg::RemoveListener(static_cast<const TypeInfo*>(nullptr), Msg::MessageHandleDelegate(r, &Recorder::OnAny));
    int count = 0;
    for (const auto& l : logLines()) count += l.find("AttackListener failed") != std::string::npos;
    EXPECT_EQ(count, 2);
}

// Long-lived service re-registering on every new bus.
class Service final : public Behaviour {
public:
    Journal* journal = nullptr;
    void Register() {
        journal->Add("register");
        Msg::AddListener<Probe_A>(this, &Service::OnA);
    }
    void OnA(Probe_A& m) { journal->Add("A" + std::to_string(m.value)); }
};

TEST_F(MsgTest, MessagesSentWithoutABusReplayOnceAfterCustomStartOneFrameLater) {
    Object::Destroy(bus->gameObject());
    Step();
    ASSERT_EQ(Msg::Current(), nullptr);

    auto* svc = Make("svc")->AddComponent<Service>();
    svc->journal = &journal;
    // Subscribed before a new bus exists, so the service has its listener in place by the time the
    // saved message is replayed.
    Msg::CustomStart.Add(svc, &Service::Register);
    auto saved = std::make_shared<Probe_A>(7);
    // With no bus to deliver it, firing saves the message just as queueing does. Saving goes by
    // object identity, so the second call adds nothing.
    Msg::QueueMsg(saved);
    Msg::FireMsg(saved);  // the same object: kept once
    ASSERT_EQ(Msg::savedMessages.size(), 1u);

    Make("Bus2")->AddComponent<Msg>();
    Step();  // the bus's first frame: CustomStart; the replay waits one frame's time
    EXPECT_EQ(journal.Joined(), "register");
    Step();
    EXPECT_EQ(journal.Joined(), "register A7");
    EXPECT_TRUE(Msg::savedMessages.empty());
    // Further steps must not replay the message again.
    Step(3);
    EXPECT_EQ(journal.Joined(), "register A7");
}

// A live bus drops a queued message of an unknown type without a word, but a replayed one that
// finds no listener leaves a log line. Two steps are needed: one for the bus's first frame and one
// for the replay.
TEST_F(MsgTest, ReplayedMessageWithoutListenersIsLogged) {
    Object::Destroy(bus->gameObject());
    Step();
    Msg::Queue<Probe_B>();
    Make("Bus2")->AddComponent<Msg>();
    Step(2);
    EXPECT_TRUE(LogContains("Messaging System: Message (Probe_B) has no listeners"));
}

TEST_F(MsgTest, QueuedMessagesAreDeliveredWhileTheSceneUnloads) {
    // The recorder sees the message during the unload, before its own OnDestroy.
    class Watcher final : public Behaviour {
    public:
        Journal* journal = nullptr;
        void Start() override { Msg::AddListener<Probe_B>(this, &Watcher::OnB); }
        void OnB(Message&) { journal->Add(alive ? "delivered" : "late"); }
        // From here on a delivery would be journalled as late, which tells a message that arrived
        // in time from one that came after destruction.
        void OnDestroy() override { alive = false, journal->Add("destroyed"); }
        bool alive = true;
    };
    // The scene builders capture nothing, so they reach the journal through a static pointer. It
    // is set again on each run because the journal belongs to the fixture.
    static Journal* j = nullptr;
    j = &journal;
    SceneManager::SetBuildList({
        {"a", [](Scene&) {
             GameObject::Create("Bus")->AddComponent<Msg>();
             GameObject::Create("w")->AddComponent<Watcher>()->journal = j;
             return true;
         }},
        {"b", [](Scene&) { return true; }},
    });
    ASSERT_TRUE(engine->LoadSceneNow(0));
    // The watcher registers in Start, so it needs this Step before a message is queued for it.
    Step();
    Msg::Queue<Probe_B>();
    // The message is still waiting when the scene change is requested, and the next Step has to
    // deliver it before the old objects are destroyed.
    SceneManager::LoadScene(1);
    Step();
    EXPECT_EQ(journal.entries.front(), "delivered");
    EXPECT_NE(std::find(journal.entries.begin(), journal.entries.end(), "destroyed"), journal.entries.end());
    // Between the buses a message is saved, not lost.
    Msg::Queue<Probe_B>();
    // Scene b creates no bus, so the message has nowhere to go but the saved list.
    EXPECT_EQ(Msg::savedMessages.size(), 1u);
}

TEST_F(MsgTest, DeliveryListenerSeesEachDeliveredMessageWithItsFields) {
    static std::vector<std::string> seen;
    seen.clear();
    Msg::SetDeliveryListener([](const Message& m) {
        seen.push_back(std::string(m.type) + Msg::FieldsJson(m));
    });
    Recorder* r = MakeRecorder("r");
    Msg::AddListener<Probe_A>(r, &Recorder::OnA);
    Msg::AddListener<Game_GameEnded>(r, &Recorder::OnAny);
    Msg::Queue<Probe_A>(5);
    // The constructor takes level, success and reason, while the logged fields come out in
    // alphabetical order with quotes escaped. Expected strings have to follow that order.
    Msg::Queue<Game_GameEnded>(3, true, "say \"hi\"");
    Msg::Queue<Probe_B>();  // nobody listens: never delivered, never logged
    Step();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], R"(Probe_A{"value":5})");
    EXPECT_EQ(seen[1], R"(Game_GameEnded{"deathReason":"say \"hi\"","level":3,"success":true})");
}

// Get returns 0 both for a missing key and for a value stored as another type, so a caller cannot
// tell either from a stored 0. SetValues hands over the same container instead of a copy, so both
// messages then refer to one set of values.
TEST_F(MsgTest, MessageDicValuesAreTypedAndShared) {
    Game_EndGame end(false, "fallen");
    end.Add("coins", 12);
    end.Add("name", std::string("x"));
    EXPECT_EQ(end.Get<int>("coins"), 12);
    EXPECT_EQ(end.Get<std::string>("name"), "x");
    EXPECT_EQ(end.Get<int>("name"), 0);     // another type
    EXPECT_EQ(end.Get<int>("missing"), 0);  // absent
    Game_GameEnded ended;
    ended.SetValues(end.GetValues());
    EXPECT_EQ(ended.GetValues().get(), end.GetValues().get());
}

}  // namespace
}  // namespace heft::test
