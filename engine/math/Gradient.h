#pragma once
// A colour ramp over 0..1 from colour keys and alpha keys, blended or stepped.
// A plain record so scenes can store it.
#include <vector>

#include "engine/math/Color.h"

namespace heft {

struct GradientColorKey {
    Color color = Color::white();
    float time = 0.0f;
    bool operator==(const GradientColorKey&) const = default;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
    bool operator==(const GradientAlphaKey&) const = default;
};

enum class GradientMode { Blend = 0, Fixed = 1 };

struct Gradient {
    std::vector<GradientColorKey> colorKeys{{Color::white(), 0.0f}, {Color::white(), 1.0f}};
    std::vector<GradientAlphaKey> alphaKeys{{1.0f, 0.0f}, {1.0f, 1.0f}};
    GradientMode mode = GradientMode::Blend;

    // Blend: linear between the keys around t; Fixed: the first key at or after t.
    // Outside the keys the nearest key holds. Allocates nothing.
    Color Evaluate(float time) const;
    void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);

    bool operator==(const Gradient&) const = default;
};

}  // namespace heft
