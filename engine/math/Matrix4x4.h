/*
 * Wraps a glm matrix that starts as the identity and is composed by multiplication, with the
 * right-hand factor applied first. The factories build the parts, operator* chains them, and the
 * Multiply methods carry vectors through the result.
 */
#pragma once
// Column-major 4x4 matrix (m[column][row]), backed by glm for the heavy operations.
#include <glm/mat4x4.hpp>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"

namespace heft {

struct Matrix4x4 {
    glm::mat4 m{1.0f};

    Matrix4x4() = default;
    explicit Matrix4x4(const glm::mat4& g) : m(g) {}

    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 Translate(Vector3 t);
    static Matrix4x4 Rotate(Quaternion q);
    static Matrix4x4 Scale(Vector3 s);
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    // (a * b) applied to v equals a applied to b * v, so a parent's matrix goes on the left.
    Matrix4x4 operator*(const Matrix4x4& o) const { return Matrix4x4(m * o.m); }
    Vector4 operator*(Vector4 v) const;
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;

    Vector3 MultiplyPoint(Vector3 p) const;     // with perspective divide
    Vector3 MultiplyPoint3x4(Vector3 p) const;  // affine
    Vector3 MultiplyVector(Vector3 v) const;
    Vector4 GetColumn(int i) const { return {m[i][0], m[i][1], m[i][2], m[i][3]}; }
    Vector3 GetPosition() const { return {m[3][0], m[3][1], m[3][2]}; }
    // Points at 16 contiguous floats inside this object, translation at indices 12 to 14; it is
    // valid only while the matrix lives.
    const float* data() const { return &m[0][0]; }
};

}  // namespace heft
