/*
 * Runs the hamster wheel from the jump in to the jump out. OnActivate takes control away and
 * schedules the jump; EnteringDone seats the player and starts the spin; Update then turns taps
 * into speed and speed into charge through Spinning; a full charge calls DoneSpinning, which
 * schedules the jump out, and ExitDone gives control back. Both jumps use the same lerp and the
 * same activated_ flag, while isSpinning_ marks the charging phase between them. The player root
 * and the MovementTransform are placed at the same points, so they stay together.
 */
#include "game/setpieces/PlayerUtility_HamsterWheel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/analytics/CheckPointManager.h"
#include "game/core/GameInput.h"
#include "game/player/Player.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerCamera.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerSlider.h"
#include "game/player/TouchJoystick.h"
#include "game/setpieces/FTUE_OnOff.h"
#include "game/setpieces/HamsterWheel.h"
#include "game/setpieces/HamsterWheel_Filler.h"

namespace heft {

void Utility_HamsterWheel_Data::Reflect(TypeBuilder<Utility_HamsterWheel_Data>& t) {
    t.Base<Utility_Data>().Field("hamsterWheel", &Utility_HamsterWheel_Data::hamsterWheel);
}

void PlayerUtility_HamsterWheel::Reflect(TypeBuilder<PlayerUtility_HamsterWheel>& t) {
    t.Base<PlayerUtility>()
        .Field("enterAnimationDelay", &PlayerUtility_HamsterWheel::enterAnimationDelay)
        .Field("enterAnimationTime", &PlayerUtility_HamsterWheel::enterAnimationTime)
        .Field("exitAnimationDelay", &PlayerUtility_HamsterWheel::exitAnimationDelay)
        .Field("exitAnimationTime", &PlayerUtility_HamsterWheel::exitAnimationTime)
        .Field("lerp", &PlayerUtility_HamsterWheel::lerp)
        .Field("wheelSpeed", &PlayerUtility_HamsterWheel::wheelSpeed);
}

namespace {
// Prefers the movement's own joystick and falls back to the shared instance; m may be null.
TouchJoystick* JoystickOf(PlayerMovement* m) {
    if (m && m->joyStick) return m->joyStick.Get();
    return TouchJoystick::instance.Get();
}
}  // namespace

void PlayerUtility_HamsterWheel::OnActivate(Utility_Data& data) {
    auto* d = dynamic_cast<Utility_HamsterWheel_Data*>(&data);
    if (!d) return;
    hamsterWheel_ = d->hamsterWheel;
    Player* p = player.Get();
    if (!p) return;
    PlayerMovement* m = p->movement.Get();
    if (m) {
        // The controller stays off until ExitDone, because the curves and the seat place the
        // player directly.
        if (CharacterController* cc = m->controller.Get()) cc->SetEnabled(false);
        m->SetState(&m->noneMovement);
    }
    if (PlayerAnimator* a = p->animator.Get()) a->SetTrigger("HamsterStart");
    if (PlayerSlider* s = p->slider.Get()) s->CloseSlider();
    if (TouchJoystick* j = JoystickOf(m)) j->gameObject()->SetActive(false);
    Invoke(&PlayerUtility_HamsterWheel::MovePlayerToWheel, enterAnimationDelay);
}

void PlayerUtility_HamsterWheel::MovePlayerToWheel() {
    HamsterWheel* w = hamsterWheel_.Get();
    Player* p = player.Get();
    if (!w || !p) return;
    // Missing points collapse the curve: without midPos the middle is the start, and without
    // playerPos the end is the middle, so with neither the player stays in place.
    const Vector3 mid = w->midPos ? w->midPos->position() : p->transform()->position();
    const Vector3 to = w->playerPos ? w->playerPos->position() : mid;
    lerp.SetValues(p->transform()->position(), mid, to);
    // enterAnimationTime includes the delay: a time of 1.0 with a delay of 0.3 would leave a 0.7
    // second curve.
    lerp.Timer.duration = enterAnimationTime - enterAnimationDelay;
    lerp.Start([this] { EnteringDone(); });
    activated_ = true;
}

void PlayerUtility_HamsterWheel::PlaceOnCurve() {
    Player* p = player.Get();
    if (!p) return;
    const Vector3 at = lerp.GetValue();
    if (!activated_) return;  // the finish callback ran inside GetValue and placed the player
    p->transform()->SetPosition(at);
    if (PlayerMovement* m = p->movement.Get())
        if (Transform* mt = m->MovementTransform.Get()) mt->SetPosition(at);
}

void PlayerUtility_HamsterWheel::EnteringDone() {
    // Lowered first, because PlaceOnCurve is still waiting on GetValue and checks this flag before
    // it writes a position over the seat.
    activated_ = false;
    HamsterWheel* w = hamsterWheel_.Get();
    Player* p = player.Get();
    if (p && w && w->playerPos) {
        const Vector3 seat = w->playerPos->position();
        p->transform()->SetPosition(seat);
        if (PlayerMovement* m = p->movement.Get()) {
            if (Transform* mt = m->MovementTransform.Get()) mt->SetPosition(seat);
            if (Transform* rot = m->rotationTransform.Get()) rot->SetRotation(w->playerPos->rotation());
        }
    }
    isSpinning_ = true;
    if (w) w->SetElectricState(true);
    FTUE_OnOff::TurnOn();
}

void PlayerUtility_HamsterWheel::Update() {
    // When the jump in ends inside PlaceOnCurve, isSpinning_ is raised there and the first spin
    // step runs in the same frame.
    if (activated_) PlaceOnCurve();
    if (isSpinning_) Spinning(Time::deltaTime());
}

// A tap raises targetSpeed_, currentSpeed_ follows it smoothly, and the target sinks back by 1 per
// second, so the player has to keep tapping to stay at ChargeSpeed or above.
void PlayerUtility_HamsterWheel::Spinning(float dt) {
    if (GameInput::PointerDown()) targetSpeed_ = std::clamp(targetSpeed_ + TapBoost, 0.0f, MaxTargetSpeed);
    currentSpeed_ = Mathf::SmoothDamp(currentSpeed_, targetSpeed_, v_, SpeedSmoothing, dt);
    // At a dt of 0.02 a target of 1.5 drops to 1.48; MoveTowards stops at 0 instead of passing it.
    targetSpeed_ = Mathf::MoveTowards(targetSpeed_, 0.0f, dt);
    Player* p = player.Get();
    if (p)
        if (PlayerAnimator* a = p->animator.Get()) a->SetSpeed(currentSpeed_);
    HamsterWheel* w = hamsterWheel_.Get();
    // Below ChargeSpeed the charge stands still but is not lost. The cap keeps it from passing
    // 1.0, the value tested for the end.
    if (currentSpeed_ >= ChargeSpeed) {
        filler_ = std::min(filler_ + ChargeRate * dt, 1.0f);
        if (w)
            if (ParticleSystem* ps = w->electricParticle.Get(); ps && !ps->isPlaying()) ps->Play();
    }
    if (w) {
        if (HamsterWheel_Filler* f = w->filler.Get()) f->Fill(filler_);
        if (Transform* wt = w->wheel.Get()) wt->Rotate(Vector3(0.0f, 0.0f, dt * currentSpeed_ * wheelSpeed));
    }
    // Tested after Fill, so the full bar is set first and the active look given by DoneSpinning is
    // not overwritten by a later Fill.
    if (filler_ >= 1.0f) DoneSpinning();
}

void PlayerUtility_HamsterWheel::DoneSpinning() {
    FTUE_OnOff::TurnOff();
    isSpinning_ = false;
    Player* p = player.Get();
    if (p)
        if (PlayerAnimator* a = p->animator.Get()) {
            a->SetSpeed(0.0f);
            a->SetTrigger("HamsterDone");
        }
    HamsterWheel* w = hamsterWheel_.Get();
    if (w) w->SetElectricState(false);
    // The door below opens at once, while the jump out waits for exitAnimationDelay.
    Invoke(&PlayerUtility_HamsterWheel::MovePlayerOutOfWheel, exitAnimationDelay);
    if (w) {
        w->OpenDoor();
        if (HamsterWheel_Filler* f = w->filler.Get()) f->Activate();
    }
    if (p)
        if (PlayerCamera* cam = p->camController.Get()) cam->SetState(&cam->normalState);
}

void PlayerUtility_HamsterWheel::MovePlayerOutOfWheel() {
    HamsterWheel* w = hamsterWheel_.Get();
    Player* p = player.Get();
    if (!p) return;
    const Vector3 from = p->transform()->position();
    const Vector3 mid = w && w->midPos ? w->midPos->position() : from;
    const Vector3 to = w && w->exitPos ? w->exitPos->position() : from;
    lerp.SetValues(from, mid, to);
    lerp.Timer.duration = exitAnimationTime - exitAnimationDelay;
    lerp.Start([this] { ExitDone(); });
    activated_ = true;
    // Turned to the exit's rotation at takeoff, so the player already faces that way during the
    // jump.
    if (w && w->exitPos)
        if (PlayerMovement* m = p->movement.Get())
            if (Transform* rot = m->rotationTransform.Get()) rot->SetRotation(w->exitPos->rotation());
}

void PlayerUtility_HamsterWheel::ExitDone() {
    activated_ = false;
    Player* p = player.Get();
    if (!p) return;
    // Lands exactly on the exit spot, whatever the curve's last frame was.
    HamsterWheel* w = hamsterWheel_.Get();
    PlayerMovement* m = p->movement.Get();
    if (w && w->exitPos) {
        const Vector3 at = w->exitPos->position();
        p->transform()->SetPosition(at);
        if (m)
            if (Transform* mt = m->MovementTransform.Get()) mt->SetPosition(at);
    }
    if (PlayerSlider* s = p->slider.Get()) s->OpenSlider();
    if (TouchJoystick* j = JoystickOf(m)) {
        j->gameObject()->SetActive(true);
        j->ResetInput();
    }
    if (m) {
        // Switched back on only after the final placement, and before normal movement takes over.
        if (CharacterController* cc = m->controller.Get()) cc->SetEnabled(true);
        m->SetState(&m->normalImprovedMovement);
    }
    CheckPointManager::SendCheckpoint("Wheel_Done");
    Done();
}

}  // namespace heft
