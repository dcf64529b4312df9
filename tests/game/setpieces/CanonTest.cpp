// The cannon: coins along its arc, the arc's shape, one start per cannon, and the ride
// from the jump in to the landing.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Scene.h"
#include "game/manipulators/Manipulator.h"
#include "game/player/PlayerMovement.h"
#include "game/setpieces/Canon.h"
#include "game/setpieces/PlayerUtility_Canon.h"
#include "tests/game/setpieces/SetPieceFixture.h"

namespace heft::test {
namespace {

// The cannons of a test share one coin template, and the coins laid are found by the name of its
// copies, so coins of different cannons can't be told apart. A test that builds several cannons
// has to clear the scene between them.
class CanonTest : public SetPieceWorld {
protected:
    void SetUp() override {
        SetPieceWorld::SetUp();
        utility = PlayerWith<PlayerUtility_Canon>();
        coin = Make("CoinTemplate");
        coin->SetActive(false);
    }
    // Builds a cannon at z 6 with the fields these tests need. The holder and the enter point hang
    // under the cannon, while the three arc points stand free in the scene. The caller must step
    // once before looking for coins.
    Canon* MakeCanon(int coins, bool spawn = true) {
        GameObject* g = Make("Canon");
        g->transform()->SetPosition({0, 0, 6});
        Canon* c = g->AddComponent<Canon>();
        c->playerHolder = Point("Holder", {0, 1.5f, 6}, g->transform());
        c->midEnterPos = Point("MidEnter", {0, 3, 4}, g->transform());
        c->startPos = Point("Start", {0, 2, 7});
        // Its x and z lie far off the line from Start to End, so an arc that took more than the
        // height from this point would show in the shape test.
        c->midAirPos = Point("MidAir", {9, 12, -40});
        c->endPos = Point("End", {2, 0, 27});
        c->canonAdjuster = Make("Aim")->AddComponent<Manipulator>();
        c->interactEffect = Make("Hint", g->transform());
        c->shootEffect = Make("Smoke", g->transform());
        // The shot and arrival effects begin switched off, so finding them active later proves
        // that the shot or the landing turned them on.
        c->shootEffect->SetActive(false);
        c->arrivalEffect = Make("Puff");
        c->arrivalEffect->SetActive(false);
        c->spawnCoins = spawn;
        c->numberOfCoins = coins;
        c->coinPrefab = coin;
        return c;
    }
    // The closing step lets the destroyed copies go before the next cannon lays its own.
    void ClearCoins() {
        for (const auto& go : engine->activeScene()->objects())
            if (go->name() == "CoinTemplate(Clone)") Object::Destroy(go.get());
        Step(1);
    }
    // Positions come back in scene order, and the coin test compares them by index, so it relies
    // on coins being made from the start of the arc onwards.
    std::vector<Vector3> Coins() const {
        std::vector<Vector3> at;
        for (const auto& go : engine->activeScene()->objects())
            if (go->name() == "CoinTemplate(Clone)") at.push_back(go->transform()->position());
        return at;
    }

    PlayerUtility_Canon* utility = nullptr;
    GameObject* coin = nullptr;
};

TEST_F(CanonTest, CoinsLieOnTheFirstPartOfTheArcEvenlyInItsParameter) {
    // Asking for n coins lays n - 1, and none for 0 or 1.
    struct Case {
        int n;
        size_t coins;
    } cases[] = {{5, 4}, {1, 0}, {0, 0}, {2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        ClearCoins();
        Canon* canon = MakeCanon(c.n);
        Step(1);
        const std::vector<Vector3> at = Coins();
        ASSERT_EQ(at.size(), c.coins);
        for (size_t i = 0; i < at.size(); ++i) {
            // The divisor is n + 2, so 5 requested coins sit at 1/7, 2/7, 3/7 and 4/7 of the arc's
            // parameter, and 2 requested leave a single coin at 1/4.
            const Vector3 want = canon->moveLerp.GetValue(static_cast<float>(i + 1) / static_cast<float>(c.n + 2));
            EXPECT_NEAR(Vector3::Distance(at[i], want), 0.0f, 1e-4f) << i;
        }
        Object::Destroy(canon->gameObject());
    }
    // A cannon that does not spawn coins lays none.
    ClearCoins();
    MakeCanon(5, false);
    Step(1);
    EXPECT_TRUE(Coins().empty());
}

TEST_F(CanonTest, TheArcRisesToTheHeightOfMidAirHalfwayBetweenStartAndEnd) {
    Canon* c = MakeCanon(0, false);
    Step(1);
    c->SetLerpValues();
    EXPECT_EQ(c->moveLerp.From, Vector3(0, 2, 7));
    // x and z are the midpoints of Start and End, (0 + 2) / 2 = 1 and (7 + 27) / 2 = 17; the
    // height 12 is MidAir's own.
    EXPECT_EQ(c->moveLerp.Middle, Vector3(1, 12, 17));
    EXPECT_EQ(c->moveLerp.To, Vector3(2, 0, 27));
}

TEST_F(CanonTest, TouchingTwiceStartsTheCannonOnce) {
    Canon* c = MakeCanon(0, false);
    Steps(1);
    StartGame();
    // Both touches arrive before the next step, so the second must be refused by what the first
    // one set at once; a second start would add another checkpoint.
    c->TriggerRelay(PlayerCollider());
    c->TriggerRelay(PlayerCollider());
    Step(1);
    EXPECT_TRUE(c->triggered());
    EXPECT_FALSE(c->interactEffect->activeSelf());
    EXPECT_EQ(checkpoints, std::vector<std::string>{"Cannon_Started"});
    EXPECT_EQ(state(), &movement->noneMovement);
}

TEST_F(CanonTest, TheShotCarriesTheSeatedPlayerAlongTheArcToTheLandingAndRunningOn) {
    Canon* c = MakeCanon(0, false);
    Steps(1);
    StartGame();
    c->TriggerRelay(PlayerCollider());
    StepSeconds(1.2f);  // the jump in (0.9 s) is over
    EXPECT_FALSE(utility->activated());
    EXPECT_EQ(root->transform()->parent(), c->playerHolder.Get());
    EXPECT_EQ(movement->MovementTransform->parent(), c->playerHolder.Get());
    EXPECT_NEAR(Vector3::Distance(feet(), {0, 1.5f, 6}), 0.0f, 1e-3f);
    EXPECT_TRUE(c->canonAdjuster->IsPlaying());

    c->Shoot(1);  // only the event's 0 fires
    Step(1);
    EXPECT_FALSE(c->activated());
    c->Shoot(0);
    EXPECT_TRUE(c->activated());
    EXPECT_TRUE(c->shootEffect->activeSelf());
    // The seat leaves the cannon for the flight and takes the player along, who is still its
    // child.
    EXPECT_EQ(c->playerHolder->parent(), nullptr);
    StepSeconds(0.3f);
    // In flight the character rides with the seat, above the ground and on its way.
    EXPECT_GT(feet().y, 2.0f);
    // 2 and 7 are the height and z of Start, so both checks fail if the seat is still waiting in
    // the cannon at (0, 1.5, 6).
    EXPECT_GT(feet().z, 7.0f);
    EXPECT_EQ(state(), &movement->noneMovement);
    StepSeconds(1.0f);  // the arc's default timer lasts 1 s
    EXPECT_FALSE(c->activated());
    EXPECT_TRUE(c->arrivalEffect->activeSelf());
    EXPECT_EQ(root->transform()->parent(), nullptr);
    EXPECT_EQ(movement->MovementTransform->parent(), nullptr);
    EXPECT_EQ(state(), &movement->normalImprovedMovement);
    EXPECT_NEAR(feet().z, 27.0f, 0.3f);
    EXPECT_EQ(checkpoints, (std::vector<std::string>{"Cannon_Started", "Cannon_ShootPlayer", "Cannon_Landed"}));
}

TEST_F(CanonTest, TheRunnerLandsUprightWhateverTheSeatWasAimedAt) {
    Canon* c = MakeCanon(0, false);
    Steps(1);
    StartGame();
    c->TriggerRelay(PlayerCollider());
    StepSeconds(1.2f);
    // The cannon pitches its barrel (and the seat with it) up and turns it a little.
    c->playerHolder->SetEulerAngles({-30.0f, 20.0f, 0.0f});
    c->Shoot(0);
    StepSeconds(1.3f);
    ASSERT_EQ(state(), &movement->normalImprovedMovement);
    Transform* turned[] = {root->transform(), movement->MovementTransform.Get(), movement->rotationTransform.Get()};
    for (Transform* t : turned) {
        if (!t) continue;
        SCOPED_TRACE(t->gameObject()->name());
        // The y of the turned up vector is the cosine of the tilt: a leftover pitch of 30 degrees
        // would give about 0.866, well outside the tolerance.
        const Vector3 up = t->rotation() * Vector3{0, 1, 0};
        EXPECT_NEAR(up.y, 1.0f, 1e-3f) << "still tilted after the landing";
    }
    const Vector3 ahead = root->transform()->rotation() * Vector3{0, 0, 1};
    // Only the pitch may be dropped. With the 20 degree turn kept and the body level, x is sin 20,
    // about 0.342; a leftover pitch would shrink it to about 0.296.
    EXPECT_NEAR(ahead.x, std::sin(20.0f * 3.14159265f / 180.0f), 1e-3f) << "the heading is kept";
}

}  // namespace
}  // namespace heft::test
