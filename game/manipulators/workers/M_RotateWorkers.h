#pragma once
// Rotation workers besides M_RotateOL: blends, followers, look-ats, spins, random and
// segment-by-segment rotations of the target transform.
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "game/manipulators/M_Data.h"
#include "game/manipulators/M_TargetBases.h"
#include "game/manipulators/workers/M_SegmentFollower.h"

namespace heft {

// The Euler angles of the three-point blend at the raw curve value (local with Self).
class M_RotateThreeVector3OL final : public M_TransformBase {
public:
    static void Reflect(TypeBuilder<M_RotateThreeVector3OL>& t);
    M_DataVector3 From{"RotationFrom"};
    M_DataVector3 Middle{"RotationMiddle"};
    M_DataVector3 To{"RotationTo"};
    Space space = Space::World;
    AnimationCurve Curve = AnimationCurve::Linear(0, 0, 1, 1);
    void DoUpdate() override;
    std::vector<FieldSlot> GetFields() override { return {&From, &Middle, &To}; }
};

// World rotation between two transforms' current rotations.
class M_RotateTwoTransformOL final : public M_TransformBase {
public:
    static void Reflect(TypeBuilder<M_RotateTwoTransformOL>& t);
    M_DataTransform From{"From"};
    M_DataTransform To{"To"};
    AnimationCurve Curve = AnimationCurve::Linear(0, 0, 1, 1);
    void DoUpdate() override;
    std::vector<FieldSlot> GetFields() override { return {&From, &To}; }
};

class M_RotateAsTransform final : public M_TransformBase {
public:
    static void Reflect(TypeBuilder<M_RotateAsTransform>& t);
    M_DataTransform transformToRotateAs{"transformToRotateAs"};
    void DoUpdate() override;
    std::vector<FieldSlot> GetFields() override { return {&transformToRotateAs}; }
};

class M_RotateLookAtOnUpdate final : public M_TransformBase {
public:
    static void Reflect(TypeBuilder<M_RotateLookAtOnUpdate>& t);
    M_DataTransform Target{"Target"};
    void DoUpdate() override;
    std::vector<FieldSlot> GetFields() override { return {&Target}; }
};

// Looks at a world point, world up, while rl <= StopAt.
class M_RotateLookAtVector3 final : public M_TransformBase {
public:
    static void Reflect(TypeBuilder<M_RotateLookAtVector3>& t);
    M_DataVector3 target{"Target"};
    float StopAt = 1.0f;
    void DoUpdate() override;
    std::vector<FieldSlot> GetFields() override { return {&target}; }
};

// Spins by Axis x Speed x dt degrees about the object's own axes.
class M_RotateOnAxis final : public M_TransformBase {
public:
    static void Reflect(TypeBuilder<M_RotateOnAxis>& t);
    Vector3 Axis;
    float Speed = 0.0f;
    void DoUpdate() override;
};

// At Play: a uniformly random angle per axis between the two (local with Self).
class M_RotateRandomOnPlay final : public M_TransformBase {
public:
    static void Reflect(TypeBuilder<M_RotateRandomOnPlay>& t);
    Space space = Space::World;
    M_DataVector3 MinRotation{"MinRotation"};
    M_DataVector3 MaxRotation{"MaxRotation"};
    void Play() override;
    std::vector<FieldSlot> GetFields() override { return {&MinRotation, &MaxRotation}; }
};

// Through the listed transforms' rotations (local rotations with Self), a fixed time
// per segment; see M_SegmentFollower.
class M_RotateListSegmants final : public M_SegmentFollower {
public:
    static void Reflect(TypeBuilder<M_RotateListSegmants>& t);
    Space space = Space::World;
    std::vector<Ref<Transform>> rotations;
    float DeltaTimeMultiplier = 1.0f;

protected:
    int SegmentEndCount() const override { return static_cast<int>(rotations.size()); }
    bool Apply(int index, float f) override;
    float TimerMultiplier() const override { return DeltaTimeMultiplier; }
};

// Turns transformToRotate's local rotation back to no yaw over the run (towards 0 or
// 360 degrees by its yaw at Play); Stop leaves it at identity.
class M_RotateGoBackToZeroOL final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_RotateGoBackToZeroOL>& t);
    M_DataTransform transformToRotate{"transformToRotate"};
    void Play() override;
    void DoUpdate() override;
    void Stop() override;
    std::vector<FieldSlot> GetFields() override { return {&transformToRotate}; }

private:
    Quaternion From_, To_;
};

// Kept so scenes that hold it still load: it does nothing.
class M_RotateTowards final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_RotateTowards>& t);
};

}  // namespace heft
