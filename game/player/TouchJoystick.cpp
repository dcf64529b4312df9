/*
 * Holds a floating joystick back until the run starts. Before that a press is only stored, and
 * drags and releases do nothing; OnGameStarted turns input on and sends the stored press through
 * OnPointerDown as if it had just happened.
 */
#include "game/player/TouchJoystick.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameMessages.h"
#include "game/core/Msg.h"

namespace heft {

SessionStatic<Ref<TouchJoystick>> TouchJoystick::instance;

void TouchJoystick::Reflect(TypeBuilder<TouchJoystick>& t) { t.Base<FloatingJoystick>(); }

void TouchJoystick::Awake() { instance = Ref<TouchJoystick>(this); }

void TouchJoystick::Start() {
    FloatingJoystick::Start();
    Msg::AddListener<Game_GameStarted>(this, &TouchJoystick::OnGameStarted);
    listening_ = true;
    // The resting place to which OnPointerUp returns the ring.
    initialposition_ = BackgroundScreenPosition();
    ShowBackground(false);
}

void TouchJoystick::OnDestroy() {
    // Undoes only what Start did: if Start has not run, there is no listener to remove.
    if (listening_) Msg::RemoveListener<Game_GameStarted>(this, &TouchJoystick::OnGameStarted);
    listening_ = false;
}

void TouchJoystick::OnPointerDown(PointerEventData& e) {
    if (!activated_) {  // the latest press waits for the run to start
        cashedData_ = e;
        hasCashedData_ = true;
        return;
    }
    FloatingJoystick::OnPointerDown(e);
}

void TouchJoystick::OnDrag(PointerEventData& e) {
    if (activated_) FloatingJoystick::OnDrag(e);
}

void TouchJoystick::OnPointerUp(PointerEventData&) {
    if (!activated_) return;
    ResetInput();
    SetBackgroundScreenPosition(initialposition_);  // rests there, still shown
}

void TouchJoystick::OnGameStarted(Game_GameStarted&) {
    // Must be set before the replay, or OnPointerDown would store the press again and not act on
    // it.
    activated_ = true;
    ResetInput();
    if (!hasCashedData_) return;
    hasCashedData_ = false;
    OnPointerDown(cashedData_);
}

}  // namespace heft
