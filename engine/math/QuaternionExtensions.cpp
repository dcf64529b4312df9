/*
 * Steps rotations through time by treating a quaternion as four numbers and pulling the result
 * back to unit length. SmoothDamp runs each component through the scalar version, with the
 * velocities kept in derivative between calls. IntegrateRotation gets its rate from AngVelToDeriv,
 * and DerivToAngVel reverses that conversion.
 */
#include "engine/math/QuaternionExtensions.h"

#include "engine/math/Mathf.h"

namespace heft {

Quaternion QuaternionExtensions::SmoothDamp(Quaternion current, Quaternion target, Quaternion& derivative,
                                            float smoothTime, float deltaTime) {
    // A zero or negative step changes neither the rotation nor the derivative.
    if (deltaTime < Mathf::Epsilon) return current;
    float sign = Quaternion::Dot(current, target) > 0.0f ? 1.0f : -1.0f;
    target = {target.x * sign, target.y * sign, target.z * sign, target.w * sign};
    Vector4 result = Vector4(Mathf::SmoothDamp(current.x, target.x, derivative.x, smoothTime, deltaTime),
                             Mathf::SmoothDamp(current.y, target.y, derivative.y, smoothTime, deltaTime),
                             Mathf::SmoothDamp(current.z, target.z, derivative.z, smoothTime, deltaTime),
                             Mathf::SmoothDamp(current.w, target.w, derivative.w, smoothTime, deltaTime))
                         .normalized();
    float rr = Vector4::Dot(result, result);
    if (rr > 0.0f) {
        Vector4 d = ToVector4(derivative);
        // A unit quaternion can only move at right angles to itself. The part of the velocity
        // along the result would merely change its length, so it is removed.
        Vector4 along = result * (Vector4::Dot(result, d) / rr);
        derivative = ToQuaternion(d - along);
    }
    return ToQuaternion(result);
}

Quaternion QuaternionExtensions::AngVelToDeriv(Quaternion current, Vector3 w) {
    // Multiplying on the left means w is measured in the outer axes, not the rotated ones. At
    // identity, w = (0, 2, 0) gives the derivative (0, 1, 0, 0).
    Quaternion r = Quaternion(w.x, w.y, w.z, 0.0f) * current;
    return {0.5f * r.x, 0.5f * r.y, 0.5f * r.z, 0.5f * r.w};
}

Vector3 QuaternionExtensions::DerivToAngVel(Quaternion current, Quaternion derivative) {
    Quaternion r = derivative * Quaternion::Inverse(current);
    return {2.0f * r.x, 2.0f * r.y, 2.0f * r.z};
}

Quaternion QuaternionExtensions::IntegrateRotation(Quaternion rotation, Vector3 angularVelocity, float deltaTime) {
    if (deltaTime < Mathf::Epsilon) return rotation;
    Quaternion d = AngVelToDeriv(rotation, angularVelocity);
    // One straight step along the derivative falls slightly short of the true arc, and more so for
    // large steps.
    Vector4 pred(rotation.x + d.x * deltaTime, rotation.y + d.y * deltaTime, rotation.z + d.z * deltaTime,
                 rotation.w + d.w * deltaTime);
    return ToQuaternion(pred.normalized());
}

}  // namespace heft
