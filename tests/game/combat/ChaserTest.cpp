/*
 * Checks how a chaser notices the player, follows, flees or attacks, when its knife can hurt, and
 * how the melee lesson stops time. SetUp builds the floor, the chaser and its blade; Meet adds a
 * player and lets the chaser notice them; the tests then move the player's root and step the
 * world. The player's size decides the behaviour: above RunValue the chaser flees, from StompValue
 * up to RunValue it stabs, and below that it stomps with the knife unarmed. Tests with several
 * cases rebuild the world for each one, so no case inherits a noticed player or a running pause.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationSystem.h"
#include "game/combat/Enemy_ChasePlayer.h"
#include "game/combat/Enemy_ChasePoint.h"
#include "game/combat/Enemy_Knife.h"
#include "game/combat/Enemy_MeleeEnemyTut.h"
#include "game/setpieces/PlayerUtility.h"
#include "game/utility/PosFeedbackManager.h"
#include "tests/game/combat/CombatFixture.h"

namespace heft::test {
namespace {

// A chaser standing at the origin of a 20 x 20 m floor, its knife a trigger in front.
class ChaserTest : public CombatWorld {
protected:
    void SetUp() override {
        CombatWorld::SetUp();
        engine->AddSystem<NavigationSystem>(0);
        // The box is 1 thick and centred at -0.5, so the walkable top lies at y = 0 and reaches 10
        // m from the origin each way.
        Make("Floor")->AddComponent<NavMeshSurface>()->AddBox({0, -0.5f, 0}, {20, 1, 20});
        GameObject* g = Make("Chaser");
        g->SetTag("Enemy");
        enemy = g->AddComponent<Enemy>();
        agent = g->AddComponent<NavMeshAgent>();
        GameObject* blade = Make("Knife", g->transform());
        blade->transform()->SetLocalPosition({0, 0.5f, 0.6f});
        auto* box = blade->AddComponent<BoxCollider>();
        // Centred 0.6 ahead and 0.6 long, the blade covers z from 0.3 to 0.9 in front of the
        // chaser.
        box->SetSize({0.3f, 0.3f, 0.6f});
        box->SetIsTrigger(true);
        knife = blade->AddComponent<Enemy_Knife>();
        chaser = g->AddComponent<Enemy_ChasePlayer>();
        chaser->enemy = enemy;
        chaser->agent = agent;
        chaser->knife = knife;
        chaser->ChaseRange = 5.0f;
        chaser->StabDistance = 1.0f;
        chaser->RunValue = 0.7f;
        chaser->StompValue = 0.3f;
        GameObject* pointer = Make("ChasePoint");
        pointer->AddComponent<Enemy_ChasePoint>()->ChildPoint = Make("ChildPoint", pointer->transform())->transform();
    }
    // The player at `at` with the given size, noticed by the chaser.
    void Meet(float size, Vector3 at) {
        MakePlayer(size, at);
        ballBody->SetIsKinematic(true);  // stays where the case puts it
        Steps(1);  // the first frame already looks for the player
        // A fatal assertion returns only from Meet; the calling test carries on after it.
        ASSERT_TRUE(chaser->ShouldMove());
    }

    Enemy* enemy = nullptr;
    NavMeshAgent* agent = nullptr;
    Enemy_Knife* knife = nullptr;
    Enemy_ChasePlayer* chaser = nullptr;
};

TEST_F(ChaserTest, NoticesWithinRangeOnlyAndAnnouncesIt) {
    // 6 m is outside the ChaseRange of 5, and the later move to 4.9 m is just inside it.
    MakePlayer(0.5f, {0, 0, 6});
    ballBody->SetIsKinematic(true);
    Steps(3);
    EXPECT_FALSE(chaser->ShouldMove());
    root->transform()->SetPosition({0, 0, 4.9f});
    Steps(2);
    EXPECT_TRUE(chaser->ShouldMove());
    EXPECT_EQ(probe->meleeActivated, 1);
}

TEST_F(ChaserTest, BigPlayerScaresItAwayAtExactlyRunValueItChases) {
    struct Case {
        float size;
        float speed;
        bool flees;
    };
    // The two sizes sit on either side of the comparison with RunValue: 0.71 is above 0.7 and
    // flees, while 0.7 itself still chases.
    for (const Case c : {Case{0.71f, 1.5f, true}, Case{0.7f, 2.0f, false}}) {
        SCOPED_TRACE(c.size);
        // GoogleTest has already run SetUp before the body, so each case first tears that world
        // down.
        TearDown();
        SetUp();
        Meet(c.size, {0, 0, 4});
        Steps(1);
        EXPECT_FLOAT_EQ(agent->speed, c.speed);
        // With the player at z = 4 the mirrored goal is near -4, and the chase goal stops half a
        // metre short at 3.5. The tolerances allow for the little way the chaser has already
        // walked.
        if (c.flees) EXPECT_LT(agent->destination().z, -3.0f) << "mirrored away from the player";
        else EXPECT_NEAR(agent->destination().z, 3.5f, 0.2f) << "Distance in front of the player";
    }
}

TEST_F(ChaserTest, ScaredChaserNeverAttacksEvenWhenClose) {
    // Size 0.9 is above RunValue, and 0.5 m is well within StabDistance, so only the fear keeps it
    // from attacking.
    Meet(0.9f, {0, 0, 0.5f});
    Steps(20);
    EXPECT_FLOAT_EQ(chaser->MoveCooldown(), 0.0f);
    EXPECT_FALSE(knife->CanCollide());
}

TEST_F(ChaserTest, StabArmsTheKnifeThroughThePauseStompNever) {
    struct Case {
        float size;
        bool armed;
    };
    for (const Case c : {Case{0.3f, true}, Case{0.29f, false}}) {  // exactly StompValue stabs
        SCOPED_TRACE(c.size);
        TearDown();
        SetUp();
        // About 3 m away is within ChaseRange but beyond StabDistance, so the chaser notices the
        // player without attacking yet.
        Meet(c.size, {3, 0, 0.5f});
        root->transform()->SetPosition({0.8f, 0, 0});  // within StabDistance, clear of the blade
        agent->ResetPath();  // it would walk on to where the player was and cut them
        Steps(1);
        EXPECT_FALSE(chaser->ShouldMove()) << "attacked";
        EXPECT_EQ(knife->CanCollide(), c.armed);
        // The pause ends between the two checks, which fall at roughly 1.9 s and 2.1 s after the
        // attack.
        StepSeconds(1.9f, 0.02f);
        EXPECT_EQ(knife->CanCollide(), c.armed) << "still within the pause";
        // At 8 m the player is out of reach, so no new stab can arm the knife again as the pause
        // ends.
        root->transform()->SetPosition({8, 0, 0});  // steps aside during the pause
        StepSeconds(0.2f, 0.02f);
        EXPECT_FALSE(knife->CanCollide()) << "disarmed when the pause is over";
        EXPECT_FALSE(player->isDead());
    }
}

TEST_F(ChaserTest, ArmedBladeStabsThePlayerUnarmedItDoesNot) {
    for (bool armed : {false, true}) {
        SCOPED_TRACE(armed);
        TearDown();
        SetUp();
        chaser->SetEnabled(false);  // only the blade is under test
        // Starts in front of the chaser at the blade's height of 0.5, so the flight back along z
        // passes through the blade. Only the armed flag differs between the two runs.
        MakePlayer(0.5f, {0, 0.5f, 3});
        knife->SetCanCollide(armed);
        Fly({0, 0, -4}, 40);
        Steps(2);
        EXPECT_EQ(player->isDead(), armed);
        EXPECT_EQ(probe->playerDeaths, armed ? std::vector<std::string>{"Stabbed"} : std::vector<std::string>{});
    }
}

TEST_F(ChaserTest, DeadChaserStopsAndDisarms) {
    Meet(0.5f, {3, 0, 0});
    root->transform()->SetPosition({0.8f, 0, 0});
    Steps(1);
    ASSERT_TRUE(knife->CanCollide());
    // No step follows the kick, so the chaser has to stop and disarm within this call.
    enemy->GetKicked({0, 0, -1});
    EXPECT_FALSE(chaser->IsActivated());
    EXPECT_FALSE(knife->CanCollide());
}

// Stands in for the guided size control: records its activation, finishes on demand.
class FakeFtueControl final : public PlayerUtility {
public:
    int activations = 0;
    void OnActivate(Utility_Data&) override { ++activations; }
    // Done is inherited; calling it from here lets the test choose when the lesson may let time
    // run again.
    void Finish() { Done(); }
};

TEST_F(ChaserTest, MeleeLessonStopsTimeOnceAfterTheFirstNoticeAndResumesWhenDone) {
    auto* lesson = Make("Lesson")->AddComponent<Enemy_MeleeEnemyTut>();
    // At 10 m the fixture's own chaser does not notice the player, so the only melee notices are
    // those queued below.
    MakePlayer(0.5f, {0, 0, 10});
    ballBody->SetIsKinematic(true);
    auto* control = root->AddComponent<FakeFtueControl>();
    control->player = player;
    Steps(1);
    player->Utilities.Set("PlayerUtility_FtueControl", Ref<PlayerUtility>(control));
    int feedbacks = 0;
    struct FeedbackCounter final : Behaviour {
        int* n = nullptr;
        void On(PosFeedbackManager_DoSpecificFeedBack& m) {
            if (m.feedBackType == FeedBackTypes::SmashEnemies) ++*n;
        }
    };
    auto* counter = Make("Counter")->AddComponent<FeedbackCounter>();
    counter->n = &feedbacks;
    Msg::AddListener<PosFeedbackManager_DoSpecificFeedBack>(counter, &FeedbackCounter::On);
    Msg::Queue<Enemy_Melee_Activated>();
    // A second notice in the same frame must not start the lesson twice.
    Msg::Queue<Enemy_Melee_Activated>();
    Steps(2);
    EXPECT_TRUE(lesson->IsActivated());
    // Together with the two steps before it this makes about 1.04 s, still under 1.1 s; the next
    // 0.2 s passes that mark.
    StepSeconds(1.0f, 0.02f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f) << "not before 1.1 s";
    StepSeconds(0.2f, 0.02f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(control->activations, 1);
    control->Finish();
    Steps(2);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(feedbacks, 1);
    // A late notice followed by 2 s, longer than the lesson's delay, would show a second
    // activation if one were possible.
    Msg::Queue<Enemy_Melee_Activated>();
    StepSeconds(2.0f, 0.02f);
    EXPECT_EQ(control->activations, 1) << "the lesson runs once";
}

}  // namespace
}  // namespace heft::test
