#pragma once
// The autoplay bot's route through a level: a component on the level template, read by
// the scripted runs' bot (heft run with "bot": true). Each waypoint is a world position
// (or a transform of the level, whose position is read when the bot gets there), the body
// size to hold from that waypoint on, and how long to stand there first.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace heft {

template <class T>
class TypeBuilder;
class Enemy;
class Transform;
class TypeRegistry;

struct BotRoute_Waypoint {
    static void Reflect(TypeBuilder<BotRoute_Waypoint>& t);
    Vector3 position;
    Ref<Transform> target;  // when set, its world position wins over `position`
    float size = -1.0f;     // 0 thin .. 1 fat, from here on; below 0 keeps the size held so far
    float wait = 0.0f;      // seconds to stand at the waypoint before going on
    // Set pieces: with `ride`, the bot lets go here and waits until the ride that starts
    // here has ended (the player runs normally again); with `tapEvery` it taps the screen
    // at that interval while it waits (the hamster wheel).
    bool ride = false;
    float tapEvery = 0.0f;
    // Fights: with `attack`, `target` is an enemy; the bot heads for it, wherever it goes,
    // until it is dead (the weapon strikes by itself within range), then goes on.
    bool attack = false;
    // With `ride`: while the ride lasts, the bot steers it by drag strokes from side to
    // side, each `steer` of the screen's width long (a vehicle's seat); 0 for none.
    float steer = 0.0f;
};

class BotRoute final : public Behaviour {
public:
    static void Reflect(TypeBuilder<BotRoute>& t);

    std::vector<BotRoute_Waypoint> waypoints;
    float reachDistance = 0.75f;  // horizontal metres that count as arrived
    // Screens' answers, in order: each is the name of a button to tap when it is up (the
    // weapon pop-up's slot or skip, the bonus offer's video or decline), alternatives
    // separated by "|", the first one up wins.
    std::vector<std::string> answers;
    // Offers that stop the run: the bot watches the video of these, and declines the others.
    bool watchRevive = false;
    bool watchMultiplier = false;
    // The answer to the shop's try-out offers at this level's end: "accept" tries the
    // offered item (a try offer) or keeps it (a claim offer); "decline" (or empty) refuses.
    std::string tryout = "decline";
    // Before starting the run, open the shop from the start screen, look, and leave it.
    bool shop = false;

    // tryout is "accept"; any other text is a refusal (an unknown one is logged at load).
    bool AcceptsTryout() const { return tryout == "accept"; }

    // The waypoint's world position (its target's when it has one that still exists).
    Vector3 PositionOf(size_t index) const;
    // Size clamped to 0..1, or below 0 for "keep"; NaN counts as keep.
    float SizeOf(size_t index) const;
    float WaitOf(size_t index) const;
    // Seconds between taps while waiting there; 0 for none (negative or not finite too).
    float TapEveryOf(size_t index) const;
    bool RideOf(size_t index) const;
    bool AttackOf(size_t index) const;
    // The attack waypoint's target is gone or its enemy is dead (true for other waypoints).
    // The target may be an enemy or a carrier of enemies (a patrol, a circle): the bot
    // follows the first one still alive, so an attack waypoint's position is that enemy's.
    bool TargetDefeated(size_t index) const;
    Enemy* LiveEnemyOf(size_t index) const;
    // Share of the screen width of each steering stroke, 0 .. 0.5 (not finite or negative: 0).
    float SteerOf(size_t index) const;

    // The route of the level being played: the first BotRoute that is active in the
    // hierarchy (the templates the level is copied from lie inactive), or null.
    static BotRoute* Active();

    // Out-of-range sizes and negative waits are reported once, naming the object and waypoint.
    void Awake() override;
};

void RegisterBotRouteTypes(TypeRegistry& r);

}  // namespace heft
