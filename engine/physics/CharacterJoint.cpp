#include "engine/physics/CharacterJoint.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Rigidbody.h"

namespace heft {

namespace {
// Bullet's cone-twist constraint jitters with spans near zero.
float Span(float degrees) { return std::max(std::fabs(degrees), 3.0f) * Mathf::Deg2Rad; }
}  // namespace

std::unique_ptr<btTypedConstraint> CharacterJoint::Build(btRigidBody& bodyA, btRigidBody& bodyB,
                                                         const btTransform& frameA, const btTransform& frameB) {
    auto c = std::make_unique<btConeTwistConstraint>(bodyA, bodyB, frameA, frameB);
    // Bullet's frame: x twists; swing span 1 turns about z, span 2 about y (our swing axis).
    float twist = std::max(std::fabs(lowTwist_.limit), std::fabs(highTwist_.limit));
    c->setLimit(Span(swing2_.limit), Span(swing1_.limit), Span(twist), 0.9f, 0.3f, 1.0f);
    c->setDamping(0.05f);
    return c;
}

void CharacterJoint::AfterStep(Vector3 anchorA, Vector3 anchorB) {
    if (!enableProjection_) return;
    Vector3 error = anchorB - anchorA;
    if (error.magnitude() <= projectionDistance_) return;
    // Pull this body back so the anchors sit projectionDistance apart at most.
    Vector3 fix = error - error.normalized() * projectionDistance_;
    Rigidbody* rb = GetComponent<Rigidbody>();
    if (!rb) return;
    transform()->SetPosition(transform()->position() + fix);
}

}  // namespace heft
