#pragma once
// Holds the body at its pose relative to the connected body (or the world) as it was when
// the joint was built.
#include "engine/physics/Joint.h"

namespace heft {

template <class T>
class TypeBuilder;

class FixedJoint : public Joint {
public:
    static void Reflect(TypeBuilder<FixedJoint>& t);

protected:
    std::unique_ptr<btTypedConstraint> Build(btRigidBody& bodyA, btRigidBody& bodyB, const btTransform& frameA,
                                             const btTransform& frameB) override;
};

}  // namespace heft
