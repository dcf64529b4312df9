#pragma once
// The shape most over-lifetime setters share: every tick the target value becomes
// From + (To - From) * clamp(Curve(rl), 0, 1). From and To are data fields; a worker
// whose values are plain fields keeps them in the same storage and exposes none
// (GetFields returns nothing), so they load the same way but cannot be set by name.
// Concrete workers name the members in their own Reflect, with their own field names.
#include <algorithm>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "game/manipulators/M_Data.h"
#include "game/manipulators/ManipulatorWorker.h"

namespace heft {

inline float ClampedCurve(const AnimationCurve& curve, float rl) { return std::clamp(curve.Evaluate(rl), 0.0f, 1.0f); }

template <class V>
V TwoPointBlend(const V& from, const V& to, float f) {
    return from + (to - from) * f;
}

template <class Field, class Base = ManipulatorWorker>
class M_TwoPointOL : public Base {
public:
    using Value = typename Field::ValueType;
    using FieldSlot = ManipulatorWorker::FieldSlot;

    M_TwoPointOL(const char* fromName, const char* toName, Value from = Value{}, Value to = Value{})
        : From{fromName, from}, To{toName, to} {}

    AnimationCurve Curve = AnimationCurve::Linear(0, 0, 1, 1);
    Field From;
    Field To;

    void DoUpdate() override { Write(TwoPointBlend(From.value, To.value, ClampedCurve(Curve, this->GetRLifeTime()))); }
    std::vector<FieldSlot> GetFields() override { return {&From, &To}; }

protected:
    // Writes the value to the target; a missing target calls Fail.
    virtual void Write(const Value& value) = 0;
};

}  // namespace heft
