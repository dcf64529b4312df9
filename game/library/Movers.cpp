/*
 * Moves, turns or scales objects a little on each frame. The update methods follow one pattern:
 * check a flag or a reference, work out the new value, write it to a transform. Some build on the
 * current position and the frame time, while others compute the value afresh from a clock or a
 * running lerp. Lerps that go on for ever do so through their completion callback, which starts
 * the next leg. Those callbacks hold a Ref and test it, because the object may be gone by the time
 * a leg ends.
 */
#include "game/library/Movers.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/Msg.h"

namespace heft {

void Activatable::Reflect(TypeBuilder<Activatable>& t) {
    t.Base<Behaviour>()
        .Field("activated", &Activatable::activated)
        .Method("Activate", &Activatable::Activate)
        .Method("Deactivate", &Activatable::Deactivate);
}

void MoveForward::Reflect(TypeBuilder<MoveForward>& t) { t.Base<Activatable>().Field("Speed", &MoveForward::Speed); }

void MoveForward::Update() {
    if (!activated) return;
    // The forward vector is already in world space, so the move must be too; in local space the
    // object's rotation would be applied twice.
    transform()->Translate(transform()->forward() * (Speed * Time::deltaTime()), Space::World);
}

void MoveForwardLeftRight::Reflect(TypeBuilder<MoveForwardLeftRight>& t) {
    t.Base<Behaviour>()
        .Field("ForwardMovementSpeed", &MoveForwardLeftRight::ForwardMovementSpeed)
        .Field("MoveLeftRight", &MoveForwardLeftRight::MoveLeftRight)
        .Field("LeftRightMovement", &MoveForwardLeftRight::LeftRightMovement)
        .Field("MinValue", &MoveForwardLeftRight::MinValue)
        .Field("MaxValue", &MoveForwardLeftRight::MaxValue)
        .Method("StartMoving", &MoveForwardLeftRight::StartMoving)
        .Method("StopMoving", &MoveForwardLeftRight::StopMoving)
        .Method("SetForwardSpeed", &MoveForwardLeftRight::SetForwardSpeed);
}

void MoveForwardLeftRight::StartMoving() {
    // The leg callback comes back through here, so after StopMoving a leg still running ends the
    // chain instead of starting another. Later calls from outside are ignored as well.
    if (terminated_) return;
    // The first leg has none before it and starts from the To value set in the field. With To at 0
    // it may run from 0 to 0.4, and the next one from 0.4 onwards.
    if (MoveLeftRight) {
        // From the last leg's end to a new random point, then the next leg: an endless wander.
        LeftRightMovement.Start(LeftRightMovement.To, Random::Range(MinValue, MaxValue),
                                [self = Ref<MoveForwardLeftRight>(this)] {
                                    if (MoveForwardLeftRight* m = self.Get()) m->StartMoving();
                                });
    }
    activated_ = true;
}

void MoveForwardLeftRight::StopMoving() {
    activated_ = false;
    terminated_ = true;
}

void MoveForwardLeftRight::Update() {
    if (!activated_) return;
    Vector3 p = transform()->position();
    // One frame advances at most 1 unit, so a long frame cannot throw the object far ahead: speed
    // 20 over 0.1 s would be 2 and is cut to 1. A negative speed is not limited.
    p.z += std::min(ForwardMovementSpeed * Time::deltaTime(), 1.0f);
    // The lerp value replaces the world x and is not added to it, so MinValue and MaxValue are
    // world positions.
    if (MoveLeftRight) p.x = LeftRightMovement.GetValue();
    transform()->SetPosition(p);
}

void FollowTransform::Reflect(TypeBuilder<FollowTransform>& t) {
    t.Base<Behaviour>()
        .Field("active", &FollowTransform::active)
        .Field("transformToFollow", &FollowTransform::transformToFollow)
        .Field("ShouldStopOnMessage", &FollowTransform::ShouldStopOnMessage)
        .Field("StopOnMessage", &FollowTransform::StopOnMessage)
        .Field("offset", &FollowTransform::offset)
        .Method("SetTransformAndActivate", &FollowTransform::SetTransformAndActivate)
        .Method("Activate", &FollowTransform::Activate)
        .Method("Deactivate", &FollowTransform::Deactivate);
}

void FollowTransform::SetTransformAndActivate(Transform* t) {
    transformToFollow = t;
    active = true;
}

void FollowTransform::Start() {
    // Both settings are read once, here; changing them later neither adds nor removes the
    // listener.
    if (ShouldStopOnMessage) {
        Msg::AddListener(Msg::GetType(StopOnMessage), Msg::MessageHandleDelegate(this, &FollowTransform::OnStopMessage));
    }
}

// Clears the flag only, so Activate or SetTransformAndActivate can set it following again.
void FollowTransform::OnStopMessage(Message&) { active = false; }

void FollowTransform::Update() {
    if (!active) return;
    if (Transform* t = transformToFollow.Get()) transform()->SetPosition(t->position() + offset);
}

void FollowPlayerZ::Reflect(TypeBuilder<FollowPlayerZ>& t) {
    t.Base<Behaviour>()
        .Field("Target", &FollowPlayerZ::Target)
        .Field("Offset", &FollowPlayerZ::Offset)
        .Field("smoothStep", &FollowPlayerZ::smoothStep)
        .Method("Follow", &FollowPlayerZ::Follow)
        .Method("Stop", &FollowPlayerZ::Stop);
}

void FollowPlayerZ::Update() {
    if (!activated_) return;
    Transform* target = Target.Get();
    if (!target) return;
    const Vector3 goal{Offset.x, Offset.y, target->position().z + Offset.z};
    const float dt = Time::deltaTime();
    // The smoothing time grows with the frame time, so smoothStep works as a number of frames: 5
    // at 0.02 s per frame gives 0.1 s. SmoothDamp keeps its speed in velocity_ between calls,
    // which is why that is a member and not a local.
    transform()->SetPosition(Vector3::SmoothDamp(transform()->position(), goal, velocity_, smoothStep * dt, dt));
}

void FollowRotation::Reflect(TypeBuilder<FollowRotation>& t) {
    t.Base<Behaviour>().Field("transformToFollow", &FollowRotation::transformToFollow);
}

// Done in the late pass, so a turn the target made in this frame's Update is already included.
void FollowRotation::LateUpdate() {
    if (Transform* t = transformToFollow.Get()) transform()->SetLocalRotation(t->localRotation());
}

void SinMovement::Reflect(TypeBuilder<SinMovement>& t) {
    t.Base<Behaviour>()
        .Field("objectToMove", &SinMovement::objectToMove)
        .Field("XSize", &SinMovement::XSize)
        .Field("YSize", &SinMovement::YSize)
        .Field("speed", &SinMovement::speed);
}

// Counting from here makes the figure begin at its centre, where both sines are 0.
void SinMovement::Start() { startTime_ = Time::time(); }

void SinMovement::Update() {
    Transform* o = objectToMove.Get();
    if (!o) return;
    const float t = Time::time() - startTime_;
    // x runs at half the rate of y, so one sweep across and back holds two up-and-down swings,
    // which draws the eight. At speed 2, y repeats about every 3.14 s and x every 6.28 s. The
    // local position is replaced, so the figure is centred on the parent's origin with z at 0.
    o->SetLocalPosition({XSize * std::sin(speed * t * 0.5f), YSize * std::sin(speed * t), 0.0f});
}

void Scaler::Reflect(TypeBuilder<Scaler>& t) {
    t.Base<Behaviour>().Field("scaleLerp", &Scaler::scaleLerp).Field("Loop", &Scaler::Loop);
}

void Scaler::Start() {
    scaleLerp.Start([self = Ref<Scaler>(this)] {
        if (Scaler* s = self.Get()) s->Completed();
    });
    activated_ = true;
}

void Scaler::Completed() {
    if (!Loop) return;  // the timer stays finished: the scale stays at the end value
    // With the ends swapped, the next leg begins where this one finished: 1 to 2, then 2 to 1. The
    // restart passes no callback and relies on the lerp still having the one from Scaler::Start.
    std::swap(scaleLerp.From, scaleLerp.To);
    scaleLerp.Start();
}

void Scaler::Update() {
    if (activated_) transform()->SetLocalScale(scaleLerp.GetValue());
}

}  // namespace heft
