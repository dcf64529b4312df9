/*
 * Turns pointer presses into a smoothed fill between a start and an end message. The start handler
 * keeps a copy of its message, whose limits and callbacks then steer Update until the end message
 * stops it. Taps and their decay only move a target; Update eases the shown fill toward it, so the
 * two differ while the bar is moving.
 */
#include "game/ui/RepeatedTapBar.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "game/core/GameInput.h"
#include "game/core/Msg.h"
#include "game/manipulators/Manipulator.h"
#include "game/ui/UIAnimation.h"

namespace heft {

void RepeatedTapBar_Start::Reflect(TypeBuilder<RepeatedTapBar_Start>& t) {
    t.Base<Message>()
        .Field("MaxTaps", &RepeatedTapBar_Start::MaxTaps)
        .Field("ShouldDecreaseTaps", &RepeatedTapBar_Start::ShouldDecreaseTaps)
        .Field("DecreaseTapsTimer", &RepeatedTapBar_Start::DecreaseTapsTimer);
}

void RepeatedTapBar_End::Reflect(TypeBuilder<RepeatedTapBar_End>& t) { t.Base<Message>(); }

void RepeatedTapBar::Reflect(TypeBuilder<RepeatedTapBar>& t) {
    t.Base<Behaviour>()
        .Field("UI", &RepeatedTapBar::UI)
        .Field("HandManipulator", &RepeatedTapBar::HandManipulator)
        .Field("fillImage", &RepeatedTapBar::fillImage)
        .Field("fillSpeed", &RepeatedTapBar::fillSpeed)
        .Field("colorGradient", &RepeatedTapBar::colorGradient)
        .Method("UpdateFillBar", &RepeatedTapBar::UpdateFillBar);
}

void RepeatedTapBar::Start() {
    // A second call must not add the two listeners again.
    if (registered_) return;
    registered_ = true;
    Msg::AddListener<RepeatedTapBar_Start>(this, &RepeatedTapBar::OnStartMsg);
    Msg::AddListener<RepeatedTapBar_End>(this, &RepeatedTapBar::OnEndMsg);
}

void RepeatedTapBar::OnStartMsg(RepeatedTapBar_Start& m) {
    startData_ = m;
    hasStart_ = true;
    if (UIAnimation* ui = UI.Get()) ui->Open();
    if (Manipulator* hand = HandManipulator.Get()) hand->Play();
    activated_ = true;
}

void RepeatedTapBar::OnEndMsg(RepeatedTapBar_End&) {
    activated_ = false;
    if (UIAnimation* ui = UI.Get()) ui->Close();
    // OnDone gets the fill as shown, which can still lag behind the target. An end message with no
    // start before it reports nothing.
    if (hasStart_ && startData_.OnDone) startData_.OnDone(Fill());
}

void RepeatedTapBar::UpdateFillBar() {
    // A challenge that needs no taps is full from the start.
    const int max = startData_.MaxTaps;
    // The casts keep the fraction: 3 of 10 taps gives 0.3, where integer division would give 0.
    targetFill_ = max > 0 ? static_cast<float>(currentTaps_) / static_cast<float>(max) : 1.0f;
}

float RepeatedTapBar::Fill() const {
    if (const Image* image = fillImage.Get()) return image->fillAmount();
    return fill_;
}

void RepeatedTapBar::Update() {
    if (!activated_) return;
    const float dt = Time::deltaTime();
    if (GameInput::PointerDown()) {
        if (startData_.OnTap) startData_.OnTap();
        // Stops at MaxTaps, though OnTap has already run for the extra press. The outer max keeps
        // the count at 0 if MaxTaps is negative.
        currentTaps_ = std::max(0, std::min(currentTaps_ + 1, startData_.MaxTaps));
        UpdateFillBar();
    }
    // The timer runs only while there is a tap to lose, and at most one goes per frame. With a
    // period of 0.5 and frames of 0.2 s, the tap goes at 0.6 and the extra 0.1 is dropped.
    if (startData_.ShouldDecreaseTaps && currentTaps_ > 0) {
        timer_ += dt;
        if (timer_ >= startData_.DecreaseTapsTimer) {
            --currentTaps_;
            timer_ = 0.0f;
            UpdateFillBar();
        }
    }
    // At 60 frames per second a fillSpeed of 10 smooths over about 0.17 s. velocity_ carries the
    // speed from frame to frame.
    fill_ = Mathf::SmoothDamp(Fill(), targetFill_, velocity_, fillSpeed * dt, dt);
    if (Image* image = fillImage.Get()) {
        image->SetFillAmount(fill_);
        image->SetColor(colorGradient.Evaluate(image->fillAmount()));
    }
}

}  // namespace heft
