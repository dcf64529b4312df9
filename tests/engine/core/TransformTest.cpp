// Hierarchy and world-space maths of Transform.
#include <gtest/gtest.h>

#include "tests/support/TestWorld.h"

namespace heft::test {
namespace {

// Compares each axis on its own, so a failure shows which one is off. The line GoogleTest reports
// is in here, not in the calling test.
void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

class TransformTest : public TestWorld {};

// The child's (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and moved by the parent's (1,
// 0, 0), which gives (3, 0, 0). Directions take the rotation only, so the scale of 2 does not
// lengthen them.
TEST_F(TransformTest, WorldPoseComposesThroughParents) {
    Transform* p = Make("p")->transform();
    Transform* c = Make("c", p)->transform();
    p->SetLocalPosition({1, 0, 0});
    p->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    p->SetLocalScale({2, 2, 2});
    c->SetLocalPosition({0, 0, 1});
    // +z of the parent is world +x after a yaw of 90 degrees (left-handed).
    ExpectNear(c->position(), {3, 0, 0});
    ExpectNear(c->forward(), {1, 0, 0});
    ExpectNear(c->lossyScale(), {2, 2, 2});
    ExpectNear(p->InverseTransformPoint(c->position()), {0, 0, 1});
    ExpectNear(p->TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(p->InverseTransformDirection({1, 0, 0}), {0, 0, 1});
    // Moving the parent moves the cached child.
    p->SetPosition({0, 5, 0});
    ExpectNear(c->position(), {2, 5, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocalValues) {
    Transform* p = Make("p")->transform();
    p->SetPosition({10, 0, 0});
    p->SetRotation(Quaternion::Euler(0, 0, 90));
    Transform* a = Make("a")->transform();
    a->SetPosition({1, 2, 3});
    // Keeping the world pose means a new local one: (1, 2, 3) less (10, 0, 0) is (-9, 2, 3), and
    // undoing the 90 degree turn about z gives the local position (2, 9, 3).
    a->SetParent(p, true);
    ExpectNear(a->position(), {1, 2, 3});
    Transform* b = Make("b")->transform();
    b->SetPosition({1, 2, 3});
    b->SetParent(p, false);
    ExpectNear(b->localPosition(), {1, 2, 3});
    EXPECT_EQ(p->childCount(), 2);
    EXPECT_EQ(p->GetChild(1), b);
    b->SetSiblingIndex(0);
    EXPECT_EQ(p->GetChild(0), b);
    // A parent cannot become its own descendant's child.
    p->SetParent(a);
    EXPECT_EQ(p->parent(), nullptr);
    // Detaching keeps the world position too, so a is still at (1, 2, 3) without a parent.
    p->DetachChildren();
    EXPECT_EQ(p->childCount(), 0);
    ExpectNear(a->position(), {1, 2, 3});
}

TEST_F(TransformTest, LookAtRotateAndTranslate) {
    Transform* t = Make("t")->transform();
    t->LookAt({0, 0, -5});
    ExpectNear(t->forward(), {0, 0, -1});
    t->SetRotation(Quaternion::identity());
    t->Rotate({0, 90, 0});
    ExpectNear(t->forward(), {1, 0, 0});
    t->Translate({0, 0, 2});  // self space: along its forward
    ExpectNear(t->position(), {2, 0, 0});
    t->Translate({0, 0, 2}, Space::World);
    ExpectNear(t->position(), {2, 0, 2});
}

// Transform::Find takes a path below the caller, while GameObject::Find starts its path with the
// root's name and also finds a bare name deeper down. GetComponentInParent begins with the object
// itself, here even while it is inactive in the hierarchy.
TEST_F(TransformTest, FindByPathAndActiveInHierarchy) {
    GameObject* root = Make("Canvas");
    GameObject* end = Make("EndScreen", root->transform());
    GameObject* btn = Make("ContinueButton", end->transform());
    EXPECT_EQ(root->transform()->Find("EndScreen/ContinueButton"), btn->transform());
    EXPECT_EQ(root->transform()->Find("EndScreen/Missing"), nullptr);
    EXPECT_EQ(GameObject::Find("Canvas/EndScreen/ContinueButton"), btn);
    EXPECT_EQ(GameObject::Find("ContinueButton"), btn);
    end->SetActive(false);
    EXPECT_FALSE(btn->activeInHierarchy());
    EXPECT_EQ(GameObject::Find("ContinueButton"), nullptr) << "Find sees active objects only";
    EXPECT_EQ(btn->GetComponentInParent<Transform>(), btn->transform());
}

TEST_F(TransformTest, ChangeCountTracksAncestorMoves) {
    Transform* p = Make("p")->transform();
    Transform* c = Make("c", p)->transform();
    (void)c->position();
    uint32_t before = c->changeCount();
    // Only the parent is touched between the two readings, so the rise has to come down the
    // hierarchy. How far the count rises is left open.
    p->SetLocalPosition({1, 0, 0});
    EXPECT_GT(c->changeCount(), before);
}

}  // namespace
}  // namespace heft::test
