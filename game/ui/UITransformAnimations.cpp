/*
 * Animates position, rotation, scale or image colour between a closed and an open value. A hook
 * starts the interpolator with the two end values and the callback from Done, and raises
 * activated_. From then on Update writes the current value to the target each frame, until that
 * callback lowers the flag and calls Finished. The forced hooks write the end value directly and
 * start no interpolator.
 */
#include "game/ui/UITransformAnimations.h"

#include "engine/math/Quaternion.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace heft {

void LerpedUIAnimation::Begin(Vector3Lerp& lerp, Vector3 from, Vector3 to) {
    // The end values can be set only on a TwoVector3Lerp; an interpolator of another type runs
    // with the values it already has.
    if (auto* two = dynamic_cast<TwoVector3Lerp*>(&lerp)) two->SetValues(from, to);
    lerp.Start(Done());
    activated_ = true;
}

// --- anchored position ---
void AnchorPositionUIAnimation::Reflect(TypeBuilder<AnchorPositionUIAnimation>& t) {
    t.Base<UIAnimation>()
        .Field("ObjectToMove", &AnchorPositionUIAnimation::ObjectToMove)
        .Field("OpenPosition", &AnchorPositionUIAnimation::OpenPosition)
        .Field("ClosePosition", &AnchorPositionUIAnimation::ClosePosition)
        .Field("movementLerp", &AnchorPositionUIAnimation::movementLerp);
}
// Starts at ClosePosition wherever the rectangle is now, so opening in the middle of a close jumps
// there first.
void AnchorPositionUIAnimation::OnOpen() { Begin(movementLerp, ClosePosition, OpenPosition); }
void AnchorPositionUIAnimation::OnClose() { Begin(movementLerp, OpenPosition, ClosePosition); }
void AnchorPositionUIAnimation::OnForceOpen() {
    // Only x and y are used; the z of the configured positions has no effect on an anchored
    // position.
    if (RectTransform* r = ObjectToMove.Get()) r->SetAnchoredPosition({OpenPosition.x, OpenPosition.y});
}
void AnchorPositionUIAnimation::OnForceClose() {
    if (RectTransform* r = ObjectToMove.Get()) r->SetAnchoredPosition({ClosePosition.x, ClosePosition.y});
}
void AnchorPositionUIAnimation::Update() {
    if (!activated_) return;
    // Read outside the target check, so the interpolator is still queried on each active frame
    // when the target is missing.
    const Vector3 v = movementLerp.GetValue();
    if (RectTransform* r = ObjectToMove.Get()) r->SetAnchoredPosition({v.x, v.y});
}

// --- image colour ---
void ImageChangeColorUIAnimation::Reflect(TypeBuilder<ImageChangeColorUIAnimation>& t) {
    t.Base<UIAnimation>()
        .Field("colorLerp", &ImageChangeColorUIAnimation::colorLerp)
        .Field("OpenColor", &ImageChangeColorUIAnimation::OpenColor)
        .Field("CloseColor", &ImageChangeColorUIAnimation::CloseColor)
        .Field("image", &ImageChangeColorUIAnimation::image);
}
void ImageChangeColorUIAnimation::OnOpen() {
    // This interpolator takes its two colours in Start, so the class raises the flag itself
    // instead of going through Begin.
    colorLerp.Start(CloseColor, OpenColor, Done());
    activated_ = true;
}
void ImageChangeColorUIAnimation::OnClose() {
    colorLerp.Start(OpenColor, CloseColor, Done());
    activated_ = true;
}
void ImageChangeColorUIAnimation::OnForceOpen() {
    if (Image* i = image.Get()) i->SetColor(OpenColor);
}
void ImageChangeColorUIAnimation::OnForceClose() {
    if (Image* i = image.Get()) i->SetColor(CloseColor);
}
void ImageChangeColorUIAnimation::Update() {
    if (!activated_) return;
    const Color c = colorLerp.GetValue();
    if (Image* i = image.Get()) i->SetColor(c);
}

// --- rotation: the Euler angles are blended as numbers, then converted ---
void RotationUIAnimation::Reflect(TypeBuilder<RotationUIAnimation>& t) {
    t.Base<UIAnimation>()
        .Field("ObjectToRotate", &RotationUIAnimation::ObjectToRotate)
        .Field("FromRotation", &RotationUIAnimation::FromRotation)
        .Field("ToRotation", &RotationUIAnimation::ToRotation)
        .Field("rotationLerp", &RotationUIAnimation::rotationLerp);
}
// FromRotation is the closed state and ToRotation the open one; closing swaps them.
void RotationUIAnimation::OnOpen() { Begin(rotationLerp, FromRotation, ToRotation); }
void RotationUIAnimation::OnClose() { Begin(rotationLerp, ToRotation, FromRotation); }
void RotationUIAnimation::OnForceOpen() {
    if (RectTransform* r = ObjectToRotate.Get()) r->SetRotation(Quaternion::Euler(ToRotation));
}
void RotationUIAnimation::OnForceClose() {
    if (RectTransform* r = ObjectToRotate.Get()) r->SetRotation(Quaternion::Euler(FromRotation));
}
void RotationUIAnimation::Update() {
    if (!activated_) return;
    const Vector3 e = rotationLerp.GetValue();
    // Converting after the blend keeps the configured path: halfway from 0 to 270 degrees is 135,
    // not the short way round through -45, and 0 to 360 is a full turn.
    if (RectTransform* r = ObjectToRotate.Get()) r->SetRotation(Quaternion::Euler(e));
}

// --- scale ---
void ScaleUIAnimation::Reflect(TypeBuilder<ScaleUIAnimation>& t) {
    t.Base<UIAnimation>()
        .Field("ObjectToScale", &ScaleUIAnimation::ObjectToScale)
        .Field("OpenScale", &ScaleUIAnimation::OpenScale)
        .Field("ClosedScale", &ScaleUIAnimation::ClosedScale)
        .Field("scaleLerp", &ScaleUIAnimation::scaleLerp);
}
// The full range is run each time, whatever the current scale; ScaleUIOpenCloseAnimation below is
// the variant that continues from it.
void ScaleUIAnimation::OnOpen() { Begin(scaleLerp, ClosedScale, OpenScale); }
void ScaleUIAnimation::OnClose() { Begin(scaleLerp, OpenScale, ClosedScale); }
void ScaleUIAnimation::OnForceOpen() {
    if (RectTransform* r = ObjectToScale.Get()) r->SetLocalScale(OpenScale);
}
void ScaleUIAnimation::OnForceClose() {
    if (RectTransform* r = ObjectToScale.Get()) r->SetLocalScale(ClosedScale);
}
void ScaleUIAnimation::Update() {
    if (!activated_) return;
    const Vector3 s = scaleLerp.GetValue();
    if (RectTransform* r = ObjectToScale.Get()) r->SetLocalScale(s);
}

// --- scale with its own open and close timing, from the current scale ---
void ScaleUIOpenCloseAnimation::Reflect(TypeBuilder<ScaleUIOpenCloseAnimation>& t) {
    t.Base<UIAnimation>()
        .Field("ObjectToScale", &ScaleUIOpenCloseAnimation::ObjectToScale)
        .Field("OpenScale", &ScaleUIOpenCloseAnimation::OpenScale)
        .Field("ClosedScale", &ScaleUIOpenCloseAnimation::ClosedScale)
        .Field("openScale", &ScaleUIOpenCloseAnimation::openScale)
        .Field("closeScale", &ScaleUIOpenCloseAnimation::closeScale);
}
void ScaleUIOpenCloseAnimation::OnOpen() {
    RectTransform* r = ObjectToScale.Get();
    // openScale is the interpolator and OpenScale the target value; the names differ only in the
    // first letter. Update reads whichever interpolator this pointer selects, so it has to change
    // together with the one given to Begin.
    currentScale_ = &openScale;
    // Starting from the current scale avoids a jump: if a close is interrupted at 0.4, the opening
    // grows from 0.4. Without a target, the closed value stands in as the start.
    Begin(openScale, r ? r->localScale() : ClosedScale, OpenScale);
}
void ScaleUIOpenCloseAnimation::OnClose() {
    RectTransform* r = ObjectToScale.Get();
    currentScale_ = &closeScale;
    // The mirror of OnOpen: shrinks from the current scale with the closing interpolator, or from
    // OpenScale when there is no target.
    Begin(closeScale, r ? r->localScale() : OpenScale, ClosedScale);
}
void ScaleUIOpenCloseAnimation::OnForceOpen() {
    if (RectTransform* r = ObjectToScale.Get()) r->SetLocalScale(OpenScale);
}
void ScaleUIOpenCloseAnimation::OnForceClose() {
    if (RectTransform* r = ObjectToScale.Get()) r->SetLocalScale(ClosedScale);
}
void ScaleUIOpenCloseAnimation::Update() {
    // The pointer is null until the first animated open or close.
    if (!activated_ || !currentScale_) return;
    const Vector3 s = currentScale_->GetValue();
    if (RectTransform* r = ObjectToScale.Get()) r->SetLocalScale(s);
}

}  // namespace heft
