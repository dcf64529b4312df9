/*
 * Answers the bot's questions about the waypoints of a route and finds the route in play. The
 * accessors take a waypoint index, return a neutral value when it is out of range and bring the
 * authored numbers into range at each read, so the fields themselves stay as written. Position and
 * defeat both rest on LiveEnemyOf, which looks the enemy up afresh on each call. Awake changes
 * nothing; it logs authored values that will not be used as written.
 */
#include "game/core/BotRoute.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/combat/Enemy.h"

namespace heft {

Vector3 BotRoute::PositionOf(size_t i) const {
    if (i >= waypoints.size()) return {};
    // For an attack waypoint the live enemy comes first, so the point moves with it; once none is
    // left, the target's transform and then the fixed position serve.
    if (AttackOf(i))
        if (const Enemy* e = LiveEnemyOf(i)) return e->transform()->position();
    if (Transform* t = waypoints[i].target.Get()) return t->position();
    return waypoints[i].position;
}

float BotRoute::SizeOf(size_t i) const {
    if (i >= waypoints.size()) return -1.0f;
    const float s = waypoints[i].size;
    // NaN needs its own test because s < 0 is false for it. So 1.4 ends up as 1, while -0.2 and
    // NaN both give -1.
    if (std::isnan(s) || s < 0.0f) return -1.0f;
    return s > 1.0f ? 1.0f : s;
}

float BotRoute::WaitOf(size_t i) const {
    if (i >= waypoints.size()) return 0.0f;
    const float w = waypoints[i].wait;
    return std::isfinite(w) && w > 0.0f ? w : 0.0f;
}

float BotRoute::TapEveryOf(size_t i) const {
    if (i >= waypoints.size()) return 0.0f;
    const float t = waypoints[i].tapEvery;
    return std::isfinite(t) && t > 0.0f ? t : 0.0f;
}

bool BotRoute::RideOf(size_t i) const { return i < waypoints.size() && waypoints[i].ride; }

bool BotRoute::AttackOf(size_t i) const { return i < waypoints.size() && waypoints[i].attack; }

namespace {
// The first live enemy of an active subtree, in GetComponentsInChildren's order, without
// gathering them (the bot asks every frame).
Enemy* FirstLiveEnemyIn(const GameObject* go) {
    // Depth first: an object's own components come before its children, and an inactive object
    // cuts off everything below it.
    if (!go->activeInHierarchy()) return nullptr;
    for (const auto& c : go->components()) {
        if (c->IsDestroying()) continue;
        if (auto* e = ComponentCast<Enemy>::Of(c.get()); e && !e->IsDead()) return e;
    }
    for (Transform* child : go->transform()->children())
        if (Enemy* e = FirstLiveEnemyIn(child->gameObject())) return e;
    return nullptr;
}
}  // namespace

Enemy* BotRoute::LiveEnemyOf(size_t i) const {
    if (i >= waypoints.size()) return nullptr;
    Transform* t = waypoints[i].target.Get();
    // An inactive target counts as having no live enemy, so TargetDefeated turns true instead of
    // holding the bot there.
    if (!t || !t->gameObject()->activeInHierarchy()) return nullptr;
    // Looking upward first lets the target be a part of an enemy. If that enemy is dead the result
    // is null at once, without searching below the target.
    if (Enemy* e = t->gameObject()->GetComponentInParent<Enemy>()) return e->IsDead() ? nullptr : e;
    // A carrier of enemies (a patrol, a circle): the first of them still alive. The dead
    // ones have left it (a push detaches them).
    return FirstLiveEnemyIn(t->gameObject());
}

bool BotRoute::TargetDefeated(size_t i) const { return !AttackOf(i) || LiveEnemyOf(i) == nullptr; }

float BotRoute::SteerOf(size_t i) const {
    if (i >= waypoints.size()) return 0.0f;
    const float s = waypoints[i].steer;
    if (!std::isfinite(s) || s <= 0.0f) return 0.0f;
    return s > 0.5f ? 0.5f : s;
}

BotRoute* BotRoute::Active() {
    Engine* e = Engine::current();
    if (!e) return nullptr;
    // The active scene is searched before the one that outlives scene changes, so its route wins.
    // A disabled route is passed over and the search goes on.
    for (Scene* scene : {e->activeScene(), e->dontDestroyScene()}) {
        if (!scene) continue;
        for (const auto& go : scene->objects()) {
            if (!go->activeInHierarchy()) continue;
            if (auto* r = go->GetComponent<BotRoute>(); r && r->enabled()) return r;
        }
    }
    return nullptr;
}

void BotRoute::Awake() {
    // An empty tryout is a valid refusal and logs nothing. The comparison is exact, so "Accept" is
    // refused too, with this warning.
    if (!tryout.empty() && tryout != "accept" && tryout != "decline")
        Debug::LogWarning(Str("BotRoute '", gameObject()->name(), "': tryout \"", tryout,
                              "\" is neither \"accept\" nor \"decline\"; the bot declines"));
    for (size_t i = 0; i < waypoints.size(); ++i) {
        const BotRoute_Waypoint& w = waypoints[i];
        // NaN and negative sizes pass silently here, as both mean keeping the size held so far.
        if (w.size > 1.0f)
            Debug::LogWarning(Str("BotRoute '", gameObject()->name(), "': waypoints[", i, "].size ", w.size,
                                  " is above 1; the bot holds 1"));
        // The negated comparison catches NaN, for which >= is false; isfinite is still needed for
        // positive infinity.
        if (!(w.wait >= 0.0f) || !std::isfinite(w.wait))
            Debug::LogWarning(Str("BotRoute '", gameObject()->name(), "': waypoints[", i, "].wait ", w.wait,
                                  " is not a number of seconds of at least 0; the bot does not wait there"));
        if (!(w.tapEvery >= 0.0f) || !std::isfinite(w.tapEvery))
            Debug::LogWarning(Str("BotRoute '", gameObject()->name(), "': waypoints[", i, "].tapEvery ", w.tapEvery,
                                  " is not a number of seconds of at least 0; the bot does not tap there"));
        if (w.attack && !w.target)
            Debug::LogWarning(Str("BotRoute '", gameObject()->name(), "': waypoints[", i,
                                  "].attack has no target enemy; the bot goes on at once"));
        // Negating the whole range check rejects NaN and infinity as well. The text shows what
        // SteerOf will return, such as 0.5 for 0.8 and 0 for NaN.
        if (!(w.steer >= 0.0f && w.steer <= 0.5f))
            Debug::LogWarning(Str("BotRoute '", gameObject()->name(), "': waypoints[", i, "].steer ", w.steer,
                                  " is not a share of the screen width from 0 to 0.5; the bot uses ", SteerOf(i)));
    }
}

void BotRoute_Waypoint::Reflect(TypeBuilder<BotRoute_Waypoint>& t) {
    t.Field("position", &BotRoute_Waypoint::position)
        .Field("target", &BotRoute_Waypoint::target)
        .Field("size", &BotRoute_Waypoint::size)
        .Field("wait", &BotRoute_Waypoint::wait)
        .Field("ride", &BotRoute_Waypoint::ride)
        .Field("tapEvery", &BotRoute_Waypoint::tapEvery)
        .Field("attack", &BotRoute_Waypoint::attack)
        .Field("steer", &BotRoute_Waypoint::steer);
}

void BotRoute::Reflect(TypeBuilder<BotRoute>& t) {
    t.Field("waypoints", &BotRoute::waypoints)
        .Field("reachDistance", &BotRoute::reachDistance)
        .Field("answers", &BotRoute::answers)
        .Field("watchRevive", &BotRoute::watchRevive)
        .Field("watchMultiplier", &BotRoute::watchMultiplier)
        .Field("tryout", &BotRoute::tryout)
        .Field("shop", &BotRoute::shop);
}

void RegisterBotRouteTypes(TypeRegistry& r) {
    r.Add<BotRoute_Waypoint>("BotRoute_Waypoint");
    r.Add<BotRoute>("BotRoute");
}

}  // namespace heft
