/*
 * Builds jointed bodies, lets the simulation run in 0.02 s steps and judges the joints by where
 * the bodies end up. One test drops a chain of ten limbs; the other hands a hanging bob from one
 * kinematic anchor to another, then removes that anchor and finally the joint. The phases of the
 * second test depend on their order, since each starts from the state the last one left.
 */
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/FixedJoint.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace heft::test {
namespace {

// A chain of capsule limbs hanging down from `root`, each joined to the one above.
std::vector<Rigidbody*> BuildRagdoll(GameObject* root, int parts) {
    std::vector<Rigidbody*> bodies;
    Transform* parent = root->transform();
    for (int i = 0; i < parts; ++i) {
        GameObject* part = GameObject::Create("Part" + std::to_string(i), parent);
        // The offset is in the parent's space, so the whole chain takes on the root's position and
        // tilt; the first limb sits on the root itself.
        part->transform()->SetLocalPosition(i == 0 ? Vector3{} : Vector3{0, -0.45f, 0});
        auto* capsule = part->AddComponent<CapsuleCollider>();
        capsule->SetRadius(0.1f);
        capsule->SetHeight(0.4f);
        capsule->SetCenter({0, -0.2f, 0});
        auto* rb = part->AddComponent<Rigidbody>();
        rb->SetMass(2.0f);
        // The first limb has no body above it, so ten limbs get nine joints and the top one is
        // free.
        if (!bodies.empty()) {
            auto* joint = part->AddComponent<CharacterJoint>();
            joint->SetConnectedBody(bodies.back());
            joint->SetAxis({0, 1, 0});
            joint->SetSwingAxis({1, 0, 0});
        }
        bodies.push_back(rb);
        parent = part->transform();
    }
    return bodies;
}

TEST_F(PhysicsTest, RagdollOfTenBodiesFallsWithoutExploding) {
    Ground();
    GameObject* root = Make("Ragdoll");
    root->transform()->SetPosition({0, 6, 0});
    // Nine offsets of 0.45 m at 30 degrees reach about 3.5 m down, so the lowest limb's origin
    // starts near y = 2.5, clear of the ground.
    root->transform()->SetRotation(Quaternion::Euler(0, 0, 30));
    std::vector<Rigidbody*> parts = BuildRagdoll(root, 10);
    StepSeconds(4.0f, 0.02f);
    for (size_t i = 0; i < parts.size(); ++i) {
        Vector3 p = parts[i]->transform()->position();
        EXPECT_GT(p.y, -0.05f) << i << " stays above the ground";
        EXPECT_LT(p.y, 1.0f) << i << " came down";
        EXPECT_LT(std::fabs(p.x) + std::fabs(p.z), 8.0f) << i << " no fling";
        EXPECT_LT(parts[i]->velocity().magnitude(), 1.0f) << i << " settled";
        if (i > 0) {
            // The point 0.45 below the previous limb's origin is where this limb was built, so the
            // gap starts at zero and grows only as the joint is pulled apart.
            float gap = Vector3::Distance(p, parts[i - 1]->transform()->TransformPoint({0, -0.45f, 0}));
            EXPECT_LT(gap, 0.1f) << i << " still joined";
        }
    }
}

TEST_F(PhysicsTest, JointReconnectsToAnotherBodyAtRunTime) {
    // A bob hangs from anchor A; reconnected to anchor B it swings over there.
    GameObject* a = DynamicBox("AnchorA", {0, 5, 0}, 0.2f);
    GameObject* b = DynamicBox("AnchorB", {4, 5, 0}, 0.2f);
    for (GameObject* g : {a, b}) g->GetComponent<Rigidbody>()->SetIsKinematic(true);
    GameObject* bob = DynamicBox("Bob", {0, 4, 0}, 0.2f);
    auto* joint = bob->AddComponent<FixedJoint>();
    joint->SetConnectedBody(a->GetComponent<Rigidbody>());
    StepSeconds(1.0f, 0.02f);
    EXPECT_NEAR(bob->transform()->position().y, 4.0f, 0.05f) << "held by A";
    // This is 1 m below B, the same offset the bob had under A.
    bob->transform()->SetPosition({4, 4, 0});
    joint->SetConnectedBody(b->GetComponent<Rigidbody>());
    StepSeconds(1.0f, 0.02f);
    EXPECT_NEAR(bob->transform()->position().x, 4.0f, 0.05f);
    EXPECT_NEAR(bob->transform()->position().y, 4.0f, 0.05f) << "held by B";
    // Its body gone, the joint holds to the world where it is.
    Object::Destroy(b);
    StepSeconds(1.0f, 0.02f);
    EXPECT_NEAR(bob->transform()->position().y, 4.0f, 0.05f);
    Object::Destroy(joint);
    StepSeconds(1.0f, 0.02f);
    // With no ground here, a second of free fall takes the bob about 4.9 m down, from 4 to about
    // -0.9.
    EXPECT_LT(bob->transform()->position().y, 0.0f) << "free once the joint is gone";
}

}  // namespace
}  // namespace heft::test
