/*
 * Watches the pointer and queues a swipe message once a press has moved far enough. Update records
 * where the press began, measures the drag from there while the button is held, and calls Report
 * when the threshold is passed.
 */
#include "game/player/SwipeDetector.h"

#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/Msg.h"
#include "game/player/SwipeEvent.h"

namespace heft {

SessionStatic<Ref<SwipeDetector>> SwipeDetector::instance;

void SwipeDetector::Reflect(TypeBuilder<SwipeDetector>& t) {
    t.Base<Behaviour>()
        .Field("swipeThreshold", &SwipeDetector::swipeThreshold)
        .Method("Activate", &SwipeDetector::Activate)
        .Method("Deactivate", &SwipeDetector::Deactivate);
}

SwipeDetector::SwipeDetector() : swipeEvent_(std::make_shared<SwipeEvent>()) {}

void SwipeDetector::Awake() { instance = Ref<SwipeDetector>(this); }

void SwipeDetector::Deactivate() {
    activated_ = false;
    // Forgets the press in progress, so after a new Activate a fresh press is needed before a
    // swipe can count.
    down_ = false;
}

void SwipeDetector::Update() {
    if (!activated_) return;
    const Vector3 mp = Input::mousePosition();
    const Vector2 pointer{mp.x, mp.y};
    if (Input::GetMouseButtonDown(0)) {
        downPosition = pointer;
        down_ = true;
    }
    if (!down_) return;
    // Release is tested before distance, so the frame in which the button comes up never reports a
    // swipe.
    if (!Input::GetMouseButton(0)) {
        down_ = false;
        return;
    }
    difference = pointer - downPosition;
    // Strictly greater: with a threshold of 100, a drag of (60, 80) is exactly 100 long and does
    // not count yet.
    if (difference.magnitude() > swipeThreshold) {
        Report();
        down_ = false;  // one swipe per press
    }
}

void SwipeDetector::Report() {
    // Handlers of the last swipe may still hold the message; it is refilled in place.
    swipeEvent_->Set(difference);
    Msg::QueueMsg(swipeEvent_);
}

}  // namespace heft
