#include "game/player/CameraController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/QuaternionExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameMessages.h"
#include "game/core/Msg.h"
#include "game/player/Player.h"
#include "game/player/PlayerCamera.h"

namespace heft {

SessionStatic<Ref<CameraController>> CameraController::instance;

void CameraController::Reflect(TypeBuilder<CameraController>& t) {
    t.Base<Behaviour>()
        .Field("FollowPoint", &CameraController::FollowPoint)
        .Field("smoothTime", &CameraController::smoothTime)
        .Field("QSmoothTime", &CameraController::QSmoothTime);
}

void CameraController::Awake() { instance = Ref<CameraController>(this); }

void CameraController::Start() {
    // The player's camera host hands over its point when it starts; a camera that comes
    // later takes it from the current player instead.
    if (!FollowPoint)
        if (Player* p = Player::instance.Get())
            if (PlayerCamera* host = p->camController.Get()) FollowPoint = host->CameraFollowPoint;
    Msg::AddListener<Game_GameEnded>(this, &CameraController::OnGameEnded);
    listening_ = true;
}

void CameraController::OnDestroy() {
    if (listening_) Msg::RemoveListener<Game_GameEnded>(this, &CameraController::OnGameEnded);
    listening_ = false;
}

void CameraController::OnGameEnded(Game_GameEnded&) { activated_ = false; }

// After every Update, so a follow point moved this frame is chased this frame.
void CameraController::LateUpdate() {
    const Transform* target = FollowPoint.Get();
    if (!activated_ || !target) return;
    const float dt = Time::deltaTime();
    const float step = Time::fixedDeltaTime();  // the factors are in fixed steps, though this runs per frame
    Transform* t = transform();
    t->SetPosition(Vector3::SmoothDamp(t->position(), target->position(), velocity_, smoothTime * step, dt));
    t->SetRotation(QuaternionExtensions::SmoothDamp(t->rotation(), target->rotation(), Qvelocity_,
                                                    QSmoothTime * step, dt));
}

}  // namespace heft
