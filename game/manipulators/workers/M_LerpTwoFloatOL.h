#pragma once
// A float blended From -> To by the clamped curve over the life time, written through
// SetValue every tick; FromCurrent starts from the current value.
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "game/manipulators/M_Data.h"
#include "game/manipulators/ManipulatorWorker.h"

namespace heft {

class Image;

class M_LerpTwoFloatOL : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_LerpTwoFloatOL>& t);

    bool FromCurrent = false;
    AnimationCurve Curve = AnimationCurve::Linear(0, 0, 1, 1);
    M_DataFloat From{"From"};
    M_DataFloat To{"To", 1.0f};

    void Play() override;
    void DoUpdate() override;
    std::vector<FieldSlot> GetFields() override { return {&From, &To}; }
    // False (after Fail) when the target is missing.
    virtual bool GetCurrent(float& out) = 0;
    virtual bool SetValue(float value) = 0;
};

class M_ImageFillAmountLerpOL final : public M_LerpTwoFloatOL {
public:
    static void Reflect(TypeBuilder<M_ImageFillAmountLerpOL>& t);
    Ref<Image> image;
    bool GetCurrent(float& out) override;
    bool SetValue(float value) override;
};

}  // namespace heft
