/*
 * Computes midpoints, products, absolute values, masked resets and wrapped angles component by
 * component. Arguments are taken by value, so the caller's vectors stay as they were.
 */
#pragma once
// Small vector helpers.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace heft {

struct VectorExtensions {
    static Vector3 MiddlePoint(Vector3 a, Vector3 b) { return (a + b) * 0.5f; }
    // Components whose modifier component is exactly 1 become 0.
    static Vector3 Reset(Vector3 v, Vector3 modifier) {
        // The modifier is a mask, not a scale, and is compared exactly: v = (5, 6, 7) with
        // modifier (1, 0, 0.5) gives (0, 6, 7).
        return {modifier.x == 1.0f ? 0.0f : v.x, modifier.y == 1.0f ? 0.0f : v.y, modifier.z == 1.0f ? 0.0f : v.z};
    }
    static Vector2 Reset(Vector2 v, Vector2 modifier) {
        return {modifier.x == 1.0f ? 0.0f : v.x, modifier.y == 1.0f ? 0.0f : v.y};
    }
    static Vector3 MultiplyBy(Vector3 v, Vector3 by) { return Vector3::Scale(v, by); }
    static Vector2 MultiplyBy(Vector2 v, Vector2 by) { return Vector2::Scale(v, by); }
    static Vector3 Abs(Vector3 v) { return {Mathf::Abs(v.x), Mathf::Abs(v.y), Mathf::Abs(v.z)}; }
    static Vector2 Abs(Vector2 v) { return {Mathf::Abs(v.x), Mathf::Abs(v.y)}; }
    // Each angle wrapped into [-180, 180] by whole turns.
    static float RemapRotation(float angle);
    static Vector3 RemapRotation(Vector3 angles) {
        return {RemapRotation(angles.x), RemapRotation(angles.y), RemapRotation(angles.z)};
    }
};

}  // namespace heft
