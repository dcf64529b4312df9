// Knock-over props, bowling, the piano, the rat and fans, each against a minimal player in
// a headless world without gravity: the size range with both ends included, chains that
// start only from knocked objects, the bowling ball that small players cannot move, the
// strike asked for once, the key that does not sound twice running, the rat that wakes at
// the fourth noise and the light gravity left behind by a fan.
#include <string>
#include <vector>

#include <memory>
#include <set>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/spline/BezierSpline.h"
#include "engine/spline/SplineCursor.h"
#include "engine/spline/SplineTypes.h"
#include "game/core/Configs.h"
#include "game/interactables/BowlingPinManager.h"
#include "game/interactables/Fan.h"
#include "game/interactables/HitFeedback.h"
#include "game/interactables/IKickable.h"
#include "game/interactables/Interactable_BowlingBall.h"
#include "game/interactables/Interactable_GiantDomino.h"
#include "game/interactables/Interactable_Neutral_BowlingPin.h"
#include "game/interactables/Interactable_Pillar.h"
#include "game/interactables/InteractablesTypes.h"
#include "game/interactables/Piano.h"
#include "game/interactables/Piano_Key.h"
#include "game/interactables/Props_Ball.h"
#include "game/interactables/Props_Frame.h"
#include "game/interactables/Props_Goal.h"
#include "game/interactables/Rat.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerTypes.h"
#include "game/player/Player_Gravity.h"
#include "game/utility/Noice_Msg.h"
#include "game/utility/PosFeedbackManager.h"
#include "tests/game/obstacles/ObstacleFixture.h"

namespace heft::test {
namespace {

// Counts the calls a designer list makes.
class CallCounter final : public Behaviour {
public:
    // Count is registered by name, so that it can be called through reflection as well as from a
    // lambda.
    static void Reflect(TypeBuilder<CallCounter>& t) { t.Base<Behaviour>().Method("Count", &CallCounter::Count); }
    int calls = 0;
    void Count() { ++calls; }
};

// Stands in for an enemy: takes kicks.
class KickTarget final : public Behaviour, public IKickable {
public:
    int kicks = 0;
    // The collider is ignored; the tests only need to know how often a kick arrived.
    void Kicked(Collider&) override { ++kicks; }
};

// Adds the interactables' types, resets and builders to the obstacle world. Many tests loop over
// cases and call TearDown and SetUp themselves, so SetUp must leave nothing over from the case
// before.
class InteractablesWorld : public ObstacleWorld {
protected:
    void SetUp() override {
        ObstacleWorld::SetUp();
        RegisterSplineTypes(TypeRegistry::Instance());
        RegisterInteractablesTypes(TypeRegistry::Instance());
        TypeRegistry::Instance().Add<CallCounter>("CallCounter");
        // The last pressed key and the picture pile are static and outlive a world. Without these
        // resets a case would start with a key or pictures from the one before.
        Piano_Key::lastPressed = nullptr;
        Props_Frame::globalSprites.clear();
        journal.Clear();
    }

    // A 0.6 x 2 x 0.3 domino standing kinematic with a trigger collider, and a solid
    // blocker child when asked.
    template <class T = Interactable_GiantDomino>
    T* Domino(const std::string& name, Vector3 at, float minSize, float maxSize, bool blocker = false) {
        // Builds any type that has the domino's fields, so the bowling ball and the pins use it
        // too. The body starts kinematic and the collider a trigger: the object stands still and
        // notices contacts without pushing back until it is knocked.
        GameObject* g = Box(name, at, {0.6f, 2.0f, 0.3f});
        auto* c = g->GetComponent<BoxCollider>();
        c->SetIsTrigger(true);
        auto* b = g->AddComponent<Rigidbody>();
        b->SetIsKinematic(true);
        b->SetUseGravity(false);
        T* d = g->AddComponent<T>();
        d->body = b;
        d->col = c;
        d->minSize = minSize;
        d->maxSize = maxSize;
        d->extraForce = 50.0f;
        if (blocker) {
            // The blocker is wider and deeper than the domino (0.8 x 0.5 against 0.6 x 0.3), so a
            // player of the wrong size hits it before the domino.
            GameObject* bl = Box(name + "Blocker", at, {0.8f, 2.0f, 0.5f}, g->transform());
            d->playerBlocker = bl->GetComponent<BoxCollider>();
        }
        return d;
    }
    // Counts the strike requests that reached a recorder named "praise". A test has to create that
    // recorder and add it as a listener, or the count stays 0. The entry holds only the message
    // type, so any specific feedback counts as a strike here.
    int Strikes() const {
        int n = 0;
        for (const auto& e : journal.entries)
            if (e == "praise:PosFeedbackManager_DoSpecificFeedBack") ++n;
        return n;
    }
};

struct SizeCase {
    float size;
    bool knocks;
};

// The band is 0.3 to 0.7 with both ends included, and the cases sit on the ends and 0.01 outside
// them.
TEST_F(InteractablesWorld, APlayerKnocksADominoFromMinSizeToMaxSizeAndMeetsTheBlockerOutside) {
    const SizeCase cases[] = {{0.29f, false}, {0.3f, true}, {0.5f, true}, {0.7f, true}, {0.71f, false}};
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.size);
        // Each case gets a fresh world, so vibrations and knocked dominoes from one size cannot
        // show up in the next.
        TearDown();
        SetUp();
        MakePlayer(c.size, {0, 0.5f, -2});
        auto* d = Domino("Domino", {0, 0.5f, 1}, 0.3f, 0.7f, true);
        Steps(1);
        EXPECT_EQ(d->playerBlocker->enabled(), !c.knocks) << "blocker solid only for the wrong size";
        // Forty steps of 0.02 s at speed 6 cover 4.8 units, well past the domino 3 units ahead, so
        // a missing knock is not just a short flight.
        Fly({0, 0, 6}, 40);
        // A knock changes three things together: the domino counts as triggered, its body becomes
        // dynamic so it can fall, and its collider turns solid so it can hit the next object.
        EXPECT_EQ(d->IsTriggered(), c.knocks);
        EXPECT_EQ(d->body->isKinematic(), !c.knocks);
        EXPECT_EQ(d->col->isTrigger(), !c.knocks);
        EXPECT_EQ(!vibrations.empty(), c.knocks) << "40 ms per knock";
        if (c.knocks) {
            EXPECT_EQ(vibrations[0], 40);
            EXPECT_GT(d->body->velocity().z, 0.0f) << "pushed away from the player";
        } else {
            EXPECT_LT(ball->transform()->position().z, 0.6f) << "the blocker stopped the player";
        }
    }
}

TEST_F(InteractablesWorld, TheBlockerFollowsTheSliderBothWays) {
    // The player stands far from the domino, so only slider changes can switch the blocker.
    MakePlayer(0.5f, {0, 0.5f, -5});
    auto* d = Domino("Domino", {0, 0.5f, 1}, 0.3f, 0.7f, true);
    Steps(1);
    // The sizes go above the band, onto both of its ends, below it and back inside, so the blocker
    // has to open and close from either side.
    const std::pair<float, bool> steps[] = {{0.9f, true}, {0.7f, false}, {0.3f, false}, {0.1f, true}, {0.5f, false}};
    for (const auto& [size, solid] : steps) {
        // No step follows the event, so the domino updates its size and blocker inside the
        // slider's callback.
        slider->OnSliderChanged.Invoke(size);
        EXPECT_EQ(d->playerBlocker->enabled(), solid) << size;
        EXPECT_FLOAT_EQ(d->PlayerSize(), size);
    }
}

// One row says what hits the target. The knocked field is read only when interactable is true.
struct ChainCase {
    const char* name;
    bool interactable;  // the hitter carries an InteractableBase
    bool knocked;       // ... and it is already down
    bool falls;
};

TEST_F(InteractablesWorld, OnlyAKnockedObjectTipsTheNextOneOverWhereverThePlayerIs) {
    const ChainCase cases[] = {{"knocked domino", true, true, true},
                               {"standing domino", true, false, false},
                               {"plain crate", false, false, false}};
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        MakePlayer(0.5f, {30, 0.5f, 30});  // far away, and of a size that could knock it
        auto* target = Domino("Target", {0, 0.5f, 1}, 0, 1);
        GameObject* hitter = DynamicBox("Hitter", {0, 0.5f, -1});
        // The plain crate gets no interactable component, so a moving body alone must not tip the
        // target.
        if (c.interactable) {
            auto* h = hitter->AddComponent<Interactable_GiantDomino>();
            // The hitter is knocked through a direct call before it touches anything, which makes
            // it a valid link in the chain.
            if (c.knocked) h->OnInteract(hitter->transform()->position());
        }
        Steps(1);
        // At speed 4 for 0.8 s the hitter can travel 3.2 units, enough to reach the target 2 units
        // away in every case.
        hitter->GetComponent<Rigidbody>()->SetVelocity({0, 0, 4});
        Steps(40);
        EXPECT_EQ(target->IsTriggered(), c.falls);
        EXPECT_EQ(target->body->isKinematic(), !c.falls);
    }
}

// The first knock comes from a direct call and is counted as one. The player then flies into the
// fallen domino: with OnlyOnce the count stays at 1, without it the contact adds more.
TEST_F(InteractablesWorld, OnlyOnceIgnoresContactsAfterTheKnock) {
    for (bool onlyOnce : {false, true}) {
        SCOPED_TRACE(onlyOnce);
        TearDown();
        SetUp();
        MakePlayer(0.5f, {0, 0.5f, -2});
        auto* d = Domino("Domino", {0, 0.5f, 1}, 0, 1);
        d->OnlyOnce = onlyOnce;
        auto* counter = Make("Counter")->AddComponent<CallCounter>();
        // The listener is added before the first knock so that this knock is included in the
        // count.
        d->OnInteracted.AddListener([counter] { counter->Count(); });
        d->OnInteract({0, 0.5f, 0});
        Steps(1);
        Fly({0, 0, 6}, 40);
        EXPECT_EQ(counter->calls > 1, !onlyOnce) << "the player's contact knocks it again";
        if (onlyOnce) {
            EXPECT_EQ(counter->calls, 1);
        }
    }
}

TEST_F(InteractablesWorld, AKnockedDominoKicksTheEnemiesItsKillZoneTouches) {
    MakePlayer(0.5f, {30, 0.5f, 30});
    auto* d = Domino("Domino", {0, 0.5f, 1}, 0, 1);
    GameObject* enemy = Box("Enemy", {0, 0.5f, 3}, {0.5f, 1, 0.5f});
    auto* kick = enemy->AddComponent<KickTarget>();
    Collider* enemyCol = enemy->GetComponent<BoxCollider>();
    // The kill zone's contact is played by calling EnemyKiller directly. The same enemy is passed
    // before and after the knock, so the domino's state is the only difference.
    d->EnemyKiller(enemyCol);
    EXPECT_EQ(kick->kicks, 0) << "a standing domino kills nothing";
    d->OnInteract({0, 0.5f, 0});
    d->EnemyKiller(enemyCol);
    // The rock cannot be kicked and must be passed over without effect. Of the three calls only
    // the second one on the enemy counts.
    d->EnemyKiller(Box("Rock", {2, 0, 0}, {1, 1, 1})->GetComponent<BoxCollider>());
    EXPECT_EQ(kick->kicks, 1);
}

struct BallCase {
    float size;
    bool moves;
};

// The lower limit of 0.6 is included: 0.59 leaves the ball where it is and 0.6 moves it.
TEST_F(InteractablesWorld, TheBowlingBallIgnoresSmallPlayersAndIsPushedAllAlongByBigOnes) {
    const BallCase cases[] = {{0.4f, false}, {0.59f, false}, {0.6f, true}, {0.9f, true}};
    for (const BallCase& c : cases) {
        SCOPED_TRACE(c.size);
        TearDown();
        SetUp();
        MakePlayer(c.size, {0, 0.5f, -1.5f});
        auto* bb = Domino<Interactable_BowlingBall>("BowlingBall", {0, 0.5f, 0}, 0.6f, 1.0f);
        bb->col->SetIsTrigger(false);  // the ball is solid: a small player bumps into it
        // A heavy ball with less force than the domino default of 50, so one contact gives it only
        // a small push.
        bb->body->SetMass(20.0f);
        bb->extraForce = 20.0f;
        auto* counter = Make("Counter")->AddComponent<CallCounter>();
        bb->interacted.AddListener([counter] { counter->Count(); });
        Steps(1);
        for (int i = 0; i < 40; ++i) {  // the player keeps walking into it
            // The speed is set again before every step because the contact with the ball slows the
            // player down. Forty steps of 0.03 units would carry an unhindered player 1.2 units,
            // enough to reach the ball from 1.5 units away.
            ballBody->SetVelocity({0, 0, 1.5f});
            Steps(1);
        }
        EXPECT_EQ(bb->IsTriggered(), c.moves);
        EXPECT_EQ(bb->body->isKinematic(), !c.moves);
        if (c.moves) {
            EXPECT_GT(counter->calls, 5) << "pushed every step of the contact, not once";
            EXPECT_GT(bb->transform()->position().z, 0.05f);
        } else {
            EXPECT_EQ(counter->calls, 0);
            // The position can be compared with exactly zero because the body stayed kinematic and
            // was never pushed.
            EXPECT_FLOAT_EQ(bb->transform()->position().z, 0.0f);
        }
    }
}

TEST_F(InteractablesWorld, TheBowlingBallKicksEnemiesAndCountsThemAsPins) {
    auto* manager = Make("Alley")->AddComponent<BowlingPinManager>();
    GameObject* enemy = Box("Enemy", {0, 0.5f, 3}, {0.5f, 1, 0.5f});
    auto* kick = enemy->AddComponent<KickTarget>();
    // The enemy is the only entry in the pin list, so hitting it empties the list and must bring a
    // strike.
    manager->pins = {Ref<GameObject>(enemy)};
    auto* praise = MakeRecorder("praise");
    Steps(1);
    Msg::AddListener<PosFeedbackManager_DoSpecificFeedBack>(praise, &Recorder::OnAny);
    auto* bb = Domino<Interactable_BowlingBall>("BowlingBall", {0, 0.5f, 0}, 0.6f, 1.0f);
    bb->EnemyKiller(Box("Rock", {2, 0, 0}, {1, 1, 1})->GetComponent<BoxCollider>());
    // The ball has not been knocked here and still kicks, unlike the domino, which must be down
    // first. The rock before it is neither kicked nor counted.
    bb->EnemyKiller(enemy->GetComponent<BoxCollider>());
    // The pin hit and the praise that follows from it travel as messages, so the world has to step
    // before the results are read.
    Steps(2);
    EXPECT_EQ(kick->kicks, 1);
    EXPECT_TRUE(manager->pins.empty());
    EXPECT_EQ(Strikes(), 1);
}

struct StrikeCase {
    const char* hits;  // p = pin 1, q = pin 2, x = an object not in the list
    int strikes;
    size_t standing;
};

// A hit pin leaves the list, and only the hit that empties the list asks for the strike. In "ppq"
// the second p finds nothing to remove and q takes the last pin, which gives one strike. In "pqqp"
// the list is empty after the second hit, so the last two add nothing.
TEST_F(InteractablesWorld, TheLastStandingPinAsksForTheStrikeOnce) {
    const StrikeCase cases[] = {{"pq", 1, 0}, {"ppq", 1, 0}, {"pqqp", 1, 0}, {"pqpq", 1, 0},
                                {"px", 0, 1}, {"x", 0, 2},   {"", 0, 2}};
    for (const StrikeCase& c : cases) {
        SCOPED_TRACE(c.hits);
        TearDown();
        SetUp();
        auto* manager = Make("Alley")->AddComponent<BowlingPinManager>();
        auto* strikeCount = Make("Counter")->AddComponent<CallCounter>();
        manager->OnStrike.AddListener([strikeCount] { strikeCount->Count(); });
        GameObject* p = Make("Pin1");
        GameObject* q = Make("Pin2");
        GameObject* x = Make("Stranger");
        manager->pins = {Ref<GameObject>(p), Ref<GameObject>(q)};
        auto* praise = MakeRecorder("praise");
        Steps(1);
        Msg::AddListener<PosFeedbackManager_DoSpecificFeedBack>(praise, &Recorder::OnAny);
        for (const char* h = c.hits; *h; ++h) {
            // One hit is queued per step, so the manager handles them in the order of the string.
            // A letter other than p or q sends the stranger, which is in no list.
            Msg::Queue<BowlingPinManager_PinHit_Msg>(*h == 'p' ? p : *h == 'q' ? q : x);
            Steps(1);
        }
        // One more step lets the praise caused by the last hit reach the recorder.
        Steps(1);
        EXPECT_EQ(Strikes(), c.strikes);
        EXPECT_EQ(strikeCount->calls, c.strikes);
        // The pins still standing are exactly those left in the list.
        EXPECT_EQ(manager->pins.size(), c.standing);
    }
}

// The player is far away and the test queues no hits itself, so both reports must come from the
// pins. The second pin can fall only through the first one.
TEST_F(InteractablesWorld, KnockedPinsReportThemselvesAndFellEachOther) {
    MakePlayer(0.5f, {30, 0.5f, 30});
    auto* manager = Make("Alley")->AddComponent<BowlingPinManager>();
    auto* front = Domino<Interactable_Neutral_BowlingPin>("FrontPin", {0, 0.5f, 0}, 0, 1);
    // The pins are 0.3 deep with centres 0.8 apart, so they do not touch at first, but a pin 2
    // units tall reaches the next one as it falls.
    auto* back = Domino<Interactable_Neutral_BowlingPin>("BackPin", {0, 0.5f, 0.8f}, 0, 1);
    manager->pins = {Ref<GameObject>(front->gameObject()), Ref<GameObject>(back->gameObject())};
    auto* praise = MakeRecorder("praise");
    Steps(1);
    Msg::AddListener<PosFeedbackManager_DoSpecificFeedBack>(praise, &Recorder::OnAny);
    // The push goes away from the given point, so a point at z = -1 sends the front pin towards
    // the back pin at z = 0.8.
    front->OnInteract({0, 0.5f, -1});  // the ball, from behind
    Steps(40);
    EXPECT_TRUE(back->IsTriggered()) << "the front pin tipped the back one";
    EXPECT_TRUE(manager->pins.empty());
    EXPECT_EQ(Strikes(), 1);
}

class PianoTest : public InteractablesWorld {
protected:
    // Builds two keys and a block that opens after three notes. The keys turn by 4 degrees over
    // 0.1 s, which is five steps of 0.02 s.
    void MakePiano() {
        piano = Make("Piano")->AddComponent<Piano>();
        block = Make("Block");
        piano->Block = block;
        piano->TimeToRemoveBlock = 3;
        for (const char* name : {"A", "B"}) {
            auto* k = Make(name)->AddComponent<Piano_Key>();
            k->piano = piano;
            k->PressedRotation = {4, 0, 0};
            k->lerper.Timer.duration = 0.1f;
            // keys[0] is A and keys[1] is B; Tap uses the same mapping.
            keys[name[0] == 'A' ? 0 : 1] = k;
        }
        Steps(1);
    }
    // Steps on the key, waits for its note, steps off and waits for it to come up.
    void Tap(char key) {
        Piano_Key* k = keys[key == 'A' ? 0 : 1];
        k->Press();
        // Ten steps are 0.2 s, twice the time a press takes, so the note has sounded before the
        // key is let go.
        Steps(10);
        k->UnPress();
        Steps(10);
    }
    Piano* piano = nullptr;
    GameObject* block = nullptr;
    Piano_Key* keys[2] = {};
};

struct KeyCase {
    const char* taps;
    int notes;
};

// Only the key that sounded last is silent. In "ABBA" A sounds, B sounds, the second B is skipped
// and A sounds again, which makes three notes and removes the block. In "AAA" only the first tap
// counts and the block stays.
TEST_F(PianoTest, TheSameKeyDoesNotSoundAgainUntilAnotherWasPressed) {
    const KeyCase cases[] = {{"A", 1}, {"AA", 1}, {"AAA", 1}, {"AB", 2}, {"ABA", 3}, {"ABB", 2}, {"ABBA", 3}};
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.taps);
        TearDown();
        SetUp();
        MakePiano();
        for (const char* t = c.taps; *t; ++t) Tap(*t);
        EXPECT_EQ(piano->notesPlayed(), c.notes);
        EXPECT_EQ(block->activeSelf(), c.notes < 3) << "the third note opens the way";
        for (Piano_Key* k : keys) {
            EXPECT_FALSE(k->isPressed());
            // A silent tap still moves the key, so the keys must come back up in every case.
            EXPECT_NEAR(k->transform()->localEulerAngles().x, 0.0f, 1e-3f) << "every key back up";
        }
    }
}

TEST_F(PianoTest, AReleaseDuringThePressWaitsForTheNoteThenComesUp) {
    MakePiano();
    Piano_Key* a = keys[0];
    a->Press();
    // Two steps are 0.04 s of the 0.1 s press, so the key is let go while it is still on its way
    // down.
    Steps(2);
    a->UnPress();
    // The release is remembered and not carried out yet. Neither the note nor the upward move may
    // come before the press is complete.
    EXPECT_TRUE(a->isPressed()) << "still going down";
    EXPECT_EQ(piano->notesPlayed(), 0);
    // Twenty steps are 0.4 s, enough for the rest of the press, the note and the way back up.
    Steps(20);
    EXPECT_EQ(piano->notesPlayed(), 1);
    EXPECT_FALSE(a->isPressed());
    EXPECT_FALSE(a->isMoving());
    EXPECT_NEAR(a->transform()->localEulerAngles().x, 0.0f, 1e-3f);
}

struct NoiseCase {
    int noises;
    bool runs;
};

// Three noises are the most the rat sleeps through. The case with six shows that noises after the
// waking one do not stop or restart the run.
TEST_F(InteractablesWorld, TheRatSleepsThroughThreeNoisesAndRunsOnTheFourth) {
    const NoiseCase cases[] = {{0, false}, {3, false}, {4, true}, {6, true}};
    for (const NoiseCase& c : cases) {
        SCOPED_TRACE(c.noises);
        TearDown();
        SetUp();
        GameObject* route = Make("Route");
        auto* spline = route->AddComponent<BezierSpline>();
        // A new spline may hold points of its own; clearing it makes the route exactly the 1 m
        // between the two points added next.
        spline->ClearPoints();
        spline->AddPoint({0, 0, 0});
        spline->AddPoint({0, 0, 1});
        auto* cursor = route->AddComponent<SplineCursor>();
        cursor->spline = spline;
        // The cursor advances by itself but has speed 0, so it stays at the start until the rat
        // sets its speed.
        cursor->autoAdvance = true;
        cursor->speed = 0.0f;
        GameObject* pathPoint = Make("PathPoint");
        // The cursor carries the path point along the route. The rat moves only by becoming a
        // child of that point when it starts to run.
        cursor->followers = {Ref<Transform>(pathPoint->transform())};
        auto* rat = Make("Rat")->AddComponent<Rat>();
        rat->path = cursor;
        rat->PathPoint = pathPoint->transform();
        rat->transform()->SetLocalEulerAngles({0, 90, 0});
        Steps(1);
        for (int i = 0; i < c.noises; ++i) {
            Msg::Queue<Noice_Msg>();
            // Each noise gets its own step, so they are counted as separate noises.
            Steps(1);
        }
        EXPECT_EQ(rat->isRunning(), c.runs);
        EXPECT_EQ(rat->transform()->parent() == pathPoint->transform(), c.runs);
        EXPECT_FLOAT_EQ(cursor->speed, c.runs ? Rat::RunSpeed : 0.0f);
        Steps(60);  // 1.2 s: the 1 m route takes a third of a second
        EXPECT_EQ(rat->gameObject()->activeSelf(), !c.runs) << "gone at the end of its route";
        if (!c.runs) {
            // The noise count is checked only for a rat that stayed asleep.
            EXPECT_EQ(rat->noises(), c.noises);
        }
    }
}

// The fan sets gravity to 0 inside and to its own constant on the way out; it does not restore the
// value from before. Code that needs the run's default gravity after a fan has to set it itself.
TEST_F(InteractablesWorld, LeavingAFanLeavesGravityTenNotTheRunsDefault) {
    MakePlayer(0.2f, {0, 0, -5});
    auto* movement = root->AddComponent<PlayerMovement>();
    player->movement = movement;
    movement->player = player;
    const float defaultGravity = movement->normalImprovedMovement.Gravity;
    // If the two values were equal, the last gravity check could not tell the fan's constant from
    // the default, so the test stops here.
    ASSERT_NE(defaultGravity, Fan::GravityAfterFan);
    GameObject* sensor = Make("Gravity");
    sensor->SetTag("PlayerGravity");
    sensor->transform()->SetPosition({0, 0, -5});
    sensor->AddComponent<SphereCollider>()->SetIsTrigger(true);
    auto* sensorBody = sensor->AddComponent<Rigidbody>();
    // The sensor is kinematic and is moved by setting its position. The player's own body stays
    // where it is, so only the sensor's contact drives the fan.
    sensorBody->SetIsKinematic(true);
    auto* g = sensor->AddComponent<Player_Gravity>();
    g->player = player;
    // The fan fills y from 0 to 2 and z from -1 to 1. The sensor's stops at z = -5 and z = 5 are
    // clearly outside, and (0, 1, 0) is its centre.
    GameObject* fanObj = Box("Fan", {0, 1, 0}, {2, 2, 2});
    fanObj->GetComponent<BoxCollider>()->SetIsTrigger(true);
    fanObj->AddComponent<Fan>();
    Steps(2);
    EXPECT_EQ(movement->normalImprovedMovement.Gravity, defaultGravity);
    sensor->transform()->SetPosition({0, 1, 0});
    // After each move the world steps so that the trigger can notice the sensor entering or
    // leaving.
    Steps(2);
    EXPECT_EQ(movement->normalImprovedMovement.Gravity, 0.0f) << "floating inside";
    EXPECT_TRUE(movement->normalImprovedMovement.moveDirectionDamp);
    sensor->transform()->SetPosition({0, 1, 5});
    Steps(2);
    EXPECT_EQ(movement->normalImprovedMovement.Gravity, Fan::GravityAfterFan);
    // The damped move direction belongs to floating and must end with it, even though the gravity
    // does not return to its default.
    EXPECT_FALSE(movement->normalImprovedMovement.moveDirectionDamp);
}


struct PillarCase {
    const char* name;
    float size;
    Vector3 heading;  // the runner's facing; the pillar stands straight ahead (+z)
    bool falls;
};

// The fall needs a size of at least 0.6 and a heading within 60 degrees of the direction to the
// pillar. The heading (0.766, 0, 0.643) holds the sine and cosine of 50 degrees, so it passes,
// while the one at 70 degrees does not.
TEST_F(InteractablesWorld, APillarFallsOnlyForTheRightSizeRunningAtItAndBreaksNearTheGround) {
    const PillarCase cases[] = {{"at it", 0.8f, {0, 0, 1}, true},
                                {"at it, too small", 0.4f, {0, 0, 1}, false},
                                {"50 degrees off", 0.8f, {0.766f, 0, 0.643f}, true},
                                {"70 degrees off", 0.8f, {0.94f, 0, 0.342f}, false},
                                {"away from it", 0.8f, {0, 0, -1}, false}};
    for (const PillarCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        MakePlayer(c.size, {0, 0, -2});
        root->transform()->SetRotation(Quaternion::LookRotation(c.heading));
        GameObject* g = Box("Pillar", {0, 1.5f, 0}, {0.8f, 3, 0.8f});
        auto* b = g->AddComponent<Rigidbody>();
        b->SetIsKinematic(true);
        auto* p = g->AddComponent<Interactable_Pillar>();
        p->body = b;
        p->col = g->GetComponent<BoxCollider>();
        p->minSize = 0.6f;
        p->minAngle = 60.0f;
        // The pivot is a child of the pillar and is the transform that fallLerp is meant to turn,
        // from 0 to 85 degrees.
        p->pivot = Make("Pivot", g->transform())->transform();
        p->fallLerp.SetValues({0, 0, 0}, {85, 0, 0});
        // The fall takes 0.5 s, or 25 steps, so the 40 steps below cover the fall and the break.
        p->fallLerp.Timer.duration = 0.5f;
        GameObject* pieces = Make("Pieces", g->transform());
        pieces->SetActive(false);
        p->BreakableParent = pieces;
        Steps(1);
        // The contact is a direct call with the runner's position, so only size and heading decide
        // and nothing depends on physics.
        p->OnInteract(root->transform()->position());
        EXPECT_EQ(p->isFalling(), c.falls);
        EXPECT_EQ(p->col->isTrigger(), c.falls) << "a falling pillar lets the runner through";
        Steps(40);
        EXPECT_EQ(p->isBroken(), c.falls);
        EXPECT_EQ(g->activeSelf(), !c.falls) << "gone once broken";
        // The pieces start switched off and are turned on only when the pillar breaks.
        EXPECT_EQ(pieces->activeSelf(), c.falls);
        // A pillar that falls vibrates once over its whole fall, and a refused contact gives no
        // vibration.
        EXPECT_EQ(vibrations.size(), c.falls ? 1u : 0u);
    }
}

TEST_F(InteractablesWorld, FramesShowDifferentPicturesUntilThePileRunsOutThenRefill) {
    std::vector<std::unique_ptr<Texture>> owned;
    std::vector<Texture*> pictures;
    for (int i = 0; i < 3; ++i) {
        owned.push_back(Texture::Create(1, 1));
        pictures.push_back(owned.back().get());
    }
    Material base;
    std::vector<Props_Frame*> frames;
    for (int i = 0; i < 4; ++i) {
        GameObject* g = Make("Frame" + std::to_string(i));
        auto* rend = g->AddComponent<MeshRenderer>();
        // Both slots share one material, so a frame that painted the shared material would change
        // every frame at once.
        rend->SetSharedMaterials({&base, &base});
        auto* f = g->AddComponent<Props_Frame>();
        f->rend = rend;
        f->matIndex = 1;
        // Every frame has the same list, but the pictures are drawn from one static pile that all
        // frames share.
        f->sprites = pictures;
        frames.push_back(f);
    }
    // The frames pick their pictures during this step. The checks rely on the first three frames
    // picking before the fourth.
    Steps(1);
    std::set<Texture*> firstThree;
    // The set drops duplicates, so a size of 3 means three different pictures.
    for (int i = 0; i < 3; ++i) firstThree.insert(frames[size_t(i)]->shown());
    EXPECT_EQ(firstThree.size(), 3u) << "no picture twice while the pile lasts";
    EXPECT_NE(frames[3]->shown(), nullptr) << "the empty pile was refilled";
    // The fourth frame found the pile empty, refilled it with three pictures and took one, which
    // leaves two.
    EXPECT_EQ(Props_Frame::globalSprites.size(), 2u);
    for (Props_Frame* f : frames) {
        // The picture sits on the frame's own material in slot 1, the slot named by matIndex.
        EXPECT_EQ(f->rend->materials()[1]->GetTexture("_BaseMap"), f->shown());
        EXPECT_EQ(base.GetTexture("_BaseMap"), nullptr) << "the shared material stays as it is";
    }
}

TEST_F(InteractablesWorld, HitFeedbackBuzzesAtMostOncePerGap) {
    // The hits fall at 0, 0.02, 0.04, 0.06 and 0.08 s. With a gap of 0.03 the ones at 0, 0.04 and
    // 0.08 buzz, which is three. A gap of 0 lets all five through, and a gap of 1 s only the
    // first.
    const std::pair<float, size_t> cases[] = {{0.0f, 5u}, {0.03f, 3u}, {1.0f, 1u}};
    for (const auto& [gap, buzzes] : cases) {
        SCOPED_TRACE(gap);
        TearDown();
        SetUp();
        auto* f = Make("Feedback")->AddComponent<HitFeedback>();
        f->minGap = gap;
        f->vibrateMilliseconds = 15;
        for (int i = 0; i < 5; ++i) {  // five hits 0.02 s apart
            f->Play();
            Steps(1);
        }
        EXPECT_EQ(vibrations.size(), buzzes);
    }
}


TEST_F(InteractablesWorld, TheBallScoresOnceAndRespawnsStillOnItsPoint) {
    GameObject* ballObj = Make("Football");
    ballObj->transform()->SetPosition({0, 0.5f, -3});
    ballObj->AddComponent<SphereCollider>()->SetRadius(0.3f);
    auto* body = ballObj->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    // This local ball is the football and hides the fixture's member of the same name, which is
    // the player's ball.
    auto* ball = ballObj->AddComponent<Props_Ball>();
    ball->myBody = body;
    GameObject* point = Make("BallPoint");
    point->transform()->SetPosition({0, 0.5f, -5});
    GameObject* goalObj = Box("Goal", {0, 0.5f, 0}, {3, 2, 1});
    goalObj->GetComponent<BoxCollider>()->SetIsTrigger(true);
    auto* goal = goalObj->AddComponent<Props_Goal>();
    goal->Ball = ball;
    goal->BallPoint = point->transform();
    auto* praise = MakeRecorder("praise");
    Steps(1);
    Msg::AddListener<PosFeedbackManager_DoSpecificFeedBack>(praise, &Recorder::OnAny);
    body->SetVelocity({0, 0, 6});
    // Thirty steps at speed 6 cover 3.6 units. The goal's near face is 2.5 units from the ball's
    // centre, so the ball surely enters.
    Steps(30);
    EXPECT_EQ(goal->goals(), 1);
    EXPECT_FALSE(ballObj->activeSelf()) << "the ball leaves the pitch";
    // The journal must hold exactly one entry, so a second praise during the same shot would fail
    // here.
    EXPECT_EQ(journal.entries.size(), 1u) << "one Goal praise";
    // Respawn is called directly, so the test does not depend on when the game would call it.
    goal->Respawn();
    Steps(1);
    EXPECT_TRUE(ballObj->activeSelf());
    EXPECT_NEAR((ballObj->transform()->position() - Vector3(0, 0.5f, -5)).magnitude(), 0.0f, 1e-3f);
    // The shot's speed of 6 must not survive the time the ball was switched off, or it would roll
    // away from its point at once.
    EXPECT_NEAR(body->velocity().magnitude(), 0.0f, 1e-4f);
}


// The same keys are pressed in both builds. There is no player in this world, so the pillar's size
// and heading rules play no part and the key alone decides.
TEST_F(InteractablesWorld, DevelopmentKeysDropPillarsAndWakeRatsOnlyInDevelopmentBuilds) {
    for (bool debugBuild : {false, true}) {
        SCOPED_TRACE(debugBuild);
        TearDown();
        SetUp();
        Make("Configs")->AddComponent<Configs>()->debugBuild = debugBuild;
        GameObject* g = Box("Pillar", {0, 1.5f, 0}, {0.8f, 3, 0.8f});
        auto* p = g->AddComponent<Interactable_Pillar>();
        p->col = g->GetComponent<BoxCollider>();
        // A fall of 5 s outlasts the few steps below, so the pillar is still falling when it is
        // checked.
        p->fallLerp.Timer.duration = 5.0f;
        auto* rat = Make("Rat")->AddComponent<Rat>();
        Steps(1);
        input->InjectKeyDown(KeyCode::Space);
        // The key stays down for one step so that a frame sees the press before it is released.
        Steps(1);
        input->InjectKeyUp(KeyCode::Space);
        // Four rounds, because the rat sleeps through three noises and wakes on the fourth.
        for (int i = 0; i < 4; ++i) {
            // The shortcut is Shift, Control and R together. The two modifiers are never released;
            // only R goes up, with a step after it, so every round counts as a new press.
            input->InjectKeyDown(KeyCode::LeftShift);
            input->InjectKeyDown(KeyCode::LeftControl);
            input->InjectKeyDown(KeyCode::R);
            Steps(1);
            input->InjectKeyUp(KeyCode::R);
            Steps(1);
        }
        EXPECT_EQ(p->isFalling(), debugBuild) << "space drops the pillar";
        // The rat has no path or path point here and must still report that it is running.
        EXPECT_EQ(rat->isRunning(), debugBuild) << "four shortcut noises wake the rat";
    }
}

}  // namespace
}  // namespace heft::test
