/*
 * Records coin points while the car drives the route, or lays coins at points recorded before;
 * spawnMode picks which. StartRecording resets the run, then Update advances distance_, samples
 * the route there, glues the car to the road and stores the body's pose when it has moved far
 * enough. SpawnCoins reads the same spawnPoints list that Update fills.
 */
#include "game/setpieces/TrackCoinSpawner.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

// Inherited drive fields are listed here too, since the base is given as Behaviour.
void TrackCoinSpawner::Reflect(TypeBuilder<TrackCoinSpawner>& t) {
    t.Base<Behaviour>()
        .Field("raycastOrigin", &TrackCoinSpawner::raycastOrigin)
        .Field("ghostRaycastOrigin", &TrackCoinSpawner::ghostRaycastOrigin)
        .Field("car", &TrackCoinSpawner::car)
        .Field("cube", &TrackCoinSpawner::cube)
        .Field("ghostCube", &TrackCoinSpawner::ghostCube)
        .Field("carForward", &TrackCoinSpawner::carForward)
        .Field("roadLayer", &TrackCoinSpawner::roadLayer)
        .Field("clip", &TrackCoinSpawner::clip)
        .Field("ghostClip", &TrackCoinSpawner::ghostClip)
        .Field("animatorObj", &TrackCoinSpawner::animatorObj)
        .Field("ghostAnimatorObj", &TrackCoinSpawner::ghostAnimatorObj)
        .Field("lerp", &TrackCoinSpawner::lerp)
        .Field("animtionTime", &TrackCoinSpawner::animtionTime)
        .Field("smoothTimeCar", &TrackCoinSpawner::smoothTimeCar)
        .Field("smoothTimeCarQ", &TrackCoinSpawner::smoothTimeCarQ)
        .Field("spawnPoints", &TrackCoinSpawner::spawnPoints)
        .Field("spawnMode", &TrackCoinSpawner::spawnMode)
        .Field("coinParent", &TrackCoinSpawner::coinParent)
        .Field("coinPrefab", &TrackCoinSpawner::coinPrefab)
        .Field("speed", &TrackCoinSpawner::speed)
        .Field("prevPos", &TrackCoinSpawner::prevPos)
        .Method("StartRecording", &TrackCoinSpawner::StartRecording)
        .Method("SpawnCoins", &TrackCoinSpawner::SpawnCoins);
}

void TrackCoinSpawner::Start() {
    if (spawnMode) SpawnCoins();
}

void TrackCoinSpawner::SpawnCoins() {
    const GameObject* coin = coinPrefab.Get();
    if (!coin) {
        // An empty point list passes silently; the warning appears only when there were coins to
        // lay.
        if (!spawnPoints.empty())
            Debug::LogWarning("TrackCoinSpawner on '" + gameObject()->name() + "': coinPrefab is not set; no coins laid");
        return;
    }
    for (const CoinPoint& p : spawnPoints) {
        GameObject* c = Instantiate(coin, p.position, p.rotation, coinParent.Get());
        if (c) c->SetActive(true);  // the template lies inactive
    }
}

// The lerp serves only as a time limit of animtionTime, as its value is not used. Points already
// in spawnPoints stay, and new ones go after them.
void TrackCoinSpawner::StartRecording() {
    lerp.SetValues(0.0f, ClipLength() - RouteEndMargin);
    lerp.SetDuration(animtionTime);
    lerp.Start([this] { Stop(); });
    // The spacing of the first point is measured from the road point found here, or from the world
    // origin when no road is found.
    if (!Glue().RoadUnder(prevPos)) prevPos = Vector3::zero();
    distance_ = 0.0f;
    activated_ = true;
}

void TrackCoinSpawner::Update() {
    if (!spawnMode && Input::GetKeyDown(KeyCode::Space)) StartRecording();
    if (!activated_) return;
    lerp.GetValue();  // the run's timer
    // Reading the lerp can end the run through Stop, so the flag is tested again before the car
    // moves.
    if (!activated_) return;
    const float dt = Time::deltaTime();
    // distance_ is clip time, not metres: at speed 2, RecordAfter (0.5) is passed after about 0.25
    // s of game time.
    distance_ += dt * speed;
    SampleRoute(distance_, ghostAnimatorObj.Get());
    StepGlue(smoothTimeCar, dt);
    Transform* body = car.Get();
    // Spacing is the straight line from the last kept point, and a frame adds at most one point
    // however far the car moved.
    if (body && distance_ > RecordAfter && Vector3::Distance(body->position(), prevPos) > PointSpacing) {
        spawnPoints.push_back({body->position(), body->rotation()});
        prevPos = body->position();
    }
    // The second way a run ends: a 20 s clip stops once distance_ passes 19.4, after that frame's
    // point was handled.
    if (distance_ > ClipLength() - RouteEndMargin) Stop();
}

}  // namespace heft
