/*
 * Builds transforms column by column and applies them to points and directions. Columns 0 to 2
 * hold the images of the x, y and z axes and column 3 the translation. Points enter with w = 1 and
 * directions with w = 0, which is the difference between the Multiply methods.
 */
#include "engine/math/Matrix4x4.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace heft {

Matrix4x4 Matrix4x4::Translate(Vector3 t) {
    Matrix4x4 r;
    r.m[3] = glm::vec4(t.x, t.y, t.z, 1.0f);
    return r;
}

Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    // The rotated unit axes are the matrix columns. q must have unit length, because rotating a
    // vector does not divide by it.
    Vector3 c0 = q * Vector3::right(), c1 = q * Vector3::up(), c2 = q * Vector3::forward();
    Matrix4x4 r;
    r.m[0] = glm::vec4(c0.x, c0.y, c0.z, 0.0f);
    r.m[1] = glm::vec4(c1.x, c1.y, c1.z, 0.0f);
    r.m[2] = glm::vec4(c2.x, c2.y, c2.z, 0.0f);
    return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 s) {
    Matrix4x4 r;
    r.m[0][0] = s.x;
    r.m[1][1] = s.y;
    r.m[2][2] = s.z;
    return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s) {
    Matrix4x4 r = Rotate(q);
    // Scaling the columns equals Rotate(q) * Scale(s), so a point is scaled first, then rotated,
    // then moved.
    r.m[0] *= s.x;
    r.m[1] *= s.y;
    r.m[2] *= s.z;
    r.m[3] = glm::vec4(t.x, t.y, t.z, 1.0f);
    return r;
}

// Left-handed view space (camera looks along +z), clip space in GL's [-1, 1] depth.
Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
    return Matrix4x4(glm::perspectiveLH_NO(glm::radians(fovDegrees), aspect, zNear, zFar));
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    return Matrix4x4(glm::orthoLH_NO(left, right, bottom, top, zNear, zFar));
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
    glm::vec4 r = m * glm::vec4(v.x, v.y, v.z, v.w);
    return {r.x, r.y, r.z, r.w};
}

// Needs an invertible matrix; a zero scale on one axis makes the determinant 0.
Matrix4x4 Matrix4x4::inverse() const { return Matrix4x4(glm::inverse(m)); }
Matrix4x4 Matrix4x4::transpose() const { return Matrix4x4(glm::transpose(m)); }

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    glm::vec4 r = m * glm::vec4(p.x, p.y, p.z, 1.0f);
    // A point with w = 0 has no finite projection; it is returned undivided.
    float w = r.w != 0.0f ? 1.0f / r.w : 1.0f;
    return {r.x * w, r.y * w, r.z * w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    glm::vec4 r = m * glm::vec4(p.x, p.y, p.z, 1.0f);
    return {r.x, r.y, r.z};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    // With w = 0 the translation column drops out.
    glm::vec4 r = m * glm::vec4(v.x, v.y, v.z, 0.0f);
    return {r.x, r.y, r.z};
}

}  // namespace heft
