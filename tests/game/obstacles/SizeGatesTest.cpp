/*
 * Checks the obstacles that depend on the player's size: gates that judge it when a contact
 * arrives, and a layer switch, a pushable body and a size door that follow slider changes. Gates
 * are met by flying the ball into them, or by calling their trigger handlers directly where the
 * exact sequence matters. Slider followers are given a step to start and are then driven through
 * OnValueChanged. Where a test needs a player, it is made before the obstacle, so the slider has
 * already started when the obstacle begins to listen.
 */
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/manipulators/Manipulator.h"
#include "game/obstacles/ObstacleChangeLayerOnSizeLimit.h"
#include "game/obstacles/Obstacles_IfOverSize.h"
#include "game/obstacles/Obstacles_Pushable.h"
#include "game/obstacles/Scale_Door.h"
#include "game/obstacles/Wall.h"
#include "tests/game/obstacles/ObstacleFixture.h"

namespace heft::test {
namespace {

// A gate box 2 m ahead of the player, wired to a probe.
class GateTest : public ObstacleWorld {
protected:
    // Both events call the same probe method, and the prefix in the recorded hit tells which kind
    // of contact arrived. The box spans z = 1.5 to 2.5.
    Obstacles_IfOverSize* MakeGate(float overSize, bool trigger) {
        GameObject* g = Box("Gate", {0, 0, 2}, {3, 3, 1});
        g->GetComponent<BoxCollider>()->SetIsTrigger(trigger);
        gate = g->AddComponent<Obstacles_IfOverSize>();
        gate->OverSize = overSize;
        probe = Make("Probe")->AddComponent<GateProbe>();
        gate->OnCollision.AddEntry(probe, "Hit");
        gate->OnTrigger.AddEntry(probe, "Hit");
        return gate;
    }
    Obstacles_IfOverSize* gate = nullptr;
    GateProbe* probe = nullptr;
};

struct GateCase {
    const char* name;
    bool trigger;
    float size;
    bool pushPlayer;
    bool passes;
    int pushes;
};

// The comparison is strict: a size of 0.6 fails a gate of 0.6, while 0.61 passes. A failed solid
// contact throws the player back only with pushPlayer set; a failed trigger contact does so
// regardless of the flag.
TEST_F(GateTest, ContactsPassAboveTheSizeAndFailuresPushByContactKind) {
    const GateCase cases[] = {
        {"solid above", false, 0.61f, false, true, 0},
        {"solid equal, no push flag", false, 0.6f, false, false, 0},
        {"solid equal, push flag", false, 0.6f, true, false, 1},
        {"solid below, push flag", false, 0.2f, true, false, 1},
        {"trigger above", true, 0.61f, false, true, 0},
        {"trigger equal pushes without the flag", true, 0.6f, false, false, 1},
        {"trigger below", true, 0.1f, true, false, 1},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        MakePlayer(c.size);
        MakeGate(0.6f, c.trigger)->pushPlayer = c.pushPlayer;
        Fly({0, 0, 4}, 30);  // reaches the gate after about 0.25 s and stays against (or in) it
        if (c.passes) {
            // The assertion stops the test before hits[0] would be read from an empty list.
            ASSERT_FALSE(probe->hits.empty());
            EXPECT_EQ(probe->hits[0], c.trigger ? "collider:Body" : "contact:Body");
            EXPECT_EQ(probe->hits.size(), 1u) << "without OnStay only the first contact counts";
        } else {
            EXPECT_TRUE(probe->hits.empty());
        }
        EXPECT_EQ(Pushes(), c.pushes);
    }
}

TEST_F(GateTest, ContinuingContactsPassWithOnStayButNeverPush) {
    for (bool trigger : {false, true}) {
        SCOPED_TRACE(trigger ? "trigger" : "solid");
        TearDown();
        SetUp();
        // A size equal to the gate's limit fails, so the contact starts out refused.
        MakePlayer(0.6f);
        MakeGate(0.6f, trigger);
        gate->OnStay = true;
        gate->pushPlayer = true;
        // At 4 m/s for 0.6 s the ball's centre travels at most 2.4 m, so in the trigger case it is
        // still inside the box, which ends at 2.5.
        Fly({0, 0, 4}, 30);
        EXPECT_EQ(Pushes(), 1) << "only the first, failed contact pushes";
        EXPECT_TRUE(probe->hits.empty());
        slider->CurrentValue = 0.9f;  // grows while touching
        for (int i = 0; i < 5; ++i) {
            // The velocity is set again on each step because the solid gate takes it away, and
            // without pressure the contact might end. In the trigger case zero keeps the ball
            // inside.
            ballBody->SetVelocity({0, 0, trigger ? 0.0f : 2.0f});  // leans on the solid gate
            Steps(1);
        }
        EXPECT_FALSE(probe->hits.empty()) << "a continuing contact passes once the body is big enough";
        EXPECT_EQ(Pushes(), 1);
    }
}

TEST_F(GateTest, OneTimeGateClosesAfterItsFirstPass) {
    MakePlayer(0.9f);
    MakeGate(0.5f, true);
    gate->OneTime = true;
    gate->OnStay = true;
    Collider& body = *ball->GetComponent<Collider>();
    // All three calls would pass on size alone (0.9 against 0.5), so a single hit shows that the
    // first pass closed the gate for both enter and stay.
    gate->OnTriggerEnter(body);
    gate->OnTriggerStay(body);
    gate->OnTriggerEnter(body);
    EXPECT_EQ(probe->hits.size(), 1u);
    EXPECT_TRUE(gate->isDone());
    // At 0.1 an open trigger gate would push the player back.
    slider->CurrentValue = 0.1f;
    gate->OnTriggerEnter(body);
    EXPECT_EQ(Pushes(), 0) << "a closed gate ignores even failing contacts";
}

TEST_F(GateTest, ObjectsNotTaggedPlayerAreIgnored) {
    // The player is too small for the gate on purpose: if the crate were taken for the player, the
    // failed check would show up as a push.
    MakePlayer(0.1f);
    MakeGate(0.5f, true);
    GameObject* crate = DynamicBox("Crate", {0, 0, 2});
    gate->OnTriggerEnter(*crate->GetComponent<Collider>());
    EXPECT_TRUE(probe->hits.empty());
    EXPECT_EQ(Pushes(), 0);
}

// Shared by two tests that treat the limit itself differently: at 0.5 the layer switch expects
// false, the pushable body true.
struct SizeSwitchCase {
    float value;
    bool aboveOrAtLimit;  // layer: above; pushable: dynamic
};

TEST_F(ObstacleWorld, LayerSwitchPutsTheLimitItselfBelowAndWaitsForTheFirstChange) {
    MakePlayer(0.9f);
    GameObject* g = Box("Bars", {0, 0, 5}, {1, 1, 1});
    g->SetLayer(3);
    auto* s = g->AddComponent<ObstacleChangeLayerOnSizeLimit>();
    s->Limit = 0.5f;
    s->belowLimitLayer = 10;
    s->aboveLimitLayer = 11;
    // Lets the switch start and begin listening. The slider had its first step in MakePlayer, so
    // no opening value reaches the switch and layer 3 stays.
    Step();
    EXPECT_EQ(g->layer(), 3) << "the designer's layer until the slider moves";
    const SizeSwitchCase cases[] = {{0.3f, false}, {0.5f, false}, {0.51f, true}, {0.0f, false}, {1.0f, true}};
    for (const SizeSwitchCase& c : cases) {
        SCOPED_TRACE(c.value);
        // Reports a change directly, as no on-screen slider is made here. With a limit of 0.5, a
        // value of 0.5 gives layer 10 and 0.51 gives layer 11.
        slider->OnValueChanged(c.value);
        EXPECT_EQ(g->layer(), c.aboveOrAtLimit ? 11 : 10);
    }
}

// Here the limit belongs to the upper side: 0.5 leaves the crate dynamic and 0.49 makes it
// kinematic.
TEST_F(ObstacleWorld, PushableBodyIsKinematicOnlyBelowMinSize) {
    MakePlayer(0.9f);
    GameObject* crate = DynamicBox("Crate", {0, 0, 5});
    auto* p = crate->AddComponent<Obstacles_Pushable>();
    p->MinSize = 0.5f;
    p->ChangeIsKinematic = true;
    Step();
    Rigidbody* rb = crate->GetComponent<Rigidbody>();
    EXPECT_EQ(p->rigidbody(), rb);
    EXPECT_FALSE(rb->isKinematic()) << "nothing set before the first change";
    const SizeSwitchCase cases[] = {{0.2f, false}, {0.5f, true}, {0.49f, false}, {0.8f, true}};
    for (const SizeSwitchCase& c : cases) {
        SCOPED_TRACE(c.value);
        slider->OnValueChanged(c.value);
        EXPECT_EQ(rb->isKinematic(), !c.aboveOrAtLimit);
    }
}

// With no player in the level the switch logs an error naming its object and leaves the layer at
// its default.
TEST_F(ObstacleWorld, SwitchesWithoutAPlayerReportTheLevelErrorAndStayPut) {
    GameObject* g = Box("Bars", {0, 0, 5}, {1, 1, 1});
    g->AddComponent<ObstacleChangeLayerOnSizeLimit>();
    Step();
    EXPECT_TRUE(LogContains("ObstacleChangeLayerOnSizeLimit on 'Bars': no player slider"));
    EXPECT_EQ(g->layer(), 0);
}

// A size door: its wall (a solid box with a door sequence) and two texts.
class ScaleDoorTest : public ObstacleWorld {
protected:
    // The trigger zone spans z = 1.5 to 2.5 and the wall stands behind it at z = 4.
    // OpenOnCollision is off, so that touching the wall cannot open it and only the size door can.
    void MakeDoor(float target) {
        GameObject* w = Box("Door", {0, 0, 4}, {3, 3, 0.5f});
        wall = w->AddComponent<Wall>();
        wall->OpenOnCollision = false;
        wall->myCollider = w->GetComponent<Collider>();
        wall->DoorsOpen = w->AddComponent<Manipulator>();
        GameObject* zone = Box("Zone", {0, 0, 2}, {3, 3, 1});
        zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
        door = zone->AddComponent<Scale_Door>();
        door->wall = wall;
        door->TargetScale = target;
        door->TargetScaleText = Make("Target")->AddComponent<Text>();
        door->CurrentScaleText = Make("Current")->AddComponent<Text>();
    }
    Wall* wall = nullptr;
    Scale_Door* door = nullptr;
};

TEST_F(ScaleDoorTest, OpensOnlyForSizesWithinOneHundredthOfTheTarget) {
    struct Case {
        float value;
        bool opens;
    };
    // The accepted values lie 0.005 from the target and the nearest refused one 0.015, which keeps
    // the cases clear of rounding at exactly 0.01.
    const Case cases[] = {{0.5f, true}, {0.495f, true}, {0.505f, true}, {0.485f, false}, {0.52f, false}, {0.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        TearDown();
        SetUp();
        MakePlayer(0.2f);
        MakeDoor(0.5f);
        Step();
        // Called in place of flying into the zone. The player's size of 0.2 is far from the
        // target, so activation alone must leave the wall shut.
        door->ActivateScale();
        EXPECT_FALSE(wall->IsOpen());
        slider->OnValueChanged(c.value);
        EXPECT_EQ(wall->IsOpen(), c.opens);
        EXPECT_EQ(wall->myCollider->isTrigger(), c.opens) << "an open door lets the player through";
        EXPECT_EQ(door->IsWatching(), !c.opens);
        EXPECT_TRUE(wall->DoorsOpen->IsPlaying() == c.opens);
    }
}

TEST_F(ScaleDoorTest, EnteringAtTheTargetOpensAtOnceAndLaterChangesAreIgnored) {
    MakePlayer(0.5f);
    MakeDoor(0.5f);
    Step();
    slider->OnValueChanged(0.9f);
    EXPECT_FALSE(door->IsWatching()) << "the slider is ignored before the player enters";
    EXPECT_EQ(door->CurrentScaleText->text(), "");
    // Puts the size back without telling the listeners, so the door can learn of it only by
    // reading the slider on entry.
    slider->CurrentValue = 0.5f;
    // The ball's front meets the zone after 1 m, about 13 steps at 4 m/s; the rest of the flight
    // ends inside it.
    Fly({0, 0, 4}, 20);
    EXPECT_TRUE(wall->IsOpen());
    EXPECT_EQ(door->TargetScaleText->text(), "50");
    EXPECT_EQ(door->CurrentScaleText->text(), "50");
    slider->OnValueChanged(0.2f);
    EXPECT_EQ(door->CurrentScaleText->text(), "50") << "an opened door stops reacting";
    EXPECT_FLOAT_EQ(door->currentScale(), 0.5f);
}

// Needs no world, as the formatter is static and writes into the caller's buffer. It prints no
// percent sign and no trailing zeros: 0.255 becomes 25.5, while 0.5 becomes 50 and not 50.0.
TEST(ScaleDoorText, PrintsSizesAsPlainPercentNumbers) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {{0.5f, "50"}, {0.7f, "70"}, {0.255f, "25.5"}, {1.0f, "100"}, {0.0f, "0"}, {0.123f, "12.3"}};
    for (const Case& c : cases) {
        char buf[32];
        Scale_Door::FormatPercent(c.value, buf);
        EXPECT_STREQ(buf, c.text) << c.value;
    }
}

}  // namespace
}  // namespace heft::test
