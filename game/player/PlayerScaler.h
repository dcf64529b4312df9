#pragma once
// The visible body's scale follows the size value, smoothed each frame.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace heft {

template <class T>
class TypeBuilder;
class Transform;

class PlayerScaler final : public Behaviour {
public:
    static void Reflect(TypeBuilder<PlayerScaler>& t);

    Ref<Transform> ScalingTransform;
    Vector3 MinScale{1, 1, 1};
    Vector3 MidScale{1, 1, 1};
    Vector3 MaxScale{1, 1, 1};
    float ScaleSpeed = 10.0f;  // times the frame's delta time = the smoothing time

    // The scale of size t at once (the target follows with the next change).
    void ForceSize(float t);
    void OnSliderChange(float t);
    Vector3 targetScale() const { return targetScale_; }

    void Start() override;
    void Update() override;

private:
    Vector3 targetScale_{1, 1, 1};
    Vector3 velocity_;
};

}  // namespace heft
