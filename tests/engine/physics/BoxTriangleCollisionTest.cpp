// Box against mesh triangles: the contact sets BoxTriangleCollision gives through Bullet's
// own mesh path, in both pair orders, and what they do to boxes resting on a mesh.
#include "engine/physics/BoxTriangleCollision.h"

#include <gtest/gtest.h>

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <btBulletCollisionCommon.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/MeshColliderShape.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace heft::test {
namespace {

constexpr btScalar kHalf = 0.25f;

// What a box meets in one collision pass.
struct Touch {
    int points = 0;
    btVector3 push{0, 0, 0};  // sum of the contact normals acting on the box
    btScalar deepest = 0;     // most negative distance
    btScalar boxGap = 0;      // largest |(point on box - point on ground) . normal + distance|
};

// One collision pass of a box over `triangles` (world corners, three a triangle), as a
// mesh (`asMesh`) or as separate triangle objects, with the ground added before or after
// the box: the order decides which is the pair's first body.
Touch Collide(const std::vector<btVector3>& corners, const btTransform& box, bool asMesh, bool groundFirst) {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    BoxTriangleCollision::CreateFunc boxTriangle;
    BoxTriangleCollision::Register(dispatcher, boxTriangle);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &config);

    btTriangleMesh mesh;
    std::vector<std::unique_ptr<btTriangleShape>> loose;
    std::vector<std::unique_ptr<btCollisionObject>> ground;
    std::unique_ptr<MeshColliderShape> meshShape;
    if (asMesh) {
        for (size_t i = 0; i + 2 < corners.size(); i += 3) mesh.addTriangle(corners[i], corners[i + 1], corners[i + 2]);
        meshShape = std::make_unique<MeshColliderShape>(&mesh, btVector3(1, 1, 1));
        ground.push_back(std::make_unique<btCollisionObject>());
        ground.back()->setCollisionShape(meshShape.get());
    } else {
        for (size_t i = 0; i + 2 < corners.size(); i += 3) {
            loose.push_back(std::make_unique<btTriangleShape>(corners[i], corners[i + 1], corners[i + 2]));
            loose.back()->setMargin(0);  // as a mesh's triangles have it
            ground.push_back(std::make_unique<btCollisionObject>());
            ground.back()->setCollisionShape(loose.back().get());
        }
    }
    btBoxShape boxShape(btVector3(kHalf, kHalf, kHalf));
    btCollisionObject boxObject;
    boxObject.setCollisionShape(&boxShape);
    boxObject.setWorldTransform(box);
    if (!groundFirst) world.addCollisionObject(&boxObject);
    for (auto& g : ground) world.addCollisionObject(g.get());
    if (groundFirst) world.addCollisionObject(&boxObject);
    world.performDiscreteCollisionDetection();

    Touch t;
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold* mf = dispatcher.getManifoldByIndexInternal(m);
        const bool boxIsA = mf->getBody0() == &boxObject;
        if (!boxIsA && mf->getBody1() != &boxObject) continue;  // loose triangles touch each other
        for (int i = 0; i < mf->getNumContacts(); ++i) {
            const btManifoldPoint& p = mf->getContactPoint(i);
            const btVector3 n = boxIsA ? p.m_normalWorldOnB : -p.m_normalWorldOnB;
            const btVector3 onBox = boxIsA ? p.getPositionWorldOnA() : p.getPositionWorldOnB();
            const btVector3 onGround = boxIsA ? p.getPositionWorldOnB() : p.getPositionWorldOnA();
            ++t.points;
            t.push += n;
            t.deepest = std::min(t.deepest, p.getDistance());
            t.boxGap = std::max(t.boxGap, btFabs((onBox - onGround).dot(n) - p.getDistance()));
        }
    }
    world.removeCollisionObject(&boxObject);
    for (auto& g : ground) world.removeCollisionObject(g.get());
    return t;
}

// A 4 x 4 m square at y = 0 cut along its diagonal x = z, both triangles facing up.
std::vector<btVector3> Square() {
    const btVector3 a(-2, 0, -2), b(2, 0, -2), c(2, 0, 2), d(-2, 0, 2);
    return {a, c, b, a, d, c};
}
// A small triangle leaning under the box, its tip 5 mm into the box's bottom face at y = 0.
std::vector<btVector3> Spike() { return {{0.05f, 0.005f, 0.02f}, {-0.1f, -0.2f, -0.1f}, {0.15f, -0.2f, -0.1f}}; }
// An upright fin in the plane z = 0, its top edge along x at y = 0.
std::vector<btVector3> Fin() { return {{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}}; }
// One big triangle facing down (the other winding): the box above still rests on it.
std::vector<btVector3> DownFacing() { return {{-3, 0, -3}, {3, 0, -3}, {0, 0, 4}}; }

btTransform At(btVector3 p, btQuaternion q = btQuaternion::getIdentity()) { return btTransform(q, p); }
// Stood on a corner: the long diagonal of the box upright.
btQuaternion OnCorner() {
    return btQuaternion(btVector3(-1, 0, 1).normalized(), btAcos(1 / btSqrt(3)));
}

struct BoxCase {
    const char* name;
    std::vector<btVector3> ground;
    btTransform box;
    int points;        // contacts in the pass
    btScalar deepest;  // expected most negative distance
    // Bullet's mesh path hands over only triangles within the box's bounds, so a box
    // hovering above a mesh never gets here.
    bool viaMesh = true;
};

TEST(BoxTriangleCollision, ContactSetsAgainstMeshTriangles) {
    const btScalar cornerY = kHalf * btSqrt(3);  // a box on its corner: centre above the tip
    const BoxCase cases[] = {
        {"resting flat inside one triangle", Square(), At({0.8f, kHalf - 0.002f, -0.8f}), 4, -0.002f},
        {"resting flat on the facing-down triangle", DownFacing(), At({0, kHalf - 0.002f, 0}), 4, -0.002f},
        {"resting flat across the edge of two triangles", Square(), At({0.1f, kHalf - 0.003f, 0.0f}), 4, -0.003f},
        {"turned 30 degrees across the edge", Square(),
         At({0, kHalf - 0.003f, 0}, btQuaternion(btVector3(0, 1, 0), SIMD_PI / 6)), 4, -0.003f},
        {"stood on a corner", Square(), At({0.5f, cornerY - 0.005f, -0.5f}, OnCorner()), 1, -0.005f},
        {"hovering within the contact threshold", Square(), At({0.8f, kHalf + 0.005f, -0.8f}), 4, 0.0f, false},
        {"above the contact threshold", Square(), At({0.8f, kHalf + 0.05f, -0.8f}), 0, 0.0f},
        {"beside the mesh", Square(), At({2.0f + kHalf + 0.03f, 0.1f, 0}), 0, 0.0f},
        {"a small triangle's tip in the box's bottom face", Spike(), At({0, kHalf, 0}), 1, -0.005f},
        {"an edge of the box across the triangle's edge", Fin(),
         At({0, kHalf * btSqrt(2) - 0.005f, 0}, btQuaternion(btVector3(0, 0, 1), SIMD_PI / 4)), 1, -0.005f},
        {"pushed deep", Square(), At({0.8f, kHalf - 0.15f, -0.8f}), 4, -0.15f},
        {"pushed deep across the edge", Square(), At({0, kHalf - 0.15f, 0}), 4, -0.15f},
        {"pushed deep at the mesh's outer edge", Square(), At({2.0f - 0.05f, kHalf - 0.1f, 0.5f}), 4, -0.1f},
    };
    for (const BoxCase& c : cases)
        for (bool asMesh : {true, false})
            for (bool groundFirst : {false, true}) {
                if (asMesh && !c.viaMesh) continue;
                SCOPED_TRACE(std::string(c.name) + (asMesh ? ", mesh" : ", triangle objects") +
                             (groundFirst ? ", ground first" : ", box first"));
                const Touch t = Collide(c.ground, c.box, asMesh, groundFirst);
                if (c.points == 0) {
                    EXPECT_EQ(t.points, 0);
                    continue;
                }
                // Two separate triangle objects each keep their own four.
                if (asMesh || c.ground.size() == 3) EXPECT_EQ(t.points, c.points);
                else EXPECT_GE(t.points, c.points);
                ASSERT_GT(t.points, 0);
                const btVector3 dir = t.push.normalized();
                EXPECT_NEAR(dir.y(), 1.0f, 1e-4f) << "pushed along " << dir.x() << " " << dir.y() << " " << dir.z();
                EXPECT_NEAR(t.deepest, c.deepest, 1e-3f);
                EXPECT_LT(t.boxGap, 1e-4f) << "points on box and ground do not match the distance";
            }
}

TEST(BoxTriangleCollision, DegenerateOrNonFiniteInputGivesNoContacts) {
    const btScalar nan = std::numeric_limits<btScalar>::quiet_NaN();
    BoxTriangleCollision::Contact out[BoxTriangleCollision::kMaxContacts];
    btVector3 normal;
    const btVector3 flat[3] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    const btVector3 broken[3] = {{0, 0, 0}, {nan, 0, 0}, {0, 0, 1}};
    const btVector3 fine[3] = {{-1, 0, -1}, {0, 0, 1}, {1, 0, -1}};
    const btTransform resting = At({0, kHalf - 0.001f, 0});
    const btVector3 half(kHalf, kHalf, kHalf);
    EXPECT_EQ(BoxTriangleCollision::FindContacts(resting, half, flat, 0, 0.02f, normal, out), 0);
    EXPECT_EQ(BoxTriangleCollision::FindContacts(resting, half, broken, 0, 0.02f, normal, out), 0);
    EXPECT_EQ(BoxTriangleCollision::FindContacts(At({nan, 0, 0}), half, fine, 0, 0.02f, normal, out), 0);
    EXPECT_EQ(BoxTriangleCollision::FindContacts(resting, half, fine, 0, 0.02f, normal, out), 4);
}

TEST(BoxTriangleCollision, ASmoothSeamLeavesOnlyTheTrianglesNormal) {
    // The box, 19 cm deep, reaches 15 cm over the triangle's edge at x = 0: sideways is the
    // shorter way out, unless that edge is a seam with a neighbour at the same slope.
    const btVector3 tri[3] = {{0, 0, -2}, {0, 0, 2}, {2, 0, 0}};
    const btTransform box = At({-0.1f, kHalf - 0.19f, 0});
    const struct {
        const char* name;
        unsigned smooth;
        btVector3 normal;
    } cases[] = {
        {"no neighbours known", 0u, {-1, 0, 0}},
        {"a seam at x = 0", 1u, {0, 1, 0}},
        {"seams elsewhere, a ledge at x = 0", 6u, {-1, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoxTriangleCollision::Contact out[BoxTriangleCollision::kMaxContacts];
        btVector3 normal;
        ASSERT_GT(BoxTriangleCollision::FindContacts(box, btVector3(kHalf, kHalf, kHalf), tri, 0, 0.02f, normal, out,
                                                     c.smooth),
                  0);
        EXPECT_LT((normal - c.normal).length(), 1e-4f) << normal.x() << " " << normal.y() << " " << normal.z();
    }
}

TEST(BoxTriangleCollision, ACentreThroughThePlaneGoesBackTheWayItCame) {
    // A 20 cm box whose centre is 1 cm under a ground triangle.
    const btVector3 tri[3] = {{-1, 0, -1}, {0, 0, 1}, {1, 0, -1}};
    const btTransform box = At({0, -0.01f, 0});
    const struct {
        const char* name;
        btVector3 travel;  // in the last step
        btScalar normalY;
        btScalar deepest;
    } cases[] = {
        {"fell 15 cm onto it", {0, -0.15f, 0}, 1, -0.11f},
        {"came up 15 cm from under it", {0, 0.15f, 0}, -1, -0.09f},
        {"not moving: the nearer side", {0, 0, 0}, -1, -0.09f},
        {"sliding along under it", {0.15f, 0, 0}, -1, -0.09f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoxTriangleCollision::Contact out[BoxTriangleCollision::kMaxContacts];
        btVector3 normal;
        ASSERT_EQ(BoxTriangleCollision::FindContacts(box, btVector3(0.1f, 0.1f, 0.1f), tri, 0, 0.02f, normal, out, 0,
                                                     c.travel),
                  4);
        EXPECT_NEAR(normal.y(), c.normalY, 1e-5f);
        for (const auto& p : out) EXPECT_NEAR(p.distance, c.deepest, 1e-5f);
    }
}

TEST(BoxTriangleCollision, TheTrianglesMarginCountsAsItsSurface) {
    BoxTriangleCollision::Contact out[BoxTriangleCollision::kMaxContacts];
    btVector3 normal;
    const btVector3 tri[3] = {{-1, 0, -1}, {0, 0, 1}, {1, 0, -1}};
    const btVector3 half(kHalf, kHalf, kHalf);
    // 3 cm above the triangle, whose margin is 4 cm: 1 cm into it, points on its surface.
    ASSERT_EQ(BoxTriangleCollision::FindContacts(At({0, kHalf + 0.03f, 0}), half, tri, 0.04f, 0.02f, normal, out), 4);
    EXPECT_NEAR(normal.y(), 1.0f, 1e-6f);
    for (const auto& c : out) {
        EXPECT_NEAR(c.distance, -0.01f, 1e-5f);
        EXPECT_NEAR(c.onTriangle.y(), 0.04f, 1e-5f);
    }
    EXPECT_EQ(BoxTriangleCollision::FindContacts(At({0, kHalf + 0.07f, 0}), half, tri, 0.04f, 0.02f, normal, out), 0);
}

// Stacks dropped box by box, as in the physics benchmark: with one point a step against
// the mesh, the bottom boxes rocked and stacks toppled.
TEST_F(PhysicsTest, BoxStacksOnAMeshStandAndSleep) {
    MeshGround();
    std::vector<GameObject*> boxes;
    // One stack inside a triangle, one across a cell's diagonal, one across a cell edge.
    const Vector3 bases[] = {{0.6f, 0, -0.6f}, {3.0f, 0, 1.0f}, {-2.0f, 0, 5.3f}};
    for (Vector3 base : bases)
        for (int level = 0; level < 5; ++level)
            boxes.push_back(DynamicBox("Box", base + Vector3{0, 1.0f + level, 0}, 0.5f));
    StepSeconds(20.0f, 0.02f);
    for (size_t i = 0; i < boxes.size(); ++i) {
        SCOPED_TRACE("box " + std::to_string(i));
        const Vector3 p = boxes[i]->transform()->position();
        const Vector3 base = bases[i / 5];
        EXPECT_NEAR(p.y, 0.25f + 0.5f * static_cast<float>(i % 5), 0.02f);
        // Landing on each other shifts the upper boxes a little; a toppled one lies 0.25 m off.
        const float drift = Vector2(p.x - base.x, p.z - base.z).magnitude();
        EXPECT_LT(drift, i % 5 == 0 ? 0.02f : 0.1f);
        EXPECT_TRUE(boxes[i]->GetComponent<Rigidbody>()->IsSleeping());
    }
}

// A box pressed into the mesh (a teleport, a heavy landing) comes back out on top.
TEST_F(PhysicsTest, ABoxPressedIntoAMeshComesOutOnTop) {
    const struct {
        const char* name;
        Vector3 start;
    } cases[] = {
        {"a little inside one triangle", {0.6f, 0.2f, -0.6f}},
        {"halfway in, inside one triangle", {0.6f, 0.05f, -0.6f}},
        {"halfway in, across a cell's diagonal", {3.0f, 0.05f, 1.0f}},
        {"halfway in, across a cell edge", {-2.0f, 0.05f, 5.3f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        MeshGround();
        GameObject* box = DynamicBox("Box", c.start, 0.5f);
        StepSeconds(3.0f, 0.02f);
        const Vector3 p = box->transform()->position();
        EXPECT_NEAR(p.y, 0.25f, 0.02f);
        EXPECT_LT(Vector2(p.x - c.start.x, p.z - c.start.z).magnitude(), 0.05f);
    }
}

// Falling at 13 m/s a box is 20 cm into the mesh when its contacts are first found, and
// across a seam the sideways way out of the neighbouring triangle is the shorter one:
// taken, it pushed the box down through the ground. A small box falling fast has its
// centre under the plane by then, and the nearer side is the wrong one.
TEST_F(PhysicsTest, BoxesLandingFastOnAMeshStayOnTop) {
    const struct {
        const char* name;
        Vector3 start;
        Vector3 euler;
        float size = 0.5f;
    } cases[] = {
        {"across a cell edge, turned", {-0.1f, 9.0f, -1.8f}, {87, 183, 201}},
        {"across a cell edge, flat", {-0.1f, 9.0f, -1.1f}, {0, 0, 0}},
        {"across a cell's diagonal", {1.05f, 9.0f, 0.95f}, {0, 45, 0}},
        {"where six triangles meet", {0.05f, 9.0f, 0.05f}, {10, 20, 30}},
        // 15 cm a step at the ground: the centre is through the plane when contacts are found.
        {"a small box inside a triangle", {0.6f, 3.05f, -0.6f}, {0, 0, 0}, 0.2f},
        {"a small box across a cell edge", {0.02f, 2.45f, -1.1f}, {0, 0, 0}, 0.2f},
        {"a small box across a diagonal", {1.0f, 2.05f, 1.0f}, {0, 0, 0}, 0.2f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        MeshGround();
        GameObject* box = DynamicBox("Box", c.start, c.size);
        box->transform()->SetRotation(Quaternion::Euler(c.euler.x, c.euler.y, c.euler.z));
        StepSeconds(4.0f, 0.02f);
        EXPECT_NEAR(box->transform()->position().y, c.size * 0.5f, 0.02f);
    }
}

}  // namespace
}  // namespace heft::test
