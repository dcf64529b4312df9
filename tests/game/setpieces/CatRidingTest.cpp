// Riding the cat: mounting at the ends of the size range, rides that start and end one
// delayed-call pass after the zone, and one ride per level.
#include <gtest/gtest.h>

#include "game/player/PlayerMovement.h"
#include "game/setpieces/PetRider.h"
#include "game/setpieces/PlayerUtility_CatRiding.h"
#include "tests/game/setpieces/SetPieceFixture.h"

namespace heft::test {
namespace {

// Each test starts with the game running and two cats that accept sizes from 0 to 0.4. Both are
// built before the first step, so they and the player's riding utility have had a frame before
// play begins.
class CatRidingTest : public SetPieceWorld {
protected:
    void SetUp() override {
        SetPieceWorld::SetUp();
        utility = PlayerWith<PlayerUtility_CatRiding>();
        first = MakeCat("Cat", {0, 0, 4});
        second = MakeCat("Cat2", {0, 0, 30});
        Steps(1);
        StartGame();
    }
    // The saddle hangs under the turning node, so it swings round with the cat, whereas the
    // dismount object has no parent and stays where it is when the cat walks off.
    PetRider* MakeCat(const std::string& name, Vector3 at) {
        GameObject* g = Make(name);
        g->transform()->SetPosition(at);
        PetRider* r = g->AddComponent<PetRider>();
        r->petData.cat = g->transform();
        GameObject* mover = Make(name + "Mover", g->transform());
        mover->transform()->SetLocalPosition({});
        r->petData.catMovementTransform = mover->transform();
        r->petData.catController = mover->AddComponent<CharacterController>();
        r->petData.catController->SetCenter({0, 0.6f, 0});
        r->petData.catRotatingTransform = Point(name + "Turn", at, g->transform());
        r->petData.catGravityTransform = Point(name + "Gravity", at, g->transform());
        r->petData.walkSpeed = 6.0f;
        r->playerFollowPoint = Point(name + "Saddle", at + Vector3(0, 1.2f, 0), r->petData.catRotatingTransform.Get());
        r->enterCollider = Make(name + "Mount", g->transform());
        r->exitCollider = Make(name + "Dismount");
        r->minSize = 0.0f;
        r->maxSize = 0.4f;
        return r;
    }
    // Calls the trigger handler directly, so no physical contact is needed and distance plays no
    // part. The same call serves for both zones: it mounts a waiting cat and dismounts one being
    // ridden. The size set here stays on the slider afterwards.
    void Touch(PetRider* r, float size) {
        slider->CurrentValue = size;
        r->TriggerEnterEvent(PlayerCollider());
    }

    PlayerUtility_CatRiding* utility = nullptr;
    PetRider* first = nullptr;
    PetRider* second = nullptr;
};

TEST_F(CatRidingTest, APlayerAtEitherEndOfTheSizeRangeMountsOneOutsideItDoesNot) {
    struct Case {
        float size;
        // The order matters because both cases share one world: the refused 0.41 must come first,
        // as a player already mounted at 0.4 would still be riding when it was checked.
        bool rides;
    } cases[] = {{0.41f, false}, {0.4f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        Touch(first, c.size);
        Step(1, 0.02f);
        EXPECT_EQ(state() == &movement->playerMovement_cat, c.rides);
    }
    // minSize 0 on the second cat: a body at exactly 0 would mount it too, but the
    // player rides the first one already.
    EXPECT_TRUE(first->exitCollider->activeSelf());
}

TEST_F(CatRidingTest, MountingAndDismountingHappenInTheNextPassOfDelayedCalls) {
    Touch(first, 0.0f);  // exactly minSize
    // The touch has only queued the mount, so the state is unchanged until a step runs the delayed
    // call.
    EXPECT_EQ(state(), &movement->normalImprovedMovement);
    Step(1, 0.02f);
    ASSERT_EQ(state(), &movement->playerMovement_cat);
    EXPECT_TRUE(utility->started());
    EXPECT_EQ(movement->playerMovement_cat.petData.cat.Get(), first->transform());
    EXPECT_EQ(movement->playerMovement_cat.playerFollowPoint.Get(), first->playerFollowPoint.Get());
    Step(3, 0.02f);
    // The rider sits on the saddle.
    EXPECT_NEAR(Vector3::Distance(feet(), first->playerFollowPoint->position()), 0.0f, 1e-3f);

    Touch(first, 0.2f);  // the dismount zone
    // The cat is marked done within the touch itself, while the player's state waits for the next
    // step.
    EXPECT_TRUE(first->done());
    EXPECT_EQ(state(), &movement->playerMovement_cat);
    Step(1, 0.02f);
    EXPECT_EQ(state(), &movement->normalImprovedMovement);
    EXPECT_FALSE(first->exitCollider->activeSelf());
}

TEST_F(CatRidingTest, ABodyOutsideTheRangeNeitherMountsNorDismounts) {
    Touch(first, 0.2f);
    Step(1, 0.02f);
    Touch(first, 0.9f);
    // Two steps leave a wrongly queued dismount time to run before the checks.
    Step(2, 0.02f);
    EXPECT_FALSE(first->done());
    EXPECT_EQ(state(), &movement->playerMovement_cat);
}

TEST_F(CatRidingTest, ASecondPetGivesNoRide) {
    // The first two touches mount and dismount the first cat, which uses up the ride.
    Touch(first, 0.2f);
    Step(1, 0.02f);
    Touch(first, 0.2f);
    Step(1, 0.02f);
    ASSERT_EQ(state(), &movement->normalImprovedMovement);
    Touch(second, 0.2f);
    Step(2, 0.02f);
    EXPECT_EQ(state(), &movement->normalImprovedMovement);
    EXPECT_TRUE(utility->done());
    // The refused touch must not replace the remembered cat, so the utility still points to the
    // first one.
    EXPECT_EQ(utility->petRider(), first);
}

}  // namespace
}  // namespace heft::test
