/*
 * Supplies the Bullet constraint that locks two bodies together at the frames the caller passes,
 * leaving no axis free.
 */
#include "engine/physics/FixedJoint.h"

#include <btBulletDynamicsCommon.h>

namespace heft {

std::unique_ptr<btTypedConstraint> FixedJoint::Build(btRigidBody& bodyA, btRigidBody& bodyB, const btTransform& frameA,
                                                     const btTransform& frameB) {
    return std::make_unique<btFixedConstraint>(bodyA, bodyB, frameA, frameB);
}

}  // namespace heft
