#pragma once
// Over-lifetime scalers: Play sets the start scale, ticks up to StopAt write GetValue(),
// Stop sets the end scale unless StopAtStop.
#include "engine/math/AnimationCurve.h"
#include "game/manipulators/M_Data.h"
#include "game/manipulators/M_TargetBases.h"

namespace heft {

class M_ScaleOL : public M_TransformBase {
public:
    static void Reflect(TypeBuilder<M_ScaleOL>& t);

    AnimationCurve Curve = AnimationCurve::Linear(0, 0, 1, 1);
    bool StopAtStop = false;
    float StopAt = 1.0f;

    void Play() override;
    void DoUpdate() override;
    void Stop() override;
    virtual Vector3 GetStartScale() = 0;
    virtual Vector3 GetValue() = 0;
    virtual Vector3 GetEndScale() = 0;
};

class M_ScaleTwoVector3OL final : public M_ScaleOL {
public:
    static void Reflect(TypeBuilder<M_ScaleTwoVector3OL>& t);

    M_DataVector3 StartScale{"StartScale", Vector3(1, 1, 1)};
    M_DataVector3 EndScale{"EndScale", Vector3(1, 1, 1)};

    Vector3 GetStartScale() override { return StartScale.value; }
    Vector3 GetValue() override;
    Vector3 GetEndScale() override { return EndScale.value; }
    std::vector<FieldSlot> GetFields() override { return {&StartScale, &EndScale}; }
};

// Through MiddleScale with the raw curve value; starts and ends on the outer scales.
class M_ScaleThreeVector3OL final : public M_ScaleOL {
public:
    static void Reflect(TypeBuilder<M_ScaleThreeVector3OL>& t);

    M_DataVector3 StartScale{"StartScale", Vector3(1, 1, 1)};
    M_DataVector3 MiddleScale{"MiddleScale", Vector3(1, 1, 1)};
    M_DataVector3 EndScale{"EndScale", Vector3(1, 1, 1)};

    Vector3 GetStartScale() override { return StartScale.value; }
    Vector3 GetValue() override;
    Vector3 GetEndScale() override { return EndScale.value; }
    std::vector<FieldSlot> GetFields() override { return {&StartScale, &MiddleScale, &EndScale}; }
};

}  // namespace heft
