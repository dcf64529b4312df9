/*
 * Carries the player along an ArcadePath. A touch on the zone seats the player by activating the
 * plane utility with a reference to this holder; StartPath then rewinds the route and lets Update
 * run. Each frame the holder follows the route's cursor, a car also taking its height from the
 * road, and turns towards the route's direction. When the cursor reaches the end, PathEnd resets
 * the state and tells the listeners.
 */
#include "game/setpieces/ArcadePlayerHolder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/spline/SplineCursor.h"
#include "game/player/Player.h"
#include "game/setpieces/ArcadePath.h"
#include "game/setpieces/PlayerUtility_ArcadePath_Plane.h"

namespace heft {

void ArcadePlayerHolder::Reflect(TypeBuilder<ArcadePlayerHolder>& t) {
    t.Base<Behaviour>()
        .Field("pathType", &ArcadePlayerHolder::pathType)
        .Field("forwardObj", &ArcadePlayerHolder::forwardObj)
        .Field("normalObj", &ArcadePlayerHolder::normalObj)
        .Field("characterHolder", &ArcadePlayerHolder::characterHolder)
        .Field("charcterParent", &ArcadePlayerHolder::charcterParent)
        .Field("raycastOrigin", &ArcadePlayerHolder::raycastOrigin)
        .Field("roadlayer", &ArcadePlayerHolder::roadlayer)
        .Field("playerPos", &ArcadePlayerHolder::playerPos)
        .Field("midEnterPos", &ArcadePlayerHolder::midEnterPos)
        .Field("midExitPos", &ArcadePlayerHolder::midExitPos)
        .Field("exit", &ArcadePlayerHolder::exit)
        .Field("minX", &ArcadePlayerHolder::minX)
        .Field("maxX", &ArcadePlayerHolder::maxX)
        .Field("path", &ArcadePlayerHolder::path)
        .Method("TriggerRelay", &ArcadePlayerHolder::TriggerRelay)
        .Method("StartPath", &ArcadePlayerHolder::StartPath)
        .Method("PathEnd", &ArcadePlayerHolder::PathEnd);
}

void ArcadePlayerHolder::TriggerRelay(Collider* other) {
    if (!other) return;
    if (Player* p = Player::Of(other->gameObject())) PlayerEnterCart(p);
}

// Boarding and riding are separate states: trigger_ blocks further boarding from here until
// PathEnd, while started_ stays false until StartPath, so the holder does not move yet. Players
// whose slider value is above MaxBoardingSize are refused.
void ArcadePlayerHolder::PlayerEnterCart(Player* player) {
    // A touch during the ride (the seated player is inside the zone) must not seat it again.
    if (!player || trigger_ || player->GetSliderValue() > MaxBoardingSize) return;
    trigger_ = true;
    // Both kinds ride with the plane utility: the car utility takes only a CarArcade.
    PlayerUtility* u = player->FindUtility(PlaneUtility);
    if (!u) return;
    Utility_Data_ArcadePath data;
    data.holder = Ref<ArcadePlayerHolder>(this);
    // The done callback is replaced by an empty one before activation, so none set earlier is
    // still attached when this ride begins.
    u->SetOnDone({});
    u->OnActivate(data);
}

void ArcadePlayerHolder::StartPath() {
    if (ArcadePath* p = path.Get()) p->ResetTrs();
    distanceTravelled_ = 0.0f;
    started_ = true;
}

void ArcadePlayerHolder::PathEnd() {
    // Both flags are cleared before the event, so a listener may seat a player or call StartPath
    // at once without its change being overwritten.
    started_ = false;
    trigger_ = false;
    OnPathEnd.Invoke();
}

void ArcadePlayerHolder::Awake() {
    OnPathEnd.Reserve();  // the rider's utility subscribes when it boards, mid-level
}

void ArcadePlayerHolder::Update() {
    if (!started_) return;
    ArcadePath* route = path.Get();
    // A holder without a route ends the ride on the first update, which releases the rider through
    // OnPathEnd instead of leaving the ride running.
    if (!route) {
        PathEnd();
        return;
    }
    const float dt = Time::deltaTime();
    if (const SplineCursor* c = route->trs.Get()) distanceTravelled_ = c->distance();
    Vector3 target = route->GetPositionOnPath(distanceTravelled_);
    RaycastHit hit;
    bool onRoad = false;
    // Only the height comes from the road; x and z stay on the route. On a miss, the cursor's own
    // height is used.
    if (pathType == PathType::Car && raycastOrigin) {
        Transform* o = raycastOrigin.Get();
        onRoad = Physics::Raycast(o->position(), -o->up(), hit, RayLength, roadlayer, QueryTriggerInteraction::Ignore);
        if (onRoad) target.y = hit.point.y;
    }
    Transform* self = transform();
    self->SetPosition(Vector3::SmoothDamp(self->position(), target, vel_, FollowSmoothTime, dt));
    Transform* n = normalObj.Get();
    Transform* f = forwardObj.Get();
    if (n) {
        n->SetPosition(self->position());
        // Adds the shortest turn from the current up to the road normal, so the object tilts with
        // the road but is not spun about its up axis.
        if (onRoad) n->SetRotation(Quaternion::FromToRotation(n->up(), hit.normal) * n->rotation());
    }
    if (f) {
        // The position is set before LookAt, because the direction is measured from where the
        // object stands. The distance check skips a look point that coincides with it.
        f->SetPosition(self->position());
        const Vector3 look = route->GetLookAtPosition();
        if ((look - f->position()).sqrMagnitude() > 1e-8f) f->LookAt(look);
    }
    const Vector3 forward = f ? f->forward() : self->forward();
    const Vector3 up = n ? n->up() : Vector3::up();
    // RotateTowards caps the turn at MaxTurnPerFrame, so a sharp bend or a sudden change of normal
    // is spread over several frames.
    self->SetRotation(Quaternion::RotateTowards(self->rotation(), Quaternion::LookRotation(forward, up), MaxTurnPerFrame));
    // The end is tested last, so the final frame still moves and turns the holder before the
    // listeners hear of it.
    if (route->IsEnd()) PathEnd();
}

}  // namespace heft
