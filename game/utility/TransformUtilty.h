#pragma once
// Transform shortcuts: children, world coordinates one at a time, reset.
#include <optional>
#include <vector>

namespace heft {

class Transform;

struct TransformUtilty {
    static std::vector<Transform*> GetChildren(const Transform& transform);
    static float GetX(const Transform& transform);
    static float GetY(const Transform& transform);
    static float GetZ(const Transform& transform);
    // Replaces only the given world coordinates.
    static void SetPosition(Transform& transform, std::optional<float> x = std::nullopt,
                            std::optional<float> y = std::nullopt, std::optional<float> z = std::nullopt);
    static void AddToZ(Transform& transform, float value);
    // Local position zero, rotation identity, scale one.
    static void Reset(Transform& transform);
};

}  // namespace heft
