/*
 * Runs the arcade car ride as a chain of delayed calls and callbacks. OnActivate freezes the
 * player and schedules the jump in; EnteringDone seats the player and starts the car; the car's
 * OnPathEnd leads to OnPathDone, which detaches the player and schedules the jump out; ExitingDone
 * gives the controls back and schedules EndLevel. Both jumps share lerpPosition and
 * lerpActivated_, and Update moves the player only while that flag is up. The steps look the car
 * and the player up again through their Refs, since either may be gone by then.
 */
#include "game/setpieces/PlayerUtility_ArcadePath_Car.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/Player.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerCamera.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerSlider.h"
#include "game/player/TouchJoystick.h"
#include "game/setpieces/CarArcade.h"

namespace heft {

void Utility_Data_CarArcade::Reflect(TypeBuilder<Utility_Data_CarArcade>& t) {
    t.Base<Utility_Data>().Field("carArcade", &Utility_Data_CarArcade::carArcade);
}

void PlayerUtility_ArcadePath_Car::Reflect(TypeBuilder<PlayerUtility_ArcadePath_Car>& t) {
    t.Base<PlayerUtility>()
        .Field("lerpPosition", &PlayerUtility_ArcadePath_Car::lerpPosition)
        .Field("enterDelay", &PlayerUtility_ArcadePath_Car::enterDelay)
        .Field("enterLength", &PlayerUtility_ArcadePath_Car::enterLength)
        .Field("exitDelay", &PlayerUtility_ArcadePath_Car::exitDelay)
        .Field("exitLength", &PlayerUtility_ArcadePath_Car::exitLength);
}

void PlayerUtility_ArcadePath_Car::OnActivate(Utility_Data& data) {
    auto* d = dynamic_cast<Utility_Data_CarArcade*>(&data);
    CarArcade* car = d ? d->carArcade.Get() : nullptr;
    Player* p = player.Get();
    // A record of another type, an empty car or a missing player ends the call before anything is
    // changed.
    if (!car || !p) return;
    carArcade_ = d->carArcade;
    // Kept for OnPathDone, since seating the player replaces the root's rotation with the seat's.
    rootRotation_ = p->transform()->rotation();
    car->OnPathEnd.Add(this, &PlayerUtility_ArcadePath_Car::OnPathDone);
    if (PlayerMovement* m = p->movement.Get()) m->SetState(&m->noneMovement);
    if (PlayerCamera* cam = p->camController.Get()) cam->SetState(&cam->carCam);
    if (PlayerSlider* s = p->slider.Get()) s->CloseSlider();
    if (PlayerAnimator* a = p->animator.Get()) a->SetTrigger("PathStart");
    Invoke(&PlayerUtility_ArcadePath_Car::MovePlayerToCar, enterDelay);
}

void PlayerUtility_ArcadePath_Car::MovePlayerToCar() {
    CarArcade* car = carArcade_.Get();
    Player* p = player.Get();
    if (!car || !p) return;
    const Vector3 from = p->transform()->position();
    const Vector3 to = car->playerPos ? car->playerPos->position() : from;
    // Without a midEnterPos the middle point is the average of the two ends: x = 0 and x = 4 give
    // x = 2.
    lerpPosition.SetValues(from, car->midEnterPos ? car->midEnterPos->position() : (from + to) * 0.5f, to);
    // enterLength counts from activation, so the delay already spent is taken off: 0.8 - 0.2
    // leaves a 0.6 second curve.
    lerpPosition.Timer.duration = enterLength - enterDelay;
    lerpPosition.Start([this] { EnteringDone(); });
    lerpActivated_ = true;
}

void PlayerUtility_ArcadePath_Car::Update() {
    if (!lerpActivated_) return;
    const Vector3 at = lerpPosition.GetValue();
    // On entry, EnteringDone has by then parented the player to the seat, and writing the curve
    // position would pull it off again.
    if (!lerpActivated_) return;  // the jump ended inside GetValue
    if (Player* p = player.Get()) p->transform()->SetPosition(at);
}

void PlayerUtility_ArcadePath_Car::EnteringDone() {
    lerpActivated_ = false;
    CarArcade* car = carArcade_.Get();
    Player* p = player.Get();
    if (!car || !p) return;
    Transform* root = p->transform();
    if (Transform* seat = car->characterParent.Get()) root->SetParent(seat, true);
    car->StartPath();
    if (TouchJoystick* j = PlayerMovement::JoystickOf(p)) j->gameObject()->SetActive(false);
    // Parenting kept the world pose; resetting the local pose puts the player exactly on the seat.
    root->SetLocalRotation(Quaternion::identity());
    root->SetLocalPosition(Vector3::zero());
    if (PlayerMovement* m = p->movement.Get()) {
        // The cart data goes in before the state is switched on, so steering starts with this
        // car's holder and range.
        m->playerMovement_Cart.SetCartData(car->characterHolder.Get(), car->minX, car->maxX);
        if (Transform* rot = m->rotationTransform.Get()) rot->SetLocalRotation(Quaternion::identity());
        m->SetState(&m->playerMovement_Cart);
    }
}

void PlayerUtility_ArcadePath_Car::OnPathDone() {
    CarArcade* car = carArcade_.Get();
    // OnActivate adds the handler for each ride, so it is taken off here to keep a later ride from
    // calling it twice.
    if (car) car->OnPathEnd.Remove(this, &PlayerUtility_ArcadePath_Car::OnPathDone);
    Player* p = player.Get();
    if (!p) return;
    if (PlayerAnimator* a = p->animator.Get()) a->SetTrigger("PathDone");
    if (PlayerMovement* m = p->movement.Get()) m->SetState(&m->noneMovement);
    Transform* root = p->transform();
    root->SetParent(nullptr, true);
    root->SetRotation(rootRotation_);  // upright, not tilted like the car on a ramp
    Invoke(&PlayerUtility_ArcadePath_Car::MovePlayerFromCar, exitDelay);
}

void PlayerUtility_ArcadePath_Car::MovePlayerFromCar() {
    CarArcade* car = carArcade_.Get();
    Player* p = player.Get();
    if (!car || !p) return;
    const Vector3 from = car->playerPos ? car->playerPos->position() : p->transform()->position();
    const Vector3 to = car->exit ? car->exit->position() : from;
    lerpPosition.SetValues(from, car->midExitPos ? car->midExitPos->position() : (from + to) * 0.5f, to);
    // With the defaults, 0.9 - 0.2 leaves 0.7 seconds in the air, so the landing comes about 0.9
    // seconds after the route ends.
    lerpPosition.Timer.duration = exitLength - exitDelay;
    lerpPosition.Start([this] { ExitingDone(); });
    lerpActivated_ = true;
}

void PlayerUtility_ArcadePath_Car::ExitingDone() {
    lerpActivated_ = false;
    CarArcade* car = carArcade_.Get();
    Player* p = player.Get();
    if (!p) return;
    if (PlayerCamera* cam = p->camController.Get()) cam->SetState(&cam->normalState);
    if (PlayerSlider* s = p->slider.Get()) s->OpenSlider();
    if (car && car->exit) {
        // The final spot is set directly, because Update writes nothing once the flag is down.
        const Vector3 at = car->exit->position();
        if (PlayerMovement* m = p->movement.Get())
            if (Transform* mt = m->MovementTransform.Get()) mt->SetPosition(at);
        p->transform()->SetPosition(at);
    }
    if (TouchJoystick* j = PlayerMovement::JoystickOf(p)) {
        j->gameObject()->SetActive(true);
        j->ResetInput();
    }
    Invoke(&PlayerUtility_ArcadePath_Car::EndLevel, FinishDelay);
}

void PlayerUtility_ArcadePath_Car::EndLevel() {
    if (Player* p = player.Get()) p->EndLevel();
    Done();
}

}  // namespace heft
