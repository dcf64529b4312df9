/*
 * Declares the animations that interpolate between two configured values, including an image's
 * colour. LerpedUIAnimation supplies the running flag and the completion callback; each final
 * class adds a target, its end values and an interpolator, and writes the value in its own Update.
 */
#pragma once
// Interpolated moves of a UI rectangle: anchored position, rotation, scale. Each
// transition starts from the configured value of the opposite state, except
// ScaleUIOpenCloseAnimation, which starts from the current scale.
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/ui/UIAnimation.h"
#include "game/utility/ColorLerp.h"
#include "game/utility/Vector3Lerp.h"

namespace heft {

class Image;
class RectTransform;

// The running flag and completion shared by the interpolated members.
class LerpedUIAnimation : public UIAnimation {
protected:
    // Sets the end values where the interpolator accepts them, starts it with Done() and raises
    // the flag.
    void Begin(Vector3Lerp& lerp, Vector3 from, Vector3 to);
    // Raises the flag alone; starting something that later calls Done()'s action is left to the
    // caller.
    void BeginTimer() { activated_ = true; }
    Action Done() {
        // Captures this, so the element has to live as long as the interpolator may still call
        // back.
        return [this] {
            // A second call after completion does nothing, so Finished is not run twice for one
            // transition.
            if (!activated_) return;
            // Lowered before Finished, because the callback may start the next transition, which
            // raises the flag again; lowering it afterwards would stop that one.
            activated_ = false;
            Finished();
        };
    }
    // True while a transition runs; the Update methods write to their target only then.
    bool activated_ = false;
};

class AnchorPositionUIAnimation final : public LerpedUIAnimation {
public:
    static void Reflect(TypeBuilder<AnchorPositionUIAnimation>& t);
    Ref<RectTransform> ObjectToMove;
    Vector3 OpenPosition;
    Vector3 ClosePosition;
    TwoVector3Lerp movementLerp;
    void OnOpen() override;
    void OnClose() override;
    void OnForceOpen() override;
    void OnForceClose() override;
    void Update() override;
};

class ImageChangeColorUIAnimation final : public LerpedUIAnimation {
public:
    static void Reflect(TypeBuilder<ImageChangeColorUIAnimation>& t);
    ColorLerp colorLerp;
    Color OpenColor = Color::white();
    // Both colours default to white, so a transition shows no change until one of them is
    // configured.
    Color CloseColor = Color::white();
    Ref<Image> image;
    void OnOpen() override;
    void OnClose() override;
    void OnForceOpen() override;
    void OnForceClose() override;
    void Update() override;
};

class RotationUIAnimation final : public LerpedUIAnimation {
public:
    static void Reflect(TypeBuilder<RotationUIAnimation>& t);
    Ref<RectTransform> ObjectToRotate;
    // The closed state, in Euler angles; ToRotation is the open one.
    Vector3 FromRotation;
    Vector3 ToRotation;
    TwoVector3Lerp rotationLerp;
    void OnOpen() override;
    void OnClose() override;
    void OnForceOpen() override;
    void OnForceClose() override;
    void Update() override;
};

class ScaleUIAnimation final : public LerpedUIAnimation {
public:
    static void Reflect(TypeBuilder<ScaleUIAnimation>& t);
    Ref<RectTransform> ObjectToScale;
    Vector3 OpenScale{1, 1, 1};
    Vector3 ClosedScale;
    TwoVector3Lerp scaleLerp;
    void OnOpen() override;
    void OnClose() override;
    void OnForceOpen() override;
    void OnForceClose() override;
    void Update() override;
};

class ScaleUIOpenCloseAnimation final : public LerpedUIAnimation {
public:
    static void Reflect(TypeBuilder<ScaleUIOpenCloseAnimation>& t);
    Ref<RectTransform> ObjectToScale;
    Vector3 OpenScale{1, 1, 1};
    Vector3 ClosedScale;
    // Separate interpolators let opening and closing differ in timing.
    TwoVector3Lerp openScale;
    TwoVector3Lerp closeScale;
    void OnOpen() override;
    void OnClose() override;
    void OnForceOpen() override;
    void OnForceClose() override;
    void Update() override;

private:
    // Not owned: points at openScale or closeScale of this same object, or is null before the
    // first transition.
    TwoVector3Lerp* currentScale_ = nullptr;
};

}  // namespace heft
