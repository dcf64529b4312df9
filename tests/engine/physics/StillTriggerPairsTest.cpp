#include "tests/engine/physics/PhysicsFixture.h"

namespace heft::test {
namespace {

// A trigger pair whose objects stand still is not tested again each step (its contacts
// would come out the same). Each case lets a pair stand still long enough for that, then
// changes it in one way that must still be seen: the listener hears the enter or exit.
// The brick is a kinematic trigger under a holder (as a wall's bricks are); the other
// side is a solid static box or a triangle mesh.
class StillTriggerPairsTest : public PhysicsTest {
protected:
    void Build(Vector3 brickAt, bool meshOther, Vector3 otherAt, Quaternion otherRotation) {
        holder = Make("Holder");
        brick = Make("Brick", holder->transform());
        brick->transform()->SetPosition(brickAt);
        brick->AddComponent<BoxCollider>()->SetIsTrigger(true);
        brick->AddComponent<Rigidbody>()->SetIsKinematic(true);
        if (meshOther) {
            other = MeshGround();
            other->transform()->SetPosition(otherAt);
        } else {
            other = StaticBox("Wall", otherAt, {2, 2, 2});
            other->transform()->SetRotation(otherRotation);
        }
        log = other->AddComponent<ContactLog>();
    }
    GameObject* holder = nullptr;
    GameObject* brick = nullptr;
    GameObject* other = nullptr;
    ContactLog* log = nullptr;
};

struct StillCase {
    const char* name;
    Vector3 brickAt;
    bool mesh;
    Vector3 otherAt;
    Quaternion otherRotation;
    void (*change)(GameObject* holder, GameObject* brick, GameObject* other);
    const char* heard;  // what the other side hears after the change
};

TEST_F(StillTriggerPairsTest, ChangesAfterStandingStillAreHeard) {
    // A wall turned 45 degrees about y at (1.8, 0, 1.8): its bounds reach the brick at the
    // origin (half size 0.5), its nearest face is 0.84 m from the brick's corner.
    const Quaternion turned = Quaternion::Euler(0, 45, 0);
    const Quaternion none = Quaternion::identity();
    const StillCase cases[] = {
        // The wall overlaps the brick by 0.05 m; each move leaves a gap of 0.03 m, so the
        // broadphase pair stays and only its test can tell the brick left.
        {"static wall moved away from code", {0, 0, 0}, false, {1.45f, 0, 0}, none,
         [](GameObject*, GameObject*, GameObject* o) { o->transform()->SetPosition({1.53f, 0, 0}); },
         "TriggerExit:Brick"},
        {"holder of the brick moved", {0, 0, 0}, false, {1.45f, 0, 0}, none,
         [](GameObject* h, GameObject*, GameObject*) { h->transform()->SetPosition({-0.08f, 0, 0}); },
         "TriggerExit:Brick"},
        {"brick moved by its body", {0, 0, 0}, false, {1.45f, 0, 0}, none,
         [](GameObject*, GameObject* b, GameObject*) { b->GetComponent<Rigidbody>()->MovePosition({-0.08f, 0, 0}); },
         "TriggerExit:Brick"},
        {"static wall shrunk away from the brick", {0.9f, 0, 0}, false, {0, 0, 0}, none,
         [](GameObject*, GameObject*, GameObject* o) { o->transform()->SetLocalScale({0.2f, 0.2f, 0.2f}); },
         "TriggerExit:Brick"},
        {"wall near but apart, then moved into the brick", {0, 0, 0}, false, {1.8f, 0, 1.8f}, turned,
         [](GameObject*, GameObject*, GameObject* o) { o->transform()->SetPosition({1, 0, 1}); },
         "TriggerEnter:Brick"},
        {"wall near but apart, then the brick's holder scaled up", {0, 0, 0}, false, {1.8f, 0, 1.8f}, turned,
         [](GameObject* h, GameObject*, GameObject*) { h->transform()->SetLocalScale({3, 3, 3}); },
         "TriggerEnter:Brick"},
        {"brick just above a mesh, then its holder lowered into it", {0, 0.56f, 0}, true, {0, 0, 0}, none,
         [](GameObject* h, GameObject*, GameObject*) { h->transform()->SetPosition({0, -0.3f, 0}); },
         "TriggerEnter:Brick"},
        {"brick in a mesh, then the mesh lowered from code", {0, 0.2f, 0}, true, {0, 0, 0}, none,
         [](GameObject*, GameObject*, GameObject* o) { o->transform()->SetPosition({0, -0.33f, 0}); },
         "TriggerExit:Brick"},
    };
    for (const StillCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Build(c.brickAt, c.mesh, c.otherAt, c.otherRotation);
        Steps(8);
        const bool enters = std::string(c.heard).starts_with("TriggerEnter");
        ASSERT_EQ(log->Count("TriggerEnter:Brick"), enters ? 0 : 1) << "before the change";
        ASSERT_EQ(log->Count("TriggerExit:Brick"), 0) << "before the change";
        c.change(holder, brick, other);
        Steps(3);
        EXPECT_EQ(log->Count(c.heard), 1);
        if (!enters) {
            EXPECT_EQ(log->events.back(), "TriggerExit:Brick");
        }
    }
}

}  // namespace
}  // namespace heft::test
