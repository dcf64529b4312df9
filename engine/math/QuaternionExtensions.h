#pragma once
// Smoothing and integration of rotations through their quaternion derivative.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"

namespace heft {

struct QuaternionExtensions {
    // Smooth-damps each component towards target (taking the short way round), then
    // renormalises and keeps the derivative tangent to the result. `derivative` is the
    // caller's remembered velocity; deltaTime is the frame's step.
    static Quaternion SmoothDamp(Quaternion current, Quaternion target, Quaternion& derivative, float smoothTime,
                                 float deltaTime);
    // q advanced by angular velocity (radians per second) over deltaTime, renormalised.
    static Quaternion IntegrateRotation(Quaternion rotation, Vector3 angularVelocity, float deltaTime);
    // dq/dt = 1/2 (0, w) q, and back.
    static Quaternion AngVelToDeriv(Quaternion current, Vector3 angularVelocity);
    static Vector3 DerivToAngVel(Quaternion current, Quaternion derivative);

    static Vector4 ToVector4(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
    static Quaternion ToQuaternion(Vector4 v) { return {v.x, v.y, v.z, v.w}; }
};

}  // namespace heft
