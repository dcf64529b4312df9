#pragma once
// Over-lifetime movers: every tick up to StopAt writes GetValue() to the target's
// position (local with Space::Self, world otherwise); after StopAt the target stays.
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

}  // namespace heft
