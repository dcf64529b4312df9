#include "engine/physics/BoxTriangleCollision.h"

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>
#include <new>

#include "engine/physics/MeshColliderShape.h"

namespace heft {

namespace {

// A clipped polygon: a quad or triangle cut by up to four planes has at most 7 corners.
struct Polygon {
    static constexpr int kMax = 8;
    btVector3 p[kMax];
    int n = 0;
    void Add(const btVector3& v) {
        if (n < kMax) p[n++] = v;
    }
};

// Keeps the part of `in` where dot(s, x) >= o.
void Clip(const Polygon& in, const btVector3& s, btScalar o, Polygon& out) {
    out.n = 0;
    for (int i = 0; i < in.n; ++i) {
        const btVector3& a = in.p[i];
        const btVector3& b = in.p[(i + 1) % in.n];
        const btScalar da = s.dot(a) - o, db = s.dot(b) - o;
        if (da >= 0) out.Add(a);
        if ((da >= 0) != (db >= 0)) out.Add(a + (b - a) * (da / (da - db)));
    }
}

// The separation of box and triangle along `axis` (unit), with the side the box is on:
// `normal` is axis or -axis, pointing from the triangle to the box. False when the gap
// is wider than the threshold (or the numbers are not finite).
bool Separation(const btVector3& axis, const btVector3& half, const btVector3 (&p)[3], btScalar margin,
                btScalar threshold, btScalar& sep, btVector3& normal) {
    const btScalar r = btFabs(axis.x()) * half.x() + btFabs(axis.y()) * half.y() + btFabs(axis.z()) * half.z();
    const btScalar a = axis.dot(p[0]), b = axis.dot(p[1]), c = axis.dot(p[2]);
    const btScalar lo = std::min(a, std::min(b, c)) - margin, hi = std::max(a, std::max(b, c)) + margin;
    const btScalar above = -r - hi, below = lo - r;
    if (above >= below) {
        sep = above;
        normal = axis;
    } else {
        sep = below;
        normal = -axis;
    }
    return sep <= threshold;
}

// How much better another axis must be to replace the one held: faces before edges, the
// triangle's own normal before the box's faces, so a box resting on a mesh is pushed out
// along the mesh and not sideways over an edge it barely crosses.
btScalar Slack(btScalar sep) { return btScalar(0.002) + btScalar(0.05) * btFabs(sep); }

// Closest points of segments [a0,a1] and [b0,b1].
void ClosestOnSegments(const btVector3& a0, const btVector3& a1, const btVector3& b0, const btVector3& b1,
                       btVector3& onA, btVector3& onB) {
    const btVector3 d1 = a1 - a0, d2 = b1 - b0, r = a0 - b0;
    const btScalar a = d1.length2(), e = d2.length2(), f = d2.dot(r);
    btScalar s = 0, t = 0;
    if (a <= SIMD_EPSILON && e <= SIMD_EPSILON) {
    } else if (a <= SIMD_EPSILON) {
        t = btClamped(f / e, btScalar(0), btScalar(1));
    } else {
        const btScalar c = d1.dot(r);
        if (e <= SIMD_EPSILON) {
            s = btClamped(-c / a, btScalar(0), btScalar(1));
        } else {
            const btScalar b = d1.dot(d2), denom = a * e - b * b;
            s = denom > SIMD_EPSILON ? btClamped((b * f - c * e) / denom, btScalar(0), btScalar(1)) : btScalar(0);
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = btClamped(-c / a, btScalar(0), btScalar(1));
            } else if (t > 1) {
                t = 1;
                s = btClamped((b - c) / a, btScalar(0), btScalar(1));
            }
        }
    }
    onA = a0 + d1 * s;
    onB = b0 + d2 * t;
}

// Four of `n` contacts that span the most: the deepest, the one farthest from it, then
// the farthest on each side of the line through those two.
int KeepFour(const BoxTriangleCollision::Contact* in, int n, const btVector3& normal,
             BoxTriangleCollision::Contact (&out)[BoxTriangleCollision::kMaxContacts]) {
    if (n <= BoxTriangleCollision::kMaxContacts) {
        for (int i = 0; i < n; ++i) out[i] = in[i];
        return n;
    }
    int pick[4] = {0, -1, -1, -1};
    for (int i = 1; i < n; ++i)
        if (in[i].distance < in[pick[0]].distance) pick[0] = i;
    btScalar best = -1;
    for (int i = 0; i < n; ++i) {
        const btScalar d = (in[i].onTriangle - in[pick[0]].onTriangle).length2();
        if (d > best) best = d, pick[1] = i;
    }
    const btVector3 line = in[pick[1]].onTriangle - in[pick[0]].onTriangle;
    btScalar most = 0, least = 0;
    for (int i = 0; i < n; ++i) {
        const btScalar area = line.cross(in[i].onTriangle - in[pick[0]].onTriangle).dot(normal);
        if (area > most) most = area, pick[2] = i;
        if (area < least) least = area, pick[3] = i;
    }
    int count = 0;
    for (int i : pick)
        if (i >= 0) out[count++] = in[i];
    return count;
}

}  // namespace

int BoxTriangleCollision::FindContacts(const btTransform& box, const btVector3& half, const btVector3 (&triangle)[3],
                                       btScalar margin, btScalar threshold, btVector3& normal,
                                       Contact (&out)[kMaxContacts], unsigned smoothEdges,
                                       const btVector3& travel) {
    // Everything in the box's frame, where the box spans [-half, half].
    const btVector3 p[3] = {box.invXform(triangle[0]), box.invXform(triangle[1]), box.invXform(triangle[2])};
    const btVector3 edges[3] = {p[1] - p[0], p[2] - p[1], p[0] - p[2]};
    btVector3 n = edges[0].cross(p[2] - p[0]);
    const btScalar area = n.length();
    if (!(area > SIMD_EPSILON) || !(half.x() >= 0 && half.y() >= 0 && half.z() >= 0)) return 0;
    n /= area;

    enum Kind { TriangleFace, BoxFace, EdgePair };
    Kind kind = TriangleFace;
    int boxAxis = 0, triEdge = 0;
    btScalar faceSep;
    btVector3 faceDir;
    if (!Separation(n, half, p, margin, threshold, faceSep, faceDir)) return 0;
    // A fast box (or a thin one) can get its centre through the plane in one step; then
    // the near side is the far one, and it goes back the way it came.
    bool cameThrough = false;
    {
        const btScalar now = -p[0].dot(n);  // the centre's height over the plane
        const btScalar before = now - (box.getBasis().transpose() * travel).dot(n);
        if ((now < 0) != (before < 0) && btFabs(before) > SIMD_EPSILON) {
            const btScalar r = btFabs(n.x()) * half.x() + btFabs(n.y()) * half.y() + btFabs(n.z()) * half.z();
            faceDir = before > 0 ? n : -n;
            faceSep = -r - p[0].dot(faceDir) - margin;
            cameThrough = true;
        }
    }
    btScalar sep = faceSep;
    btVector3 dir = faceDir;
    for (int k = 0; k < 3; ++k) {
        btVector3 axis(0, 0, 0);
        axis[k] = 1;
        btScalar s;
        btVector3 d;
        if (!Separation(axis, half, p, margin, threshold, s, d)) return 0;
        if (s > sep + Slack(sep)) sep = s, dir = d, kind = BoxFace, boxAxis = k;
    }
    for (int k = 0; k < 3; ++k)
        for (int j = 0; j < 3; ++j) {
            btVector3 axis(0, 0, 0);
            axis[k] = 1;
            axis = axis.cross(edges[j]);
            const btScalar len2 = axis.length2();
            if (len2 <= btScalar(1e-6) * edges[j].length2() || len2 <= SIMD_EPSILON) continue;  // parallel
            axis /= btSqrt(len2);
            btScalar s;
            btVector3 d;
            if (!Separation(axis, half, p, margin, threshold, s, d)) return 0;
            if (s > sep + Slack(sep)) sep = s, dir = d, kind = EdgePair, boxAxis = k, triEdge = j;
        }
    if (cameThrough) sep = faceSep, dir = faceDir, kind = TriangleFace;
    // Beside the triangle rather than over it: the neighbouring triangles hold the box.
    if (kind != TriangleFace && sep > 0) return 0;
    // Pushed out over an edge (or a corner) the mesh goes on smoothly beyond: that is an
    // inner seam, and the neighbour's surface continues this one's, so the box goes out
    // along the normal. Deep in (a fast landing) the sideways way out can be the shorter
    // one and would push the box down through the seam.
    if (kind != TriangleFace && smoothEdges) {
        unsigned touched = 0;
        if (kind == EdgePair) {
            touched = 1u << triEdge;
        } else {
            const btScalar d[3] = {p[0].dot(dir), p[1].dot(dir), p[2].dot(dir)};
            const btScalar top = std::max(d[0], std::max(d[1], d[2]));
            const btScalar span = top - std::min(d[0], std::min(d[1], d[2]));
            const btScalar tol = btScalar(1e-3) * span + btScalar(1e-5);
            for (int i = 0; i < 3; ++i)
                if (d[i] >= top - tol) touched |= (1u << i) | (1u << ((i + 2) % 3));  // the corner's two edges
            for (int i = 0; i < 3; ++i)  // an edge at the top: only that edge
                if (d[i] >= top - tol && d[(i + 1) % 3] >= top - tol && d[(i + 2) % 3] < top - tol) touched = 1u << i;
        }
        if ((touched & smoothEdges) == touched) sep = faceSep, dir = faceDir, kind = TriangleFace;
    }

    Contact found[Polygon::kMax];
    int count = 0;
    if (kind == TriangleFace) {
        // The box face turned most against the normal, cut to the triangle's outline.
        const int k = dir.absolute().maxAxis(), u = (k + 1) % 3, v = (k + 2) % 3;
        Polygon a, b;
        const btScalar su[4] = {1, -1, -1, 1}, sv[4] = {1, 1, -1, -1};
        for (int i = 0; i < 4; ++i) {
            btVector3 c;
            c[k] = dir[k] > 0 ? -half[k] : half[k];
            c[u] = su[i] * half[u];
            c[v] = sv[i] * half[v];
            a.Add(c);
        }
        for (int e = 0; e < 3 && a.n > 0; ++e) {
            const btVector3 inward = n.cross(edges[e]);
            Clip(a, inward, inward.dot(p[e]), b);
            a = b;
        }
        for (int i = 0; i < a.n; ++i) {
            const btScalar d = (a.p[i] - p[0]).dot(dir) - margin;
            if (d <= threshold) found[count++] = {a.p[i] - dir * d, d};
        }
    } else if (kind == BoxFace) {
        // The triangle cut to the outline of the box face that meets it.
        const int k = boxAxis, u = (k + 1) % 3, v = (k + 2) % 3;
        Polygon a, b;
        for (const btVector3& c : p) a.Add(c + dir * margin);
        const int axes[2] = {u, v};
        for (int axis : axes)
            for (btScalar side : {btScalar(1), btScalar(-1)}) {
                btVector3 s(0, 0, 0);
                s[axis] = -side;
                Clip(a, s, -half[axis], b);  // keeps side * x <= half
                a = b;
            }
        for (int i = 0; i < a.n; ++i) {
            const btScalar d = -half[k] - a.p[i].dot(dir);
            if (d <= threshold) found[count++] = {a.p[i], d};
        }
    } else {
        // Edge across edge: one point between the nearest points of the two.
        btVector3 lo, hi;
        for (int m = 0; m < 3; ++m) lo[m] = hi[m] = dir[m] > 0 ? -half[m] : half[m];
        lo[boxAxis] = -half[boxAxis];
        hi[boxAxis] = half[boxAxis];
        btVector3 onBox, onTri;
        ClosestOnSegments(lo, hi, p[triEdge], p[(triEdge + 1) % 3], onBox, onTri);
        onTri += dir * margin;
        const btScalar d = (onBox - onTri).dot(dir);
        if (d <= threshold) found[count++] = {onTri, d};
    }

    count = KeepFour(found, count, dir, out);
    for (int i = 0; i < count; ++i) out[i].onTriangle = box(out[i].onTriangle);
    normal = box.getBasis() * dir;
    return count;
}

unsigned BoxTriangleCollision::SmoothEdges(const btCollisionObjectWrapper* triangle) {
    const btCollisionObjectWrapper* mesh = triangle->m_parent;
    if (!mesh) return 0;
    const btCollisionShape* shape = mesh->getCollisionShape();
    if (shape->getShapeType() == SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE)
        shape = static_cast<const btScaledBvhTriangleMeshShape*>(shape)->getChildShape();
    const MeshColliderShape* meshShape = MeshColliderShape::Of(shape);
    return meshShape ? meshShape->SeamEdges(triangle->m_partId, triangle->m_index) : 0u;
}

BoxTriangleCollision::BoxTriangleCollision(btPersistentManifold* shared, const btCollisionAlgorithmConstructionInfo& ci,
                                           const btCollisionObjectWrapper* body0,
                                           const btCollisionObjectWrapper* body1)
    : btActivatingCollisionAlgorithm(ci, body0, body1), manifold_(shared) {}

BoxTriangleCollision::~BoxTriangleCollision() {
    if (ownManifold_ && manifold_) m_dispatcher->releaseManifold(manifold_);
}

void BoxTriangleCollision::processCollision(const btCollisionObjectWrapper* body0,
                                            const btCollisionObjectWrapper* body1, const btDispatcherInfo& info,
                                            btManifoldResult* result) {
    const bool boxFirst = body0->getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE;
    const btCollisionObjectWrapper* boxWrap = boxFirst ? body0 : body1;
    const btCollisionObjectWrapper* triWrap = boxFirst ? body1 : body0;
    if (boxWrap->getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE ||
        triWrap->getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE)
        return;
    if (!manifold_) {
        manifold_ = m_dispatcher->getNewManifold(body0->getCollisionObject(), body1->getCollisionObject());
        ownManifold_ = true;
    }
    result->setPersistentManifold(manifold_);

    const auto* boxShape = static_cast<const btBoxShape*>(boxWrap->getCollisionShape());
    const auto* tri = static_cast<const btTriangleShape*>(triWrap->getCollisionShape());
    const btTransform& triPose = triWrap->getWorldTransform();
    const btVector3 corners[3] = {triPose * tri->m_vertices1[0], triPose * tri->m_vertices1[1],
                                  triPose * tri->m_vertices1[2]};
    const btScalar threshold = manifold_->getContactBreakingThreshold() + result->m_closestPointDistanceThreshold;
    btVector3 normal;
    Contact found[kMaxContacts];
    btVector3 travel(0, 0, 0);
    if (const btRigidBody* body = btRigidBody::upcast(boxWrap->getCollisionObject()))
        travel = body->getLinearVelocity() * info.m_timeStep;
    const int count = FindContacts(boxWrap->getWorldTransform(), boxShape->getHalfExtentsWithMargin(), corners,
                                   tri->getMargin(), threshold, normal, found, SmoothEdges(triWrap), travel);
    // The result takes the normal on the manifold's second body, pointing at the first,
    // and the point on that second body.
    const bool boxSecond = manifold_->getBody1() == boxWrap->getCollisionObject();
    for (int i = 0; i < count; ++i) {
        if (boxSecond)
            result->addContactPoint(-normal, found[i].onTriangle + normal * found[i].distance, found[i].distance);
        else
            result->addContactPoint(normal, found[i].onTriangle, found[i].distance);
    }
    if (ownManifold_) result->refreshContactPoints();
}

void BoxTriangleCollision::getAllContactManifolds(btManifoldArray& manifolds) {
    if (manifold_ && ownManifold_) manifolds.push_back(manifold_);
}

btCollisionAlgorithm* BoxTriangleCollision::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* body0,
    const btCollisionObjectWrapper* body1) {
    void* mem = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(BoxTriangleCollision));
    return new (mem) BoxTriangleCollision(ci.m_manifold, ci, body0, body1);
}

void BoxTriangleCollision::Register(btCollisionDispatcher& dispatcher, CreateFunc& f) {
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, TRIANGLE_SHAPE_PROXYTYPE, &f);
    dispatcher.registerCollisionCreateFunc(TRIANGLE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &f);
}

}  // namespace heft
