/*
 * Eases a transform towards a target scale that follows the slider. OnSliderChange only moves the
 * target, and Update does the visible change frame by frame. ForceSize writes the transform
 * directly and leaves the target as it was.
 */
#include "game/player/PlayerScaler.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/PlayerSlider.h"
#include "game/player/SizeBlend.h"

namespace heft {

void PlayerScaler::Reflect(TypeBuilder<PlayerScaler>& t) {
    t.Base<Behaviour>()
        .Field("ScalingTransform", &PlayerScaler::ScalingTransform)
        .Field("MinScale", &PlayerScaler::MinScale)
        .Field("MidScale", &PlayerScaler::MidScale)
        .Field("MaxScale", &PlayerScaler::MaxScale)
        .Field("ScaleSpeed", &PlayerScaler::ScaleSpeed)
        .Method("ForceSize", &PlayerScaler::ForceSize);
}

void PlayerScaler::Start() {
    // Starting from the scale already set keeps Update from pulling the body to the default 1, 1,
    // 1 before the first size change.
    if (Transform* s = ScalingTransform.Get()) targetScale_ = s->localScale();
    if (PlayerSlider* slider = PlayerSlider::For(this)) slider->OnSliderChanged.Add(this, &PlayerScaler::OnSliderChange);
}

void PlayerScaler::OnSliderChange(float t) { targetScale_ = SizeBlend(MinScale, MidScale, MaxScale, t); }

void PlayerScaler::ForceSize(float t) {
    if (Transform* s = ScalingTransform.Get()) s->SetLocalScale(SizeBlend(MinScale, MidScale, MaxScale, t));
}

void PlayerScaler::Update() {
    Transform* s = ScalingTransform.Get();
    if (!s) return;
    const float dt = Time::deltaTime();
    // At a frame time of 0.02 s the default ScaleSpeed of 10 gives a smoothing time of 0.2 s, so a
    // larger value is slower. velocity_ must persist between frames for the motion to stay smooth.
    s->SetLocalScale(Vector3::SmoothDamp(s->localScale(), targetScale_, velocity_, ScaleSpeed * dt, dt));
}

}  // namespace heft
