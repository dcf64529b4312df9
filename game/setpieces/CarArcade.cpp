/*
 * Boards a thin player once and drives the car along its route clip until either of two limits is
 * met. TriggerRelay finds the player, PlayerEnterCar activates the car utility with this car as
 * data, and StartPath, called separately, starts the drive. Update then advances distance_,
 * samples the route and glues the body to the road. Both endings clear activated_ before they
 * invoke OnPathEnd, so one drive reports its end once.
 */
#include "game/setpieces/CarArcade.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/Player.h"
#include "game/setpieces/PlayerUtility_ArcadePath_Car.h"

namespace heft {

void CarArcade::Reflect(TypeBuilder<CarArcade>& t) {
    t.Base<Behaviour>()
        .Field("midEnterPos", &CarArcade::midEnterPos)
        .Field("playerPos", &CarArcade::playerPos)
        .Field("midExitPos", &CarArcade::midExitPos)
        .Field("exit", &CarArcade::exit)
        .Field("characterParent", &CarArcade::characterParent)
        .Field("characterHolder", &CarArcade::characterHolder)
        .Field("minX", &CarArcade::minX)
        .Field("maxX", &CarArcade::maxX)
        .Field("speed", &CarArcade::speed)
        .Field("raycastOrigin", &CarArcade::raycastOrigin)
        .Field("ghostRaycastOrigin", &CarArcade::ghostRaycastOrigin)
        .Field("car", &CarArcade::car)
        .Field("cube", &CarArcade::cube)
        .Field("ghostCube", &CarArcade::ghostCube)
        .Field("carForward", &CarArcade::carForward)
        .Field("roadLayer", &CarArcade::roadLayer)
        .Field("clip", &CarArcade::clip)
        .Field("ghostClip", &CarArcade::ghostClip)
        .Field("animatorObj", &CarArcade::animatorObj)
        .Field("ghostAnimatorObj", &CarArcade::ghostAnimatorObj)
        .Field("lerp", &CarArcade::lerp)
        .Field("animtionTime", &CarArcade::animtionTime)
        .Field("smoothTimeCarQ", &CarArcade::smoothTimeCarQ)
        .Method("TriggerRelay", &CarArcade::TriggerRelay)
        .Method("StartPath", &CarArcade::StartPath)
        .Method("PathEnd", &CarArcade::PathEnd);
}

void CarArcade::TriggerRelay(Collider* other) {
    if (!other) return;
    if (Player* p = Player::Of(other->gameObject())) PlayerEnterCar(p);
}

void CarArcade::PlayerEnterCar(Player* player) {
    // One ride per car: the player jumping in crosses the zone again.
    if (!player || boarded_ || player->GetSliderValue() > MaxBoardingSize) return;
    PlayerUtility* u = player->FindUtility(CarUtility);
    if (!u) return;
    // Set only after the utility is found: a player without it leaves the car free for another
    // try.
    boarded_ = true;
    Utility_Data_CarArcade data;
    data.carArcade = Ref<CarArcade>(this);
    u->Activate(data);
}

float CarArcade::RouteEnd() const { return ClipLength() - RouteEndMargin; }

void CarArcade::StartPath() {
    // The lerp serves as a timer here: Update ignores its value and relies on its end callback.
    lerp.SetValues(0.0f, RouteEnd());
    lerp.SetDuration(animtionTime);
    lerp.Start([this] { PathEnd(); });
    distance_ = 0.0f;
    activated_ = true;
}

void CarArcade::PathEnd() {
    activated_ = false;
    OnPathEnd.Invoke();
}

void CarArcade::Awake() {
    OnPathEnd.Reserve();  // the rider's utility subscribes when it boards, mid-level
}

void CarArcade::Update() {
    if (!activated_) return;
    const float dt = Time::deltaTime();
    lerp.GetValue();  // the ride's timer: ends the drive through PathEnd when it runs out
    if (!activated_) return;
    // distance_ counts clip seconds, not metres, since it is compared with the clip length. A 10
    // second clip ends at 9.4, which speed 2 reaches after about 4.7 seconds, unless animtionTime
    // is shorter.
    distance_ += dt * speed;
    SampleRoute(distance_, ghostAnimatorObj.Get());
    StepGlue(dt, dt);
    if (distance_ > RouteEnd()) {
        // With the flag down, Update returns before it polls the timer again, so PathEnd can't
        // follow with a second report.
        activated_ = false;
        OnPathEnd.Invoke();
    }
}

}  // namespace heft
