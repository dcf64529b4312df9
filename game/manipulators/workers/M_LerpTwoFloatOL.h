#pragma once
// Generic value lerps: every tick blends From towards To by the designer curve at the
// relative life time and writes the result through SetValue; FromCurrent makes Play
// start From at the current value. The two-point float lerp clamps the curve value, the
// vector and three-point lerps do not (an overshooting curve overshoots the value).
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Mathf.h"
#include "game/manipulators/M_Data.h"
#include "game/manipulators/ManipulatorWorker.h"

namespace heft {

class Image;

// The shape shared by the lerps; Field is the data-field type of the value.
template <class Field>
class M_LerpOL : public ManipulatorWorker {
public:
    using Value = typename Field::ValueType;

    bool FromCurrent = false;
    AnimationCurve Curve = AnimationCurve::Linear(0, 0, 1, 1);
    Field From{"From"};

    void Play() override {
        if (!FromCurrent) return;
        Value current{};
        if (GetCurrent(current)) From.value = current;
    }
    void DoUpdate() override { SetValue(Blend(Curve.Evaluate(GetRLifeTime()))); }
    // False (after Fail) when the target is missing.
    virtual bool GetCurrent(Value& out) = 0;
    virtual bool SetValue(Value value) = 0;

protected:
    virtual Value Blend(float curveValue) const = 0;
};

class M_LerpTwoFloatOL : public M_LerpOL<M_DataFloat> {
public:
    static void Reflect(TypeBuilder<M_LerpTwoFloatOL>& t);
    M_DataFloat To{"To", 1.0f};
    std::vector<FieldSlot> GetFields() override { return {&From, &To}; }

protected:
    float Blend(float f) const override { return Mathf::LerpUnclamped(From.value, To.value, Mathf::Clamp01(f)); }
};

class M_LerpThreeFloatOL : public M_LerpOL<M_DataFloat> {
public:
    static void Reflect(TypeBuilder<M_LerpThreeFloatOL>& t);
    M_DataFloat Middle{"Middle", 0.5f};
    M_DataFloat To{"To", 1.0f};
    std::vector<FieldSlot> GetFields() override { return {&From, &Middle, &To}; }

protected:
    float Blend(float f) const override { return Mathf::ThreePointBlend(From.value, Middle.value, To.value, f); }
};

class M_LerpTwoVector3OL : public M_LerpOL<M_DataVector3> {
public:
    static void Reflect(TypeBuilder<M_LerpTwoVector3OL>& t);
    M_DataVector3 To{"To"};
    std::vector<FieldSlot> GetFields() override { return {&From, &To}; }

protected:
    Vector3 Blend(float f) const override { return Vector3::LerpUnclamped(From.value, To.value, f); }
};

class M_LerpThreeVector3OL : public M_LerpOL<M_DataVector3> {
public:
    static void Reflect(TypeBuilder<M_LerpThreeVector3OL>& t);
    M_DataVector3 Middle{"Middle"};
    M_DataVector3 To{"To"};
    std::vector<FieldSlot> GetFields() override { return {&From, &Middle, &To}; }

protected:
    Vector3 Blend(float f) const override { return Vector3::ThreePointBlend(From.value, Middle.value, To.value, f); }
};

// Kept so scenes that hold it still load: it has no fields and does nothing.
class M_LerpFourVector3OL final : public Behaviour {
public:
    static void Reflect(TypeBuilder<M_LerpFourVector3OL>& t);
};

class M_ImageFillAmountLerpOL final : public M_LerpTwoFloatOL {
public:
    static void Reflect(TypeBuilder<M_ImageFillAmountLerpOL>& t);
    Ref<Image> image;
    bool GetCurrent(float& out) override;
    bool SetValue(float value) override;
};

}  // namespace heft
