#pragma once
// Physics-body workers: velocity blends, growing drag, pushes and a velocity log.
#include "engine/math/AnimationCurve.h"
#include "game/manipulators/M_Data.h"
#include "game/manipulators/M_TargetBases.h"

namespace heft {

// The target body's velocity, From -> To by the clamped curve.
class M_RBVelocityOL final : public M_RigidBodyBase {
public:
    static void Reflect(TypeBuilder<M_RBVelocityOL>& t);
    Vector3 From;
    Vector3 To;
    AnimationCurve Curve = AnimationCurve::Linear(0, 0, 1, 1);
    void DoUpdate() override;
};

// Adds IncreaseBy to the drag every IncreaseEvery seconds of the sequence's clock;
// OnReset puts the drag back (the velocity is left alone).
class M_RBIncreaseDragOT final : public M_RigidBodyBase {
public:
    static void Reflect(TypeBuilder<M_RBIncreaseDragOT>& t);
    float IncreaseBy = 0.0f;
    float IncreaseEvery = 0.0f;
    void Play() override;
    void DoUpdate() override;
    void OnReset() override;

private:
    float OriginalDrag_ = 0.0f;
    float Timer_ = 0.0f;
};

// At Play: Force (continuous mode) on every listed body; only bodies is in the table.
class M_RBAddForceToList final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_RBAddForceToList>& t);
    M_DataListRigidbody bodies{"Bodies"};
    M_DataVector3 Force{"Force"};
    void Play() override;
    std::vector<FieldSlot> GetFields() override { return {&bodies}; }
};

// Logs the target body's velocity every tick (a debugging aid).
class M_RBDebugVelocity final : public M_RigidBodyBase {
public:
    static void Reflect(TypeBuilder<M_RBDebugVelocity>& t);
    void DoUpdate() override;
};

}  // namespace heft
