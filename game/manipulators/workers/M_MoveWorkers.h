#pragma once
// Movement workers that are not life-time blends of M_MoveOL: steady motion, followers,
// smoothing, point lists and the UI mover. All act on every tick.
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "game/manipulators/M_Data.h"
#include "game/manipulators/M_TargetBases.h"
#include "game/manipulators/workers/M_SegmentFollower.h"

namespace heft {

class RectTransform;

// Along the target's forward (Self) or world forward (World), while StartAt <= rl <= StopAt.
class M_MoveForward final : public M_TransformBase {
public:
    static void Reflect(TypeBuilder<M_MoveForward>& t);
    float Speed = 0.0f;
    Space space = Space::World;
    float StartAt = 0.0f;
    float StopAt = 1.0f;
    void DoUpdate() override;
};

// Keeps moving by Speed x dt along Movement's direction (all of Movement when shorter),
// while rl <= StopAfter.
class M_MoveToward final : public M_TransformBase {
public:
    static void Reflect(TypeBuilder<M_MoveToward>& t);
    Vector3 Movement;
    float Speed = 0.0f;
    float StopAfter = 1.0f;
    void DoUpdate() override;
};

// Towards Target's position by at most Speed x dt, stopping on it.
class M_MoveMoveTowardsTrasform final : public M_TransformBase {
public:
    static void Reflect(TypeBuilder<M_MoveMoveTowardsTrasform>& t);
    M_DataTransform Target{"Target"};
    float Speed = 0.0f;
    void DoUpdate() override;
    std::vector<FieldSlot> GetFields() override { return {&Target}; }
};

class M_MoveFollowTransform final : public M_TransformBase {
public:
    static void Reflect(TypeBuilder<M_MoveFollowTransform>& t);
    M_DataTransform transformToFollow{"transformToFollow"};
    void DoUpdate() override;
    std::vector<FieldSlot> GetFields() override { return {&transformToFollow}; }
};

// Critically damped smoothing towards the followed position; the smoothing time is
// Speed x the frame time (a factor, not seconds), the step is the game frame time.
class M_MoveSmoothDampTowardsTransform final : public M_TransformBase {
public:
    static void Reflect(TypeBuilder<M_MoveSmoothDampTowardsTransform>& t);
    M_DataTransform TransformToFollow{"TransformToFollow"};
    float Speed = 0.0f;
    void DoUpdate() override;
    std::vector<FieldSlot> GetFields() override { return {&TransformToFollow}; }

private:
    Vector3 velocity_;
};

// The same towards a fixed point (local coordinates with Self).
class M_MoveSmoothDampTowardsVector3 final : public M_TransformBase {
public:
    static void Reflect(TypeBuilder<M_MoveSmoothDampTowardsVector3>& t);
    M_DataVector3 Vector3ToFollow{"Vector3ToFollow"};
    float Speed = 0.0f;
    Vector3 velocity;
    Space space = Space::World;
    void DoUpdate() override;
    std::vector<FieldSlot> GetFields() override { return {&Vector3ToFollow}; }
};

// Along fixed world points, TimeBetweenSegmants seconds per segment.
class M_MoveFollowPointsConstant final : public M_SegmentFollower {
public:
    static void Reflect(TypeBuilder<M_MoveFollowPointsConstant>& t);
    std::vector<Vector3> points;

protected:
    int SegmentEndCount() const override { return static_cast<int>(points.size()); }
    bool Apply(int index, float f) override;
    int IndexStep() const override { return SkipCount_; }

private:
    int SkipCount_ = 1;
};

// Along transforms' current world positions; the segment timer runs DeltaTimeMultiplier
// times as fast as the sequence.
class M_MoveFollowTransformListConstant final : public M_SegmentFollower {
public:
    static void Reflect(TypeBuilder<M_MoveFollowTransformListConstant>& t);
    std::vector<Ref<Transform>> points;
    float DeltaTimeMultiplier = 1.0f;

protected:
    int SegmentEndCount() const override { return static_cast<int>(points.size()); }
    bool Apply(int index, float f) override;
    float TimerMultiplier() const override { return DeltaTimeMultiplier; }
};

// Along world points, the life time shared out as LifeTime / number of points per
// segment (so the path ends one segment before the run does). The segment timer's
// remainder carries into the next run.
class M_MoveFollowPointsOL final : public M_TransformBase {
public:
    static void Reflect(TypeBuilder<M_MoveFollowPointsOL>& t);
    std::vector<Vector3> points;
    bool StopOnEnd = false;
    void Play() override;
    void DoUpdate() override;

private:
    int CurrentIndex_ = 0;
    float TimeBetweenSegmants_ = 0.0f;
    float Timer_ = 0.0f;
};

// Play moves each transform by AddToPositions; the run brings them back (rl clamped).
class M_MoveListTransformToInitialVector3 final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_MoveListTransformToInitialVector3>& t);
    M_DataListTransform transforms{"transforms"};
    Space space = Space::World;
    M_DataVector3 AddToPositions{"AddToPositions"};
    void Play() override;
    void DoUpdate() override;
    std::vector<FieldSlot> GetFields() override { return {&transforms}; }

private:
    std::vector<Vector3> initial_, moved_;  // filled at Play, reused across runs
};

// A UI rectangle's anchored position, x and y of StartPosition (or the current one with
// FromCurrent) to EndPosition, clamped curve.
class M_UIMoveOL final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_UIMoveOL>& t);
    Ref<RectTransform> TransformToMove;
    bool FromCurrent = false;
    M_DataVector3 StartPosition{"Start Position"};
    M_DataVector3 EndPosition{"End Position"};
    AnimationCurve Curve = AnimationCurve::Linear(0, 0, 1, 1);
    void Play() override;
    void DoUpdate() override;
    std::vector<FieldSlot> GetFields() override { return {&StartPosition, &EndPosition}; }

private:
    Vector2 start_;
};

}  // namespace heft
