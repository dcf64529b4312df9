/*
 * Runs the player's camera as one state at a time, chosen among state objects held as members, and
 * passes the frame and physics ticks to it. Start gives the scene's CameraController the follow
 * point, prepares the states and enters the normal one; later switches go through SetState, and
 * OnDestroy ends whichever state is left.
 */
#include "game/player/PlayerCamera.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/CameraController.h"
#include "game/player/Player.h"

namespace heft {

void PlayerCamera::Reflect(TypeBuilder<PlayerCamera>& t) {
    t.Base<Behaviour>()
        .Field("player", &PlayerCamera::player)
        .Field("CameraFollowPoint", &PlayerCamera::CameraFollowPoint)
        .Field("CameraFollowPointParent", &PlayerCamera::CameraFollowPointParent)
        .Field("normalState", &PlayerCamera::normalState)
        .Field("minCloseUp", &PlayerCamera::minCloseUp)
        .Field("topCloseUp", &PlayerCamera::topCloseUp)
        .Field("fixedState", &PlayerCamera::fixedState)
        .Field("carCam", &PlayerCamera::carCam)
        .Method("ResetToNormal", &PlayerCamera::ResetToNormal)
        .Method("GoThirdPerson", &PlayerCamera::GoThirdPerson);
}

// The old state ends before the new one starts, so the two never overlap. Passing the running
// state restarts it, and null leaves none running.
void PlayerCamera::SetState(PlayerCamera_Base* s) {
    if (currentState_) currentState_->StateEnded();
    currentState_ = s;
    if (currentState_) currentState_->StateStarted();
}

void PlayerCamera::ResetToNormal() { SetState(&normalState); }

void PlayerCamera::GoThirdPerson() { SetState(&normalState); }

void PlayerCamera::TransitionToFixedPoint(Transform* point) {
    // Set before the switch, so the state has its new point from StateStarted on.
    fixedState.FixedPoint = Ref<Transform>(point);
    SetState(&fixedState);
}

void PlayerCamera::Start() {
    if (!player) player = Ref<Player>(gameObject()->GetComponentInParent<Player>());
    if (!CameraFollowPoint) Debug::LogError("PlayerCamera on '" + gameObject()->name() + "': no CameraFollowPoint");
    if (CameraController* c = CameraController::instance.Get()) c->FollowPoint = CameraFollowPoint;
    Player* p = player.Get();
    PlayerCamera_Base* states[] = {&normalState, &fixedState, &minCloseUp, &topCloseUp, &carCam};
    for (PlayerCamera_Base* s : states) {
        // Filled in before Initialize because OnInitialize otherwise falls back on the player's
        // camController, and the player may be null here.
        s->cam = Ref<PlayerCamera>(this);
        s->Initialize(p);
    }
    // Comes last, since a state needs its host and player before it starts.
    SetState(&normalState);
}

void PlayerCamera::Update() {
    if (currentState_) currentState_->FrameUpdate();
}

void PlayerCamera::FixedUpdate() {
    if (currentState_) currentState_->PhysicsUpdate();
}

void PlayerCamera::OnDestroy() {
    // The running state may be subscribed to the slider, which can outlive us.
    if (currentState_) currentState_->StateEnded();
    currentState_ = nullptr;
}

}  // namespace heft
