#include "app/AutoplayBot.h"

#include <cmath>

namespace heft::app {

Vector2 BotSteerDirection(Vector3 from, Vector3 to) {
    Vector2 d{to.x - from.x, to.z - from.z};
    const float m = d.magnitude();
    if (!(m > 1e-4f)) return Vector2::zero();  // also NaN positions
    return d / m;
}

float BotHorizontalDistance(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

void AutoplayBot::NewScene() {
    Release();
    phase_ = Phase::WaitStart;
    clock_ = 0;
    sinceTap_ = 0;
    tapped_ = false;
    fellBack_ = false;
    warnedNoRoute_ = false;
    next_ = 0;
    rideWait_ = false;
    tapDown_ = false;
    heldSize_ = -1.0f;
    heading_ = Vector2::zero();
    nextAnswer_ = 0;
    sinceAnswer_ = 0;
    attackClock_ = 0;
    answeredBeforeStart_ = false;
}

void AutoplayBot::Answer(float dt) {
    sinceAnswer_ += dt;
    if (nextAnswer_ >= world_.AnswerCount() || sinceAnswer_ < kAnswerEvery) return;
    if (!world_.TapAnswer(nextAnswer_)) return;
    ++nextAnswer_;
    sinceAnswer_ = 0;
    if (phase_ == Phase::WaitStart) {
        clock_ = 0;  // an offer was up before the run: the game may start the run itself
        answeredBeforeStart_ = true;
    }
}

void AutoplayBot::Press() {
    at_ = anchor_;
    sincePress_ = 0;
    world_.TouchDown(anchor_);
    down_ = true;
}

void AutoplayBot::Release() {
    if (!down_) return;
    world_.TouchUp(at_);
    down_ = false;
}

void AutoplayBot::Hold(float size) {
    heldSize_ = size;
    sizeCheck_ = 0;
    world_.SetSize(size);
}

void AutoplayBot::Frame(float dt) {
    if (!(dt >= 0.0f)) dt = 0.0f;
    const int token = world_.SceneToken();
    if (token != token_) {
        token_ = token;
        NewScene();
    }
    clock_ += dt;
    Answer(dt);
    if ((phase_ == Phase::Playing || phase_ == Phase::Waiting) && world_.RunEnded()) {
        Release();
        phase_ = Phase::Ending;
        clock_ = 0;
        sinceTap_ = kContinueEvery - kEndScreenSettle;  // the end screen opens first
    }
    switch (phase_) {
        case Phase::WaitStart:
            // After an offer's answer the game starts the run itself (a video may play first):
            // a press meanwhile would be lost to the joystick. It is tapped only after a while.
            // An offer the route answers is up (its button may wait for its video to load):
            // the start tap would only hit the offer.
            if (nextAnswer_ < world_.AnswerCount() && world_.AnswerShown(nextAnswer_) && clock_ < kRestartFallback) break;
            if (answeredBeforeStart_) {
                if (!world_.RunStarted() && clock_ < kRestartFallback) break;
                answeredBeforeStart_ = false;  // started: let what covered the screen (the video) go first
                clock_ = 0;
                break;
            }
            if (clock_ < kStartDelay || !(world_.CanStart() || world_.RunStarted())) break;
            if (!world_.HasRoute() && !warnedNoRoute_) {
                warnedNoRoute_ = true;
                world_.Log("bot: this level has no active BotRoute; the bot starts the run and stands still");
            }
            anchor_ = world_.FreePressPoint();
            Press();  // starts the run and is the joystick's first press
            phase_ = Phase::Playing;
            clock_ = 0;
            ++levelsStarted_;
            break;
        case Phase::Playing:
            Steer(dt);
            break;
        case Phase::Waiting:
            Wait(dt);
            break;
        case Phase::Ending:
            sinceTap_ += dt;
            if (sinceTap_ >= kContinueEvery) {
                sinceTap_ = 0;
                tapped_ = world_.TapContinue() || tapped_;
            }
            if (!tapped_ && !fellBack_ && clock_ >= kRestartFallback) {
                fellBack_ = true;
                world_.Log("bot: no continue button on the end screen after 10 s; asking for the restart directly");
                world_.RequestRestart();
            }
            break;
    }
}

void AutoplayBot::Wait(float dt) {
    if (tapDown_) {  // a tap is a press and, one frame later, a release
        Release();
        tapDown_ = false;
    }
    bool over = clock_ >= waitFor_;
    if (rideWait_) {
        const bool inRide = world_.PlayerInRide();
        rideSeen_ = rideSeen_ || inRide;
        if (!rideSeen_ && clock_ >= kRideStartTimeout) {
            world_.Log("bot: no ride started at this waypoint; going on");
        } else if (rideSeen_ && inRide && clock_ >= kRideTimeout) {
            world_.Log("bot: the ride is not over after 30 s; going on");
        } else {
            over = over && rideSeen_ && !inRide;
        }
        if (!over && tapEvery_ > 0.0f) {
            sinceTap2_ += dt;
            if (sinceTap2_ >= tapEvery_) {
                sinceTap2_ = 0;
                Press();
                tapDown_ = true;
            }
        }
    }
    if (!over) return;
    rideWait_ = false;
    Press();
    phase_ = Phase::Playing;
    clock_ = 0;
}

void AutoplayBot::Steer(float dt) {
    // The joystick takes the press when the run has started (a frame after the tap) and
    // follows only drags that come after it: hold still a moment first.
    sincePress_ += dt;
    if (sincePress_ < kPressSettle) return;
    Vector3 p;
    const size_t n = world_.HasRoute() ? world_.WaypointCount() : 0;
    if (!world_.PlayerPosition(p) || n == 0) {
        heading_ = Vector2::zero();
    } else if (next_ < n) {
        BotWaypoint w = world_.Waypoint(next_);
        bool arrived;
        if (w.attack) {
            attackClock_ += dt;
            arrived = world_.TargetDefeated(next_);
            if (!arrived && attackClock_ >= kAttackTimeout) {
                world_.Log("bot: the enemy of this attack waypoint is still alive after 20 s; going on");
                arrived = true;
            }
        } else {
            arrived = BotHorizontalDistance(p, w.position) <= world_.ReachDistance();
        }
        if (arrived) {
            attackClock_ = 0;
            if (w.size >= 0.0f) Hold(w.size);
            ++next_;
            if (w.wait > 0.0f || w.ride) {
                Release();  // the joystick centres: the character stops
                phase_ = Phase::Waiting;
                waitFor_ = w.wait;
                rideWait_ = w.ride;
                rideSeen_ = false;
                tapEvery_ = w.ride ? w.tapEvery : 0.0f;
                sinceTap2_ = tapEvery_;  // the first tap at once
                tapDown_ = false;
                clock_ = 0;
                return;
            }
            if (next_ < n) {
                w = world_.Waypoint(next_);
            } else if (n >= 2) {
                // Past the last waypoint: on along the last leg, where the finish lies.
                Vector2 d = BotSteerDirection(world_.Waypoint(n - 2).position, world_.Waypoint(n - 1).position);
                if (d != Vector2::zero()) heading_ = d;
            }
        }
        if (next_ < n) {
            Vector2 d = BotSteerDirection(p, w.position);
            if (d != Vector2::zero()) heading_ = d;
        }
    }
    // The slider may have been closed or capped meanwhile: drag it again now and then.
    sizeCheck_ += dt;
    if (heldSize_ >= 0.0f && sizeCheck_ >= 0.5f) {
        sizeCheck_ = 0;
        if (std::fabs(world_.CurrentSize() - heldSize_) > 0.02f) world_.SetSize(heldSize_);
    }
    const Vector2 target = anchor_ + heading_ * (kDragShare * world_.ScreenSize().x);
    if (target != at_) {
        at_ = target;
        world_.TouchMove(target);
    }
}

}  // namespace heft::app
