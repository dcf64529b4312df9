#pragma once
// The autoplay bot of scripted runs ("bot": true): it plays each level from the level's
// own BotRoute. Per frame, before the engine steps, it
//  - taps the start screen with a touch that it keeps down: the same press starts the
//    run and places the floating joystick;
//  - drags that touch from its anchor towards the next waypoint: joystick x is world +x
//    and joystick y world +z, so the drag is the normalised (dx, dz) of waypoint - player;
//  - on arriving (horizontal distance within the route's reachDistance) sets the
//    waypoint's size on the size slider, lifts the finger for the waypoint's wait, then
//    presses again and heads for the next one; past the last it goes on along the last leg;
//  - at a set piece's waypoint (`ride`), lifts the finger until the ride is over, tapping
//    every `tapEvery` seconds meanwhile (the hamster wheel runs on taps), then presses
//    again and goes on; a ride that has not started after kRideStartTimeout is given up;
//    a ride that starts before the bot is at its waypoint (the set piece's zone lies
//    before it) counts as arriving there; with `steer`, the ride is steered meanwhile by
//    drag strokes from side to side, each kSteerStroke seconds and `steer` of the screen
//    width long, a fresh press for each (a vehicle seat moves while a press drags), from
//    the moment the seat takes drags (not while the character climbs in or out);
//  - at an attack waypoint, follows the target enemy until it is dead (the weapon strikes
//    by itself once the enemy is in range); one still alive after kAttackTimeout is left;
//  - answers screens as the route lists (the weapon pop-up, the bonus offer): whenever the
//    next answer's button is up it taps it, at most one every kAnswerEvery seconds; an
//    offer answered before the run starts delays the start tap (the game may start itself);
//  - when an offer stops the run (the revive after a death, the coin multiplier after the
//    finish), lifts the finger and taps its video button when the route says to watch it,
//    else its decline / continue button; when a revive offer closes and the run goes on
//    (the video was watched), the new character runs the route again from its first waypoint;
//  - with the route's `shop`, opens the shop from the start screen first, looks for
//    kShopLook seconds and closes it again;
//  - once the run has ended, lifts the finger; a try-out offer on the end screen is
//    answered as the route's `tryout` says; a second later it taps the end screen's
//    continue / next-level button every 0.5 s until the level reloads (after 10 s
//    without one it asks for the restart on the bus itself).
// The game is reached only through BotWorld, so the logic runs against a stand-in in tests.
#include <cstddef>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace heft::app {

// An offer screen that stops the run until it is answered.
enum class BotOffer { None, Revive, Multiplier, MultiplierContinue };

struct BotWaypoint {
    Vector3 position;
    float size = -1.0f;  // below 0: keep the size held so far
    float wait = 0.0f;
    bool ride = false;      // wait here until the set piece's ride is over
    float tapEvery = 0.0f;  // tap at this interval while waiting; 0 for none
    bool attack = false;    // chase the target enemy until it is dead instead of arriving
    float steer = 0.0f;     // with ride: sideways strokes of this share of the screen width
};

class BotWorld {
public:
    virtual ~BotWorld() = default;
    // Changes whenever a scene has been loaded: the bot starts the level over.
    virtual int SceneToken() = 0;
    // The level's route: false while there is none.
    virtual bool HasRoute() = 0;
    virtual size_t WaypointCount() = 0;
    virtual BotWaypoint Waypoint(size_t index) = 0;
    virtual float ReachDistance() = 0;
    // The run can be started (the start screen is up) / the run has ended.
    virtual bool CanStart() = 0;
    virtual bool RunEnded() = 0;
    // The character's world position; false while there is no player.
    virtual bool PlayerPosition(Vector3& out) = 0;
    // A set piece has the character (it is not in its normal running state).
    virtual bool PlayerInRide() = 0;
    // The ride's seat follows drags now (the character sits in the vehicle, not climbing
    // in or out of it).
    virtual bool RideSteerable() { return true; }
    // A screen point (pixels, origin bottom-left) where a press reaches no UI control.
    virtual Vector2 FreePressPoint() = 0;
    virtual Vector2 ScreenSize() = 0;
    virtual void TouchDown(Vector2 p) = 0;
    virtual void TouchMove(Vector2 p) = 0;
    virtual void TouchUp(Vector2 p) = 0;
    // The size slider's value now, and a drag of it to `value`.
    virtual float CurrentSize() = 0;
    virtual void SetSize(float value) = 0;
    // Taps one of the end screen's continue / next buttons; false when none is up.
    virtual bool TapContinue() = 0;
    virtual void RequestRestart() = 0;
    // The offer on screen now, and a tap on its video button (`watch`) or on its decline /
    // continue button; false when the button is not there.
    virtual BotOffer Offer() { return BotOffer::None; }
    virtual bool TapOffer(BotOffer /*offer*/, bool /*watch*/) { return false; }
    // Whether the level's route watches the video of this offer (else it declines).
    virtual bool WatchesOffer(BotOffer /*offer*/) { return false; }
    // The route's answer to a shop try-out offer, and whether it visits the shop first.
    virtual bool RouteAcceptsTryout() { return false; }
    virtual bool RouteVisitsShop() { return false; }
    // A try-out offer waits for its answer / press its accept or decline button.
    virtual bool TryoutShown() { return false; }
    virtual bool AnswerTryout(bool /*accept*/) { return false; }
    // The shop screen is open / tap its open (start screen) or close button.
    virtual bool ShopShown() { return false; }
    virtual bool TapShopButton(bool /*open*/) { return false; }
    virtual void Log(const std::string& line) = 0;
    // The run was started by the game itself (a bonus offer accepted), not by a tap.
    virtual bool RunStarted() { return false; }
    // An attack waypoint's enemy is dead or gone.
    virtual bool TargetDefeated(size_t /*index*/) { return true; }
    // The route's screen answers: taps answer `index` when one of its buttons is up.
    virtual size_t AnswerCount() { return 0; }
    virtual bool TapAnswer(size_t /*index*/) { return false; }
    // One of answer `index`'s buttons is on screen, ready to take a tap or not yet.
    virtual bool AnswerShown(size_t /*index*/) { return false; }
};

// Joystick direction for heading from `from` to `to`: normalised (dx, dz); zero when
// they are (horizontally) at the same point.
Vector2 BotSteerDirection(Vector3 from, Vector3 to);
float BotHorizontalDistance(Vector3 a, Vector3 b);

class AutoplayBot {
public:
    enum class Phase { WaitStart, Shopping, Playing, Waiting, Offer, Ending };

    explicit AutoplayBot(BotWorld& world) : world_(world) {}
    // One frame of `dt` seconds, before the engine steps.
    void Frame(float dt);

    Phase phase() const { return phase_; }
    size_t waypoint() const { return next_; }
    float heldSize() const { return heldSize_; }
    int levelsStarted() const { return levelsStarted_; }

    // How far the touch is dragged from its anchor, as a share of the screen width.
    static constexpr float kDragShare = 0.25f;
    static constexpr float kStartDelay = 0.5f;      // the start screen settles first
    static constexpr float kPressSettle = 0.1f;     // still after each press, before dragging
    static constexpr float kContinueEvery = 0.5f;   // seconds between taps on the end screen
    static constexpr float kEndScreenSettle = 1.0f; // before the first of them
    static constexpr float kRestartFallback = 10.0f;
    static constexpr float kRideStartTimeout = 5.0f;  // a ride waypoint whose ride never starts
    static constexpr float kRideTimeout = 30.0f;      // a ride that never ends
    static constexpr float kAttackTimeout = 20.0f;    // an enemy the bot cannot reach
    static constexpr float kAnswerEvery = 0.3f;       // a screen settles before the next tap
    static constexpr float kOfferSettle = 0.5f;       // an offer screen opens before its first tap
    static constexpr float kOfferEvery = 0.5f;        // seconds between taps on an offer
    static constexpr float kSteerStroke = 1.2f;       // seconds of one steering stroke, press to release
    static constexpr float kShopLook = 1.5f;          // seconds in the shop before closing it
    static constexpr float kShopTimeout = 10.0f;      // a shop that will not close

private:
    void NewScene();
    void Steer(float dt);
    void Press();
    void Release();
    void Hold(float size);
    void Wait(float dt);
    void Answer(float dt);
    void AnswerOffer(float dt);
    void SteerRide(float dt);

    BotWorld& world_;
    Phase phase_ = Phase::WaitStart;
    int token_ = -1;
    float clock_ = 0;      // seconds in the current phase
    float sinceTap_ = 0;
    float waitFor_ = 0;
    bool rideWait_ = false;
    bool rideSeen_ = false;
    float tapEvery_ = 0;
    float sinceTap2_ = 0;  // seconds since the last tap of a ride wait
    float steer_ = 0;
    float strokeClock_ = 0;
    int strokes_ = 0;
    bool tapDown_ = false;
    float sincePress_ = 0;
    bool tapped_ = false;
    bool fellBack_ = false;
    bool down_ = false;
    bool warnedNoRoute_ = false;
    bool shopVisited_ = false;
    Vector2 anchor_, at_;
    Vector2 heading_;
    size_t next_ = 0;
    float heldSize_ = -1.0f;
    float sizeCheck_ = 0;
    int levelsStarted_ = 0;
    size_t nextAnswer_ = 0;
    float sinceAnswer_ = 0;
    float attackClock_ = 0;  // seconds spent on the current attack waypoint
    bool answeredBeforeStart_ = false;
    BotOffer offer_ = BotOffer::None;  // the offer being answered
    float goneFor_ = 0;  // seconds since a revive offer closed without ending the run
};

}  // namespace heft::app
