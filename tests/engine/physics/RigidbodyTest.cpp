/*
 * Checks rigid bodies and their colliders by stepping a small world and reading back positions,
 * velocities and log lines. A test builds its objects through the fixture, steps the world,
 * changes something through the Rigidbody or the Transform and steps again before it looks at the
 * result. Changes take effect in a step, so results are read only after stepping. Most expected
 * heights follow from shapes resting on a ground whose top is at y = 0.
 */
#include "engine/physics/MeshCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace heft::test {
namespace {

TEST_F(PhysicsTest, BoxFallsOntoGroundAndRests) {
    for (bool mesh : {false, true}) {
        SCOPED_TRACE(mesh ? "mesh ground" : "box ground");
        // The framework runs SetUp once per test, not once per loop turn, so the world is rebuilt
        // by hand here. Without this the mesh ground would be added to the world that still holds
        // the box ground and the first box.
        TearDown();
        SetUp();
        if (mesh) MeshGround();
        else Ground();
        GameObject* box = DynamicBox("Box", {0.3f, 5, 0.3f});
        StepSeconds(2.0f, 0.02f);
        // The box has an edge of 1, so at rest its centre is half of that above the ground.
        EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.02f);
        EXPECT_NEAR(box->transform()->position().x, 0.3f, 0.01f);
        EXPECT_LT(box->GetComponent<Rigidbody>()->velocity().magnitude(), 0.05f);
        EXPECT_LT(Quaternion::Angle(box->transform()->rotation(), Quaternion::identity()), 1.0f);
    }
}

TEST_F(PhysicsTest, MeshColliderDropsBadTrianglesWithAnError) {
    GameObject* g = Make("Broken");
    auto* mesh = g->AddComponent<MeshCollider>();
    // Seven indices make two whole triangles and one left over, which is dropped. Of the two, (0,
    // 1, 7) names vertex 7 where only 0 to 2 exist, so just (0, 1, 2) remains. triangles() holds
    // indices, hence a size of 3 and not 1.
    mesh->SetMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 2, 0, 1, 7, 2});
    EXPECT_EQ(mesh->triangles().size(), 3u);
    EXPECT_TRUE(LogContains("Broken: MeshCollider: triangles: 7 indices is not a multiple of 3"));
    EXPECT_TRUE(LogContains("Broken: MeshCollider: triangles: 1 triangles index past the 3 vertices"));
    // The step runs the world with what is left of the mesh.
    Steps(1);
}

// Force and Acceleration act over the step: 10 * 0.02 = 0.2, which Force also divides by the mass,
// giving 0.1 for mass 2. Impulse is divided by the mass but not spread over time, 10 / 2 = 5, and
// VelocityChange adds the 10 as it is.
struct ForceCase {
    ForceMode mode;
    float speedMass1, speedMass2;  // after one step of 0.02 s under a push of 10 along x
};

TEST_F(PhysicsTest, ForceModesScaleWithMassAsDocumented) {
    const ForceCase cases[] = {
        {ForceMode::Force, 0.2f, 0.1f},
        {ForceMode::Acceleration, 0.2f, 0.2f},
        {ForceMode::Impulse, 10.0f, 5.0f},
        {ForceMode::VelocityChange, 10.0f, 10.0f},
    };
    for (const ForceCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        GameObject* a = DynamicBox("A", {0, 10, 0}, 1.0f, 1.0f);
        GameObject* b = DynamicBox("B", {5, 10, 0}, 1.0f, 2.0f);
        Steps(1);  // bodies exist in the world
        for (GameObject* g : {a, b}) {
            auto* rb = g->GetComponent<Rigidbody>();
            rb->SetUseGravity(false);
            // The step above ran with gravity on, so the bodies are already falling; this brings
            // them back to rest before the push.
            rb->SetVelocity({});
            rb->AddForce({10, 0, 0}, c.mode);
        }
        Steps(1);
        EXPECT_NEAR(a->GetComponent<Rigidbody>()->velocity().x, c.speedMass1, 1e-3f);
        EXPECT_NEAR(b->GetComponent<Rigidbody>()->velocity().x, c.speedMass2, 1e-3f);
        Object::Destroy(a);
        Object::Destroy(b);
        // Lets the destroyed pair leave the world before the next case puts new boxes at the same
        // places.
        Steps(1);
    }
}

TEST_F(PhysicsTest, ExplosionPushesPiecesAwayAndUpWithFalloff) {
    Ground();
    // Pieces at rest on the ground, at growing distances east, north and west of the centre.
    struct Piece {
        Vector3 at;
        GameObject* go;
    };
    // The first three are ordered by distance, 1, 2 and 3 m, which the falloff check below relies
    // on. The last, at 6 m, is beyond the blast radius of 5.
    std::vector<Piece> pieces = {{{1, 0.25f, 0}, nullptr}, {{0, 0.25f, 2}, nullptr}, {{-3, 0.25f, 0}, nullptr},
                                 {{6, 0.25f, 0}, nullptr}};
    for (Piece& p : pieces) p.go = DynamicBox("Piece", p.at, 0.5f, 1.0f);
    Steps(5);
    const Vector3 centre{0, 0.25f, 0};
    for (Piece& p : pieces) p.go->GetComponent<Rigidbody>()->AddExplosionForce(20.0f, centre, 5.0f, 1.0f, ForceMode::Impulse);
    Steps(1);
    // Larger than any speed here, so the nearest piece passes and each later one is compared with
    // the piece before it.
    float previous = 1e9f;
    for (size_t i = 0; i < 3; ++i) {
        Vector3 v = pieces[i].go->GetComponent<Rigidbody>()->velocity();
        // The direction comes from the starting place, not from where the piece is after the
        // blast.
        Vector3 away = (pieces[i].at - centre).normalized();
        EXPECT_GT(Vector3::Dot(v, away), 0.5f) << i;
        EXPECT_GT(v.y, 0.5f) << "upwards modifier lifts piece " << i;
        EXPECT_LT(v.magnitude(), previous) << "farther pieces get less";
        previous = v.magnitude();
    }
    EXPECT_LT(pieces[3].go->GetComponent<Rigidbody>()->velocity().magnitude(), 0.05f) << "outside the radius";
}

TEST_F(PhysicsTest, KinematicBodyFollowsItsTransformAndPushesDynamicOnes) {
    Ground();
    GameObject* pusher = DynamicBox("Pusher", {-3, 0.5f, 0}, 1.0f);
    auto* rb = pusher->GetComponent<Rigidbody>();
    rb->SetIsKinematic(true);
    GameObject* box = DynamicBox("Box", {0, 0.5f, 0}, 1.0f);
    Steps(10);
    // 100 moves of 0.04 m carry the pusher 4 m, from x = -3 to 1. Both boxes have an edge of 1, so
    // they touch once the pusher's centre reaches -1, about halfway through.
    for (int i = 0; i < 100; ++i) {
        rb->MovePosition(rb->position() + Vector3{0.04f, 0, 0});
        Steps(1);
    }
    EXPECT_NEAR(pusher->transform()->position().x, 1.0f, 0.05f);
    EXPECT_NEAR(pusher->transform()->position().y, 0.5f, 0.01f) << "kinematic bodies ignore gravity";
    // The pusher's front face ends at 1.5, so a box whose centre is beyond that cannot have been
    // passed through.
    EXPECT_GT(box->transform()->position().x, 1.5f) << "the box was pushed ahead";
}

TEST_F(PhysicsTest, SwitchingKinematicAtRunTimeFreezesAndReleasesTheBody) {
    Ground();
    GameObject* box = DynamicBox("Box", {0, 5, 0});
    auto* rb = box->GetComponent<Rigidbody>();
    Steps(10);
    rb->SetIsKinematic(true);
    // Taken in mid-fall, so the body still has downward speed when it turns kinematic; the next 20
    // steps must not carry it on.
    float y = box->transform()->position().y;
    Steps(20);
    EXPECT_NEAR(box->transform()->position().y, y, 1e-4f);
    rb->SetIsKinematic(false);
    StepSeconds(2.0f, 0.02f);
    EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsTest, TeleportingATransformMovesItsBody) {
    Ground();
    GameObject* box = DynamicBox("Box", {0, 0.5f, 0});
    Steps(20);
    // Written to the transform, not the body. The next step has to take the new place over into
    // the body instead of writing the body's old place back.
    box->transform()->SetPosition({10, 3, 0});
    Steps(1);
    EXPECT_NEAR(box->transform()->position().x, 10.0f, 1e-3f);
    // One step of falling from y = 3 costs only millimetres, so 2.9 leaves ample room.
    EXPECT_GT(box->transform()->position().y, 2.9f);
}

TEST_F(PhysicsTest, ConstraintsFreezeAxes) {
    GameObject* box = DynamicBox("Box", {0, 5, 0});
    auto* rb = box->GetComponent<Rigidbody>();
    // Gravity stays on, so the unchanged height below shows that the frozen axis holds against it,
    // while x stays free to move.
    rb->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    Steps(1);
    rb->AddForce({5, 0, 0}, ForceMode::VelocityChange);
    rb->AddTorque({0, 0, 10}, ForceMode::VelocityChange);
    Steps(10);
    EXPECT_NEAR(box->transform()->position().y, 5.0f, 1e-4f);
    // 5 m/s over 10 steps of 0.02 s is about 1 m; half of that is enough to show x is not frozen.
    EXPECT_GT(box->transform()->position().x, 0.5f);
    EXPECT_LT(Quaternion::Angle(box->transform()->rotation(), Quaternion::identity()), 0.01f);
}

TEST_F(PhysicsTest, SeveralCollidersUnderOneBodyFormOneCompound) {
    Ground();
    // A dumbbell: a body with two child spheres; its centre of mass lies between them.
    GameObject* root = Make("Dumbbell");
    root->transform()->SetPosition({0, 3, 0});
    for (float x : {-1.0f, 1.0f}) {
        GameObject* end = Make("End", root->transform());
        end->transform()->SetLocalPosition({x, 0, 0});
        end->AddComponent<SphereCollider>()->SetRadius(0.5f);
    }
    // Added after the child colliders, so the body has to pick up colliders that already exist
    // below it.
    auto* rb = root->AddComponent<Rigidbody>();
    StepSeconds(2.0f, 0.02f);
    EXPECT_NEAR(rb->worldCenterOfMass().y, 0.5f, 0.03f);
    EXPECT_NEAR(root->transform()->position().y, 0.5f, 0.03f);
    for (Transform* end : root->transform()->children()) EXPECT_EQ(end->GetComponent<SphereCollider>()->attachedRigidbody(), rb);
}

TEST_F(PhysicsTest, ScaleOfTheTransformScalesTheCollider) {
    Ground();
    GameObject* box = DynamicBox("Box", {0, 5, 0});
    // The edge grows from 1 to 2, so the box rests with its centre at 1.0 and its bounds are 2
    // wide.
    box->transform()->SetLocalScale({2, 2, 2});
    StepSeconds(2.0f, 0.02f);
    EXPECT_NEAR(box->transform()->position().y, 1.0f, 0.03f);
    Bounds b = box->GetComponent<BoxCollider>()->bounds();
    EXPECT_NEAR(b.size().x, 2.0f, 0.05f);
    EXPECT_NEAR(b.center.y, 1.0f, 0.03f);
}

}  // namespace
}  // namespace heft::test
