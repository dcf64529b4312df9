#pragma once
// A tap-to-fill bar for repeated-tap challenges. RepeatedTapBar_Start opens it and starts
// counting taps of the primary pointer (up to MaxTaps; optionally one tap is lost every
// DecreaseTapsTimer seconds); the fill follows the taps smoothly and is coloured by
// colorGradient. RepeatedTapBar_End closes it and reports the fill. Taps, timer and fill
// carry over to the next showing.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Gradient.h"
#include "game/ui/RepeatedTapBarMessages.h"

namespace heft {

template <class T>
class TypeBuilder;

class Image;
class Manipulator;
class UIAnimation;

class RepeatedTapBar final : public Behaviour {
public:
    static void Reflect(TypeBuilder<RepeatedTapBar>& t);

    Ref<UIAnimation> UI;
    Ref<Manipulator> HandManipulator;
    Ref<Image> fillImage;
    float fillSpeed = 10.0f;  // smoothing time in frames (times the frame time)
    Gradient colorGradient;

    // Recomputes the target fill from the taps.
    void UpdateFillBar();

    bool activated() const { return activated_; }
    int currentTaps() const { return currentTaps_; }
    float targetFill() const { return targetFill_; }

    void Start() override;
    void Update() override;
    void OnStartMsg(RepeatedTapBar_Start& m);
    void OnEndMsg(RepeatedTapBar_End& m);

private:
    float Fill() const;
    bool registered_ = false;
    bool hasStart_ = false;
    RepeatedTapBar_Start startData_;
    bool activated_ = false;
    int currentTaps_ = 0;
    float timer_ = 0.0f;
    float targetFill_ = 0.0f;
    float velocity_ = 0.0f;
    float fill_ = 0.0f;  // the bar's fill when there is no image to hold it
};

}  // namespace heft
