#pragma once
// Over-lifetime movers: every tick up to StopAt writes GetValue() to the target's
// position (local with Space::Self, world otherwise); after StopAt the target stays.
// The siblings differ only in Play and GetValue.
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "game/manipulators/M_Data.h"
#include "game/manipulators/M_TargetBases.h"

namespace heft {

class M_MoveOL : public M_TransformBase {
public:
    static void Reflect(TypeBuilder<M_MoveOL>& t);

    AnimationCurve Curve = AnimationCurve::Linear(0, 0, 1, 1);
    Space space = Space::World;
    float StopAt = 1.0f;

    void Play() override;
    void DoUpdate() override;
    virtual Vector3 GetValue() = 0;

private:
    bool local_ = false;  // the setter chosen at Play
};

class M_MoveTwoVector3OL final : public M_MoveOL {
public:
    static void Reflect(TypeBuilder<M_MoveTwoVector3OL>& t);

    bool StartFromCurrent = false;
    M_DataVector3 From{"From"};
    M_DataVector3 To{"To"};

    void Play() override;
    Vector3 GetValue() override;
    std::vector<FieldSlot> GetFields() override { return {&From, &To}; }
};

// Through Middle: the quadratic blend of the raw curve value (overshoot allowed).
class M_MoveThreeVector3OL final : public M_MoveOL {
public:
    static void Reflect(TypeBuilder<M_MoveThreeVector3OL>& t);

    M_DataVector3 From{"From"};
    M_DataVector3 Middle{"Middle"};
    M_DataVector3 To{"To"};

    Vector3 GetValue() override;
    std::vector<FieldSlot> GetFields() override { return {&From, &Middle, &To}; }
};

// Between two transforms' current world positions, so moving ends are followed.
class M_MoveTwoTransformOL final : public M_MoveOL {
public:
    static void Reflect(TypeBuilder<M_MoveTwoTransformOL>& t);

    M_DataTransform From{"From"};
    M_DataTransform To{"To"};

    void DoUpdate() override;
    Vector3 GetValue() override;
    std::vector<FieldSlot> GetFields() override { return {&From, &To}; }
};

// From the world position at Play to EndOffset minus it: the point mirrored through
// half the offset.
class M_MoveFromCurrentToReverseOL final : public M_MoveOL {
public:
    static void Reflect(TypeBuilder<M_MoveFromCurrentToReverseOL>& t);

    M_DataVector3 EndOffset{"EndOffset"};

    void Play() override;
    Vector3 GetValue() override;
    std::vector<FieldSlot> GetFields() override { return {&EndOffset}; }

private:
    Vector3 From_, To_;
};

}  // namespace heft
