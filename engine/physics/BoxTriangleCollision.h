#pragma once
// Box against one triangle of a mesh, with a full contact set. Bullet's general convex
// test finds one point per triangle and step, so boxes on mesh ground rock on a single
// point, topple and get pressed through; this finds the axis of least penetration over
// the box faces, the triangle normal and the edge pairs, and clips the touching face
// against the other shape, as Bullet's box-against-box does. btConvexConcaveCollision-
// Algorithm asks the dispatcher for the per-triangle algorithm, so registering this for
// box/triangle puts it under every box-on-mesh pair. Nothing here allocates.
#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <LinearMath/btTransform.h>

class btCollisionDispatcher;
class btPersistentManifold;

namespace heft {

class BoxTriangleCollision : public btActivatingCollisionAlgorithm {
public:
    // The most points one box/triangle test gives (a persistent manifold holds four).
    static constexpr int kMaxContacts = 4;

    struct Contact {
        btVector3 onTriangle;  // on the triangle's surface (its margin included)
        btScalar distance;     // along the normal; negative when the two overlap
    };

    // Contacts of a box (pose, half extents) with a triangle (world corners, margin) closer
    // than `threshold`. `normal` points from the triangle towards the box. Returns how many
    // were written to `out`; none for a degenerate triangle or a box farther away.
    // `smoothEdges` has bit i set when edge i (corner i to corner i + 1) joins a neighbour
    // at (nearly) the same slope: the box cannot be pushed out over such an edge, only
    // along the triangle's normal.
    // `travel` is how far the box moved in the last step: a centre that went through the
    // triangle's plane since is pushed back to the side it came from.
    static int FindContacts(const btTransform& box, const btVector3& halfExtents, const btVector3 (&triangle)[3],
                            btScalar triangleMargin, btScalar threshold, btVector3& normal,
                            Contact (&out)[kMaxContacts], unsigned smoothEdges = 0,
                            const btVector3& travel = btVector3(0, 0, 0));

    // The smooth edges of a mesh triangle: its MeshColliderShape's seams (0 for other meshes).
    static unsigned SmoothEdges(const btCollisionObjectWrapper* triangle);

    BoxTriangleCollision(btPersistentManifold* shared, const btCollisionAlgorithmConstructionInfo& ci,
                         const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1);
    ~BoxTriangleCollision() override;

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& info, btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1.0f;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override;

    // Makes the algorithm; the dispatcher's pool holds it, the mesh pair's manifold is reused.
    struct CreateFunc : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                       const btCollisionObjectWrapper* body0,
                                                       const btCollisionObjectWrapper* body1) override;
    };

    // Puts `f` on the dispatcher for box/triangle in both orders; `f` must outlive it.
    static void Register(btCollisionDispatcher& dispatcher, CreateFunc& f);

private:
    btPersistentManifold* manifold_ = nullptr;
    bool ownManifold_ = false;
};

}  // namespace heft
