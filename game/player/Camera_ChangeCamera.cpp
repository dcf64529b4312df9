/*
 * Finds the player behind a collider that enters or leaves a zone and passes it to the zone's own
 * OnChangeTo or OnChangeBack. Other colliders are ignored. Each kind only chooses which
 * PlayerCamera state to ask for, and the zones keep no state here.
 */
#include "game/player/Camera_ChangeCamera.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/Player.h"
#include "game/player/PlayerCamera.h"

namespace heft {

namespace {
// Null when the player has no camera host; the handlers below then do nothing.
PlayerCamera* CameraOf(Player& p) { return p.camController.Get(); }
}  // namespace

void Camera_ChangeCamera::Reflect(TypeBuilder<Camera_ChangeCamera>& t) { t.Base<Behaviour>(); }

Player* Camera_ChangeCamera::PlayerOf(Collider& other) { return Player::Of(other.gameObject()); }

void Camera_ChangeCamera::OnTriggerEnter(Collider& other) {
    if (Player* p = PlayerOf(other)) OnChangeTo(*p);
}

void Camera_ChangeCamera::OnTriggerExit(Collider& other) {
    if (Player* p = PlayerOf(other)) OnChangeBack(*p);
}

void Camera_ChangeCloseUpToThird::Reflect(TypeBuilder<Camera_ChangeCloseUpToThird>& t) {
    t.Base<Camera_ChangeCamera>();
}
// The state is passed by address and belongs to the player's own camera host, so the zone holds no
// camera settings.
void Camera_ChangeCloseUpToThird::OnChangeTo(Player& player) {
    if (PlayerCamera* c = CameraOf(player)) c->SetState(&c->minCloseUp);
}
void Camera_ChangeCloseUpToThird::OnChangeBack(Player& player) {
    if (PlayerCamera* c = CameraOf(player)) c->GoThirdPerson();
}

void Camera_ChangeTopCloseUpToThird::Reflect(TypeBuilder<Camera_ChangeTopCloseUpToThird>& t) {
    t.Base<Camera_ChangeCamera>();
}
void Camera_ChangeTopCloseUpToThird::OnChangeTo(Player& player) {
    if (PlayerCamera* c = CameraOf(player)) c->SetState(&c->topCloseUp);
}
void Camera_ChangeTopCloseUpToThird::OnChangeBack(Player& player) {
    if (PlayerCamera* c = CameraOf(player)) c->GoThirdPerson();
}

// Entering asks for the third-person view that the two close-up zones use on leaving; leaving this
// one calls ResetToNormal instead.
void Camera_ChangeToThird::Reflect(TypeBuilder<Camera_ChangeToThird>& t) { t.Base<Camera_ChangeCamera>(); }
void Camera_ChangeToThird::OnChangeTo(Player& player) {
    if (PlayerCamera* c = CameraOf(player)) c->GoThirdPerson();
}
void Camera_ChangeToThird::OnChangeBack(Player& player) {
    if (PlayerCamera* c = CameraOf(player)) c->ResetToNormal();
}

}  // namespace heft
