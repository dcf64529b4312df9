/*
 * Drives a character controller through small worlds and checks where it ends up, what it reports
 * and which contact events are raised. The fixture makes the ground and the player, and Walk
 * alternates one Move with one physics step, so positions follow from the number of steps at 6 cm
 * each. Grounded state and collision flags describe the latest Move. Tests that loop over cases
 * rebuild the whole fixture for each, so no obstacle or position carries over.
 */
#include "tests/engine/physics/PhysicsFixture.h"

namespace heft::test {
namespace {

// An upright capsule of radius 0.4 and height 2 standing on the ground at the origin.
class ControllerTest : public PhysicsTest {
protected:
    // The origin of the player is the capsule's centre, so at y = 1.1 with a height of 2 the feet
    // start 0.1 m above the ground and the first downward moves close the gap.
    void SetUp() override {
        PhysicsTest::SetUp();
        Ground();
        player = Make("Player");
        player->transform()->SetPosition({0, 1.1f, 0});
        cc = player->AddComponent<CharacterController>();
        cc->SetRadius(0.4f);
        cc->SetHeight(2.0f);
        cc->SetStepOffset(0.3f);
        cc->SetSlopeLimit(45.0f);
        cc->SetSkinWidth(0.02f);
    }
    // Walks along `dir` at 3 m/s with gravity for n steps of 0.02 s.
    void Walk(Vector3 dir, int n) {
        for (int i = 0; i < n; ++i) {
            // 3 m/s for 0.02 s is 0.06 m; normalizing keeps that length on diagonals. The fixed
            // 0.2 m down presses the capsule to the ground on each move and does not build up like
            // a real fall.
            cc->Move(dir.normalized() * 0.06f + Vector3{0, -0.2f, 0});
            Steps(1);
        }
    }
    // The 1.0 is half the height set in SetUp and has to change with it.
    float FeetY() const { return player->transform()->position().y - 1.0f; }
    GameObject* player = nullptr;
    CharacterController* cc = nullptr;
};

TEST_F(ControllerTest, StandsOnTheGroundAndReportsGrounded) {
    Walk({1, 0, 0}, 10);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(FeetY(), 0.02f, 0.015f) << "the capsule rests a skin width above the ground";
    EXPECT_NEAR(player->transform()->position().x, 0.6f, 0.02f);
    // No physics step follows: the grounded state changes with the Move itself.
    cc->Move({0, 1.0f, 0});
    EXPECT_FALSE(cc->isGrounded()) << "a move that touched nothing below";
}

struct StepCase {
    float height;
    bool climbs;
};

TEST_F(ControllerTest, ClimbsStepsUpToStepOffsetAndNoHigher) {
    // The heights lie on both sides of the 0.3 m step offset, with 0.28 just under it.
    const StepCase cases[] = {{0.15f, true}, {0.28f, true}, {0.4f, false}, {0.8f, false}};
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.height);
        // gtest has already run SetUp once and will run TearDown after the body, so this order
        // keeps the calls paired.
        TearDown();
        SetUp();
        StaticBox("Step", {0, c.height * 0.5f, 3.0f}, {4, c.height, 2});
        Walk({0, 0, 1}, 60);  // 3.6 m: onto the middle of the step when it can be climbed
        float z = player->transform()->position().z;
        if (c.climbs) {
            EXPECT_GT(z, 2.5f);
            EXPECT_NEAR(FeetY(), c.height + 0.02f, 0.03f);
            EXPECT_TRUE(cc->isGrounded());
        } else {
            // The face is at z = 2 and the radius 0.4, so the centre stops near 1.6.
            EXPECT_LT(z, 2.0f - 0.4f + 0.05f) << "stopped at the face";
            EXPECT_NEAR(FeetY(), 0.02f, 0.03f);
            EXPECT_NE(cc->collisionFlags() & CollisionFlags::Sides, 0);
        }
    }
}

TEST_F(ControllerTest, SlidesAlongAWall) {
    // A wall across +z at z = 2; walking diagonally keeps the x part of the motion.
    StaticBox("Wall", {0, 1.5f, 2.5f}, {20, 3, 1});
    // 80 steps of 0.06 m on the diagonal are about 3.39 m along each axis. The wall holds z near
    // 1.6, while x must keep most of its share.
    Walk({1, 0, 1}, 80);
    Vector3 p = player->transform()->position();
    EXPECT_LT(p.z, 2.0f - 0.4f + 0.01f);
    EXPECT_GT(p.z, 1.4f);
    EXPECT_GT(p.x, 2.5f) << "slid along the wall";
}

struct SlopeCase {
    float degrees;
    bool climbs;
};

TEST_F(ControllerTest, ClimbsSlopesUpToTheLimitOnly) {
    const SlopeCase cases[] = {{20.0f, true}, {35.0f, true}, {55.0f, false}, {70.0f, false}};
    for (const SlopeCase& c : cases) {
        SCOPED_TRACE(c.degrees);
        TearDown();
        SetUp();
        // A ramp rising towards +z from z = 1, 10 m long.
        float a = c.degrees * Mathf::Deg2Rad;
        GameObject* ramp = StaticBox("Ramp", {0, 0, 0}, {6, 0.2f, 10});
        ramp->transform()->SetRotation(Quaternion::Euler(-c.degrees, 0, 0));
        // Places the centre so that the low edge of the top face lies at y = 0: the half length
        // lifts it by 5 sin a, and the half thickness of 0.1 takes off 0.1 cos a. The player meets
        // no kerb at the foot.
        ramp->transform()->SetPosition({0, std::sin(a) * 5.0f - std::cos(a) * 0.1f, 1.0f + std::cos(a) * 5.0f});
        Walk({0, 0, 1}, 80);
        float climbed = FeetY();
        if (c.climbs) EXPECT_GT(climbed, 1.0f);
        else EXPECT_LT(climbed, 0.5f);
    }
}

TEST_F(ControllerTest, PassesThroughATriggerWithEnterAndExit) {
    GameObject* zone = TriggerBox("Zone", {0, 1, 2}, {4, 2, 1});
    auto* zoneLog = zone->AddComponent<ContactLog>();
    auto* playerLog = player->AddComponent<ContactLog>();
    // 4.8 m carries the capsule right through the zone, which spans z = 1.5 to 2.5, so the exit is
    // seen as well.
    Walk({0, 0, 1}, 80);
    EXPECT_GT(player->transform()->position().z, 4.0f) << "triggers do not block";
    EXPECT_EQ(zoneLog->Count("TriggerEnter:Player"), 1);
    EXPECT_EQ(zoneLog->Count("TriggerExit:Player"), 1);
    EXPECT_GT(zoneLog->Count("TriggerStay:Player"), 0);
    EXPECT_EQ(playerLog->Count("TriggerEnter:Zone"), 1);
    EXPECT_EQ(playerLog->Count("TriggerExit:Zone"), 1);
}

TEST_F(ControllerTest, HitsOnRigidBodiesReachTheBodyAndDoNotPushIt) {
    GameObject* crate = DynamicBox("Crate", {0, 0.5f, 2}, 1.0f, 5.0f);
    auto* log = crate->AddComponent<ContactLog>();
    // Lets the crate settle before it is touched.
    Steps(5);
    // 2.4 m of walking is more than the 1.1 m to contact, so the player keeps pressing on the
    // crate, yet only one enter event may come.
    Walk({0, 0, 1}, 40);
    EXPECT_EQ(log->Count("CollisionEnter:Player"), 1);
    EXPECT_LT(player->transform()->position().z, 2.0f - 0.5f - 0.4f + 0.05f);
    EXPECT_NEAR(crate->transform()->position().z, 2.0f, 0.05f) << "the controller pushes nothing by itself";
}

TEST_F(ControllerTest, TeleportAndDetectCollisionsOff) {
    player->transform()->SetPosition({5, 1.1f, 5});
    Walk({1, 0, 0}, 5);
    // Five steps add 0.3 m to the new x of 5, so the controller must walk on from the teleported
    // place.
    EXPECT_NEAR(player->transform()->position().x, 5.3f, 0.02f);
    cc->SetDetectCollisions(false);
    float y = player->transform()->position().y;
    // Straight down through the ground, which would stop it at once if collisions were still on.
    cc->Move({0, -3, 0});
    EXPECT_NEAR(player->transform()->position().y, y - 3.0f, 1e-4f) << "no collisions: moves freely";
}

}  // namespace
}  // namespace heft::test
