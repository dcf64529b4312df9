#pragma once
// One-purpose movers designers drop on scene objects: forward movers, followers, a
// figure-of-eight and a scale pulse.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/utility/FloatLerp.h"
#include "game/utility/Vector3Lerp.h"

namespace heft {

template <class T>
class TypeBuilder;
class Transform;
class Message;

// A switch scene events and code turn on and off.
class Activatable : public Behaviour {
public:
    static void Reflect(TypeBuilder<Activatable>& t);
    bool activated = false;
    void Activate() { activated = true; }
    void Deactivate() { activated = false; }
};

// While activated: along its own forward direction at Speed metres per second.
class MoveForward final : public Activatable {
public:
    static void Reflect(TypeBuilder<MoveForward>& t);
    float Speed = 0.0f;
    void Update() override;
};

// Runs forward along z once started, optionally wandering sideways between MinValue and
// MaxValue for ever; StopMoving ends it for good.
class MoveForwardLeftRight final : public Behaviour {
public:
    static void Reflect(TypeBuilder<MoveForwardLeftRight>& t);
    float ForwardMovementSpeed = 0.0f;
    bool MoveLeftRight = false;
    FloatLerp LeftRightMovement;
    float MinValue = -1.0f;
    float MaxValue = 1.0f;

    void StartMoving();
    void StopMoving();
    void SetForwardSpeed(float speed) { ForwardMovementSpeed = speed; }
    bool activated() const { return activated_; }
    void Update() override;

private:
    bool activated_ = false;
    bool terminated_ = false;
};

// Keeps its object at the followed object's position plus offset; optionally stops for
// good when a chosen bus message arrives.
class FollowTransform final : public Behaviour {
public:
    static void Reflect(TypeBuilder<FollowTransform>& t);
    bool active = true;
    Ref<Transform> transformToFollow;
    bool ShouldStopOnMessage = false;
    std::string StopOnMessage;  // a message type name
    Vector3 offset;

    void SetTransformAndActivate(Transform* t);
    void Activate() { active = true; }
    void Deactivate() { active = false; }
    void Start() override;
    void Update() override;
    void OnStopMessage(Message& m);
};

// Glides to (Offset.x, Offset.y, Target.z + Offset.z) with critically damped smoothing
// (smoothing time smoothStep x the frame time).
class FollowPlayerZ final : public Behaviour {
public:
    static void Reflect(TypeBuilder<FollowPlayerZ>& t);
    Ref<Transform> Target;
    Vector3 Offset;
    float smoothStep = 1.0f;
    void Follow() { activated_ = true; }
    void Stop() { activated_ = false; }
    void Update() override;

private:
    bool activated_ = true;
    Vector3 velocity_;
};

// Each late frame: the followed transform's local rotation.
class FollowRotation final : public Behaviour {
public:
    static void Reflect(TypeBuilder<FollowRotation>& t);
    Ref<Transform> transformToFollow;
    void LateUpdate() override;
};

// A figure-of-eight of objectToMove's local position in x and y.
class SinMovement final : public Behaviour {
public:
    static void Reflect(TypeBuilder<SinMovement>& t);
    Ref<Transform> objectToMove;
    float XSize = 0.0f;
    float YSize = 0.0f;
    float speed = 1.0f;
    void Start() override;
    void Update() override;

private:
    float startTime_ = 0.0f;
};

// Scales its object by scaleLerp from its first frame; with Loop it ping-pongs between
// the two scales for ever, without it it stays at the end scale.
class Scaler final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Scaler>& t);
    TwoVector3Lerp scaleLerp;
    bool Loop = false;
    void Start() override;
    void Update() override;

private:
    void Completed();
    bool activated_ = false;
};

}  // namespace heft
