/*
 * Starts the wheel ride for a player who fits and offers the ride its controls. TriggerRelayEnter
 * checks the size and calls ActivatedWheel, which passes this wheel to the player's utility and
 * moves the camera to its fixed point. Spin, OpenDoor and SetElectricState are separate steps with
 * no order enforced here. isDone_ closes the zone after the first accepted entry.
 */
#include "game/setpieces/HamsterWheel.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/analytics/CheckPointManager.h"
#include "game/manipulators/Manipulator.h"
#include "game/player/Player.h"
#include "game/player/PlayerCamera.h"
#include "game/setpieces/HamsterWheel_Filler.h"
#include "game/setpieces/PlayerUtility_HamsterWheel.h"

namespace heft {

void HamsterWheel::Reflect(TypeBuilder<HamsterWheel>& t) {
    t.Base<Behaviour>()
        .Field("wheel", &HamsterWheel::wheel)
        .Field("CameraPoint", &HamsterWheel::CameraPoint)
        .Field("midPos", &HamsterWheel::midPos)
        .Field("playerPos", &HamsterWheel::playerPos)
        .Field("exitPos", &HamsterWheel::exitPos)
        .Field("filler", &HamsterWheel::filler)
        .Field("doorOpen", &HamsterWheel::doorOpen)
        .Field("effectInteract", &HamsterWheel::effectInteract)
        .Field("electricEffect", &HamsterWheel::electricEffect)
        .Field("electricParticle", &HamsterWheel::electricParticle)
        .Field("timeInWheel", &HamsterWheel::timeInWheel)
        .Field("maxSize", &HamsterWheel::maxSize)
        .Method("TriggerRelayEnter", &HamsterWheel::TriggerRelayEnter)
        .Method("ActivatedWheel", &HamsterWheel::ActivatedWheel)
        .Method("SetSpeed", &HamsterWheel::SetSpeed)
        .Method("Spin", &HamsterWheel::Spin)
        .Method("OpenDoor", &HamsterWheel::OpenDoor)
        .Method("SetElectricState", &HamsterWheel::SetElectricState);
}

void HamsterWheel::TriggerRelayEnter(Collider* other) {
    if (isDone_ || !other || !other->CompareTag("Player")) return;
    Player* p = Player::instance.Get();
    if (!p || p->GetSliderValue() > maxSize) return;  // too big: passes by, may come back thinner
    ActivatedWheel();
    if (GameObject* e = effectInteract.Get()) e->SetActive(false);
}

// Does not test isDone_ itself: the guard is in TriggerRelayEnter, so a direct call starts the
// ride again.
void HamsterWheel::ActivatedWheel() {
    CheckPointManager::SendCheckpoint("Wheel_Started");
    Player* p = Player::instance.Get();
    PlayerUtility* u = p ? p->FindUtility(PlayerUtility_HamsterWheel::Key) : nullptr;
    if (u) {
        Utility_HamsterWheel_Data data;
        data.hamsterWheel = Ref<HamsterWheel>(this);
        u->Activate(data);
    }
    // Set even when no utility was found, so the zone is used up either way.
    isDone_ = true;
    if (p)
        if (PlayerCamera* cam = p->camController.Get()) cam->TransitionToFixedPoint(CameraPoint.Get());
}

void HamsterWheel::Spin(float speed) {
    // speed is a rate per second about the wheel's z axis: 180 over a 0.02 second frame turns it
    // by 3.6, whatever the frame rate.
    if (Transform* w = wheel.Get()) w->Rotate(Vector3(0.0f, 0.0f, Time::deltaTime() * speed));
}

void HamsterWheel::OpenDoor() {
    Manipulator* door = doorOpen.Get();
    // Without a door the checkpoint is not sent either.
    if (!door) return;
    // Set before Play, so the door's run starts with timeInWheel as its life time.
    door->LifeTime = timeInWheel;
    door->Play();
    CheckPointManager::SendCheckpoint("Wheel_OpenDoor");
}

void HamsterWheel::SetElectricState(bool state) {
    if (GameObject* e = electricEffect.Get()) e->SetActive(state);
}

}  // namespace heft
