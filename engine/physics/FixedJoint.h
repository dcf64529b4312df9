#pragma once
// Holds the body at its pose relative to the connected body (or the world) as it was when
// the joint was built.
#include "engine/physics/Joint.h"

namespace heft {

class FixedJoint : public Joint {
protected:
    std::unique_ptr<btTypedConstraint> Build(btRigidBody& bodyA, btRigidBody& bodyB, const btTransform& frameA,
                                             const btTransform& frameB) override;
};

}  // namespace heft
