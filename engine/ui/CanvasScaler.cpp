/*
 * Computes the canvas scale factor from the screen size, either fixed or fitted to a reference
 * resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/reflect/TypeBuilder.h"
#include <cmath>

namespace heft {

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    // Sizes of zero or less have no usable logarithm.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    float m = Mathf::Clamp01(matchWidthOrHeight);
    float lw = std::log2(screen.x / referenceResolution.x);
    float lh = std::log2(screen.y / referenceResolution.y);
    // Twice the width and half the height give logs 1 and -1; at m = 0.5 they cancel to a scale of
    // 1, where a plain average would give 1.25.
    return std::exp2(lw + (lh - lw) * m);
}

void CanvasScaler::Reflect(TypeBuilder<CanvasScaler>& t) {
    t.Base<Behaviour>()
        .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("scaleFactor", &CanvasScaler::scaleFactor);
}

}  // namespace heft
