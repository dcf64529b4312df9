/*
 * Builds rotations from angles, axes and directions, reads them back, and blends between them.
 * Most results pass through normalized(), which keeps rounding errors from building up. Since q
 * and -q are the same rotation, the blends, Angle and ToAngleAxis first settle on one sign. Dot
 * products of unit quaternions give the cosine of half the rotation angle, which is why a factor
 * of 2 appears when angles are read out.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

namespace heft {

namespace {
float WrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    // fmod keeps the sign, so -30 becomes 330. A tiny negative can round up to exactly 360, which
    // the next line turns into 0.
    if (d < 0.0f) d += 360.0f;
    if (d >= 360.0f) d -= 360.0f;
    return d;
}
}  // namespace

Quaternion Quaternion::normalized() const {
    float n = std::sqrt(Dot(*this, *this));
    // A quaternion of almost no length has no direction to keep, so it becomes the identity.
    if (n < 1e-12f) return identity();
    return {x / n, y / n, z / n, w / n};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 a = axis.normalized();
    if (a.sqrMagnitude() == 0.0f) return identity();
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {a.x * s, a.y * s, a.z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
    Quaternion q = normalized();
    // Choosing w >= 0 keeps the angle within 0..180: 270 degrees about up reads as 90 degrees
    // about down.
    if (q.w < 0.0f) q = {-q.x, -q.y, -q.z, -q.w};
    float s = std::sqrt(Mathf::Max(0.0f, 1.0f - q.w * q.w));
    degrees = 2.0f * std::acos(Mathf::Clamp(q.w, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    // s is the sine of half the angle. Near zero the axis is undefined, so a fixed one is returned
    // instead of dividing.
    axis = s < 1e-6f ? Vector3::right() : Vector3{q.x / s, q.y / s, q.z / s};
}

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
    // z first, then x, then y: q = qy * qx * qz
    return AngleAxis(ey, Vector3::up()) * AngleAxis(ex, Vector3::right()) * AngleAxis(ez, Vector3::forward());
}

Vector3 Quaternion::eulerAngles() const {
    Quaternion q = normalized();
    // Rotation matrix elements of R = Ry * Rx * Rz.
    float r12 = 2.0f * (q.y * q.z - q.w * q.x);  // -sin(x)
    float r10 = 2.0f * (q.x * q.y + q.w * q.z);  // cos(x) sin(z)
    float r11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);  // cos(x) cos(z)
    float sx = Mathf::Clamp(-r12, -1.0f, 1.0f);
    // This is the size of cos(x), so pitch stays within -90..90 before wrapping. Euler(100, 0, 0)
    // therefore reads back as (80, 180, 180), the same rotation.
    float cx = std::sqrt(r10 * r10 + r11 * r11);
    float ex, ey, ez;
    // Pitch from atan2 rather than asin: exact near +-90 degrees, where asin loses the angle.
    ex = std::atan2(sx, cx) * Mathf::Rad2Deg;
    if (cx < 1e-5f) {
        // Gimbal lock: yaw and roll turn about the same axis; put it all into y.
        float r00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
        // Here r02 and r22 both shrink to zero with cos(x), so yaw comes from the first column,
        // which is (cos y, 0, -sin y) when roll is zero.
        float r20 = 2.0f * (q.x * q.z - q.w * q.y);
        ey = std::atan2(-r20, r00) * Mathf::Rad2Deg;
        ez = 0.0f;
    } else {
        float r02 = 2.0f * (q.x * q.z + q.w * q.y);
        float r22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
        ey = std::atan2(r02, r22) * Mathf::Rad2Deg;
        ez = std::atan2(r10, r11) * Mathf::Rad2Deg;
    }
    return {WrapDegrees(ex), WrapDegrees(ey), WrapDegrees(ez)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity();
    // The order up x forward gives right in this handedness: +y x +z is +x. Up is only a hint,
    // since the true up is rebuilt from f and r.
    Vector3 r = Vector3::Cross(up, f).normalized();
    if (r.sqrMagnitude() == 0.0f) {
        // forward parallel to up: pick any perpendicular right axis
        r = Vector3::Cross(std::fabs(f.y) < 0.9f ? Vector3::up() : Vector3::right(), f).normalized();
    }
    Vector3 u = Vector3::Cross(f, r);
    // Columns of the rotation matrix: r, u, f.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch solves for a component that is large enough to divide by; s is four times that
    // component. A half turn about y has trace -1 and w = 0, so it takes the m11 branch with s = 4
    // and y = 1.
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized(), b = to.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity();
    float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-6f) return identity();
    // Opposite vectors leave both the cross product and 1 + d near zero. Any perpendicular axis
    // will do: right x a, or up x a when a lies along right.
    if (d <= -1.0f + 1e-6f) {
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // Adding 1 to the cosine halves the angle without trigonometry. At 90 degrees the cross
    // product has length 1 and w is 1, which normalises to 0.707 each, the values for a 45 degree
    // half angle.
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    float d = std::fabs(Dot(a.normalized(), b.normalized()));
    // Rotations closer than about 0.16 degrees count as equal, because acos is imprecise near 1.
    if (d > 0.999999f) return 0.0f;
    return 2.0f * std::acos(Mathf::Min(d, 1.0f)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float d = Dot(a, b);
    // Negating b leaves its rotation unchanged but makes the blend take the shorter arc.
    if (d < 0.0f) { b = {-b.x, -b.y, -b.z, -b.w}; d = -d; }
    // For nearly equal inputs sin(theta) approaches zero, and a normalised linear blend is
    // practically the same.
    if (d > 0.9995f) return LerpUnclamped(a, b, t);
    float theta = std::acos(Mathf::Clamp(d, -1.0f, 1.0f));
    float s = std::sin(theta);
    float wa = std::sin((1.0f - t) * theta) / s, wb = std::sin(t * theta) / s;
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    float angle = Angle(from, to);
    // Avoids dividing by zero and lands exactly on the target once Angle reports no difference.
    if (angle == 0.0f) return to;
    // With 90 degrees to go and maxDegrees 30, t is 1/3. The cap at 1 prevents passing the target.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegrees / angle));
}

}  // namespace heft
