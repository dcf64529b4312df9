#pragma once
// A ball joint with a twist limit about `axis` and swing limits about swingAxis and the
// axis normal to both (a cone-twist constraint), for ragdolls. Limits in degrees; the
// twist range is made symmetric (the larger of |low| and |high|).
#include "engine/physics/Joint.h"

namespace heft {

template <class T>
class TypeBuilder;

struct SoftJointLimit {
    float limit = 0.0f;  // degrees
    float bounciness = 0.0f;
    static void Reflect(TypeBuilder<SoftJointLimit>& t);
};

class CharacterJoint : public Joint {
public:
    static void Reflect(TypeBuilder<CharacterJoint>& t);

    Vector3 swingAxis() const { return swingAxis_; }
    void SetSwingAxis(Vector3 a) { swingAxis_ = a; Changed(); }
    SoftJointLimit lowTwistLimit() const { return lowTwist_; }
    void SetLowTwistLimit(SoftJointLimit l) { lowTwist_ = l; Changed(); }
    SoftJointLimit highTwistLimit() const { return highTwist_; }
    void SetHighTwistLimit(SoftJointLimit l) { highTwist_ = l; Changed(); }
    SoftJointLimit swing1Limit() const { return swing1_; }
    void SetSwing1Limit(SoftJointLimit l) { swing1_ = l; Changed(); }
    SoftJointLimit swing2Limit() const { return swing2_; }
    void SetSwing2Limit(SoftJointLimit l) { swing2_ = l; Changed(); }
    // On: when the anchors drift more than projectionDistance apart, this body is moved
    // back onto the connected anchor after the step.
    bool enableProjection() const { return enableProjection_; }
    void SetEnableProjection(bool p) { enableProjection_ = p; }
    float projectionDistance() const { return projectionDistance_; }
    void SetProjectionDistance(float d) { projectionDistance_ = d; }

protected:
    std::unique_ptr<btTypedConstraint> Build(btRigidBody& bodyA, btRigidBody& bodyB, const btTransform& frameA,
                                             const btTransform& frameB) override;
    void AfterStep(Vector3 anchorA, Vector3 anchorB) override;
    Vector3 SecondaryAxis() const override { return swingAxis_; }

private:
    Vector3 swingAxis_{0, 1, 0};
    SoftJointLimit lowTwist_{-20.0f, 0.0f};
    SoftJointLimit highTwist_{70.0f, 0.0f};
    SoftJointLimit swing1_{40.0f, 0.0f};
    SoftJointLimit swing2_{40.0f, 0.0f};
    bool enableProjection_ = false;
    float projectionDistance_ = 0.1f;
};

}  // namespace heft
