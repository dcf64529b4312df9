#pragma once
// Scales a screen-space canvas so layouts made for the reference resolution (portrait
// 1080 x 1920) fit any screen: matchWidthOrHeight 0 follows the width, 1 the height,
// in between a logarithmic blend of the two.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace heft {

template <class T>
class TypeBuilder;


enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

class CanvasScaler : public Behaviour {
public:
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0.0f;
    float scaleFactor = 1.0f;  // ConstantPixelSize

    float ComputeScaleFactor(Vector2 screen) const;

    static void Reflect(TypeBuilder<CanvasScaler>& t);
};

}  // namespace heft
