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
    shopVisited_ = false;
    next_ = 0;
    rideWait_ = false;
    tapDown_ = false;
    heldSize_ = -1.0f;
    offer_ = BotOffer::None;
    goneFor_ = 0;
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
    if ((phase_ == Phase::Playing || phase_ == Phase::Waiting || phase_ == Phase::Offer) && world_.RunEnded()) {
        Release();
        phase_ = Phase::Ending;
        clock_ = 0;
        sinceTap_ = kContinueEvery - kEndScreenSettle;  // the end screen opens first
    }
    if ((phase_ == Phase::Playing || phase_ == Phase::Waiting) && world_.Offer() != BotOffer::None) {
        Release();
        rideWait_ = false;
        tapDown_ = false;
        phase_ = Phase::Offer;
        clock_ = 0;
        sinceTap_ = kOfferEvery - kOfferSettle;
        offer_ = BotOffer::None;
        goneFor_ = 0;
    }
    switch (phase_) {
        case Phase::Offer:
            AnswerOffer(dt);
            break;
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
            if (!shopVisited_ && world_.RouteVisitsShop() && !world_.RunStarted()) {
                shopVisited_ = true;
                if (world_.TapShopButton(true)) {
                    phase_ = Phase::Shopping;
                    clock_ = 0;
                    sinceTap_ = 0;
                    break;
                }
                world_.Log("bot: the route visits the shop but the start screen has no shop button; starting the run");
            }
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
        case Phase::Shopping:
            // Look a moment, then close; back on the start screen, start as usual.
            if (clock_ < kShopLook) break;
            if (!world_.ShopShown()) {
                phase_ = Phase::WaitStart;
                clock_ = 0;
                break;
            }
            sinceTap_ += dt;
            if (sinceTap_ >= kContinueEvery) {
                sinceTap_ = 0;
                world_.TapShopButton(false);
            }
            if (clock_ >= kShopLook + kShopTimeout) {
                world_.Log("bot: the shop did not close; starting the run over it");
                phase_ = Phase::WaitStart;
                clock_ = 0;
            }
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
                // The try-out's offer comes before the continue menu: answer it first.
                if (world_.TryoutShown()) {
                    world_.AnswerTryout(world_.RouteAcceptsTryout());
                    clock_ = 0;  // the continue menu follows the answer
                } else {
                    tapped_ = world_.TapContinue() || tapped_;
                }
            }
            if (!tapped_ && !fellBack_ && clock_ >= kRestartFallback) {
                fellBack_ = true;
                world_.Log("bot: no continue button on the end screen after 10 s; asking for the restart directly");
                world_.RequestRestart();
            }
            break;
    }
}

void AutoplayBot::AnswerOffer(float dt) {
    const BotOffer now = world_.Offer();
    if (now == BotOffer::None) {
        // A revive offer that closed without ending the run was watched (by this bot or by
        // a scripted tap): a new character runs from the level's start. Any other answer
        // ends the run, which the check in Frame sees.
        if (offer_ == BotOffer::Revive) {
            goneFor_ += dt;
            if (goneFor_ >= kOfferSettle) {
                offer_ = BotOffer::None;
                next_ = 0;
                heading_ = Vector2::zero();
                Press();
                if (heldSize_ >= 0.0f) Hold(heldSize_);
                phase_ = Phase::Playing;
                clock_ = 0;
            }
        }
        return;
    }
    offer_ = now;
    goneFor_ = 0;
    sinceTap_ += dt;
    if (sinceTap_ < kOfferEvery) return;
    sinceTap_ = 0;
    const bool watch = now != BotOffer::MultiplierContinue && world_.WatchesOffer(now);
    world_.TapOffer(now, watch);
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
        if (!over && steer_ > 0.0f && rideSeen_ && inRide) {
            // A stroke made before the seat takes drags would be lost, and with it the
            // side-to-side balance of the strokes.
            if (world_.RideSteerable()) SteerRide(dt);
            else Release();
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
    Release();  // a steering stroke may still be down
    Press();
    phase_ = Phase::Playing;
    clock_ = 0;
}

void AutoplayBot::SteerRide(float dt) {
    if (!down_) {
        Press();
        strokeClock_ = 0;
        return;
    }
    strokeClock_ += dt;
    // Right, left, left, right: the seat sweeps from the middle to one side, to the other, and back.
    const int k = strokes_ % 4;
    const float dir = (k == 0 || k == 3) ? 1.0f : -1.0f;
    const float share = std::fmin(strokeClock_ / (0.8f * kSteerStroke), 1.0f);
    const Vector2 target = anchor_ + Vector2{dir * share * steer_ * world_.ScreenSize().x, 0.0f};
    if (target != at_) {
        at_ = target;
        world_.TouchMove(target);
    }
    if (strokeClock_ >= kSteerStroke) {
        Release();
        ++strokes_;
    }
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
        // A set piece whose zone lies before its waypoint takes the character short of it.
        const bool rideBegun = w.ride && world_.PlayerInRide();
        bool arrived;
        if (w.attack) {
            attackClock_ += dt;
            arrived = world_.TargetDefeated(next_);
            if (!arrived && attackClock_ >= kAttackTimeout) {
                world_.Log("bot: the enemy of this attack waypoint is still alive after 20 s; going on");
                arrived = true;
            }
        } else {
            arrived = rideBegun || BotHorizontalDistance(p, w.position) <= world_.ReachDistance();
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
                rideSeen_ = rideBegun;  // the ride may already be over (a guided step answered at once)
                tapEvery_ = w.ride ? w.tapEvery : 0.0f;
                steer_ = w.ride ? w.steer : 0.0f;
                strokeClock_ = 0;
                strokes_ = 0;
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
