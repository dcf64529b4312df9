/*
 * Declares workers that differ in the moment they act and in which of their inputs they expose.
 * Inputs of an M_Data type carry a name and can be listed by GetFields, which builds its slots
 * from the addresses of the worker's own members, so the slots must not outlive the worker. Plain
 * members such as a Ref or a curve are set through Reflect only. The actions read the fields when
 * they run, so a value written through a slot counts from the next call on.
 */
#pragma once
// Workers that drive an animator: cross-fades, plays, triggers, root motion, speed and
// layer weight. An animator named in a data field can be retargeted by name.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "game/manipulators/M_Data.h"
#include "game/manipulators/ManipulatorWorker.h"
#include "game/manipulators/workers/M_TwoPointOL.h"

namespace heft {

// All five inputs are data fields, the animator included, so one sequence can be pointed at
// another animator without editing the worker.
class M_AnimatorCrossFadeAtPlay final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_AnimatorCrossFadeAtPlay>& t);
    M_DataAnimator animator{"Animator"};
    M_DataString StateName{"StateName"};
    M_DataFloat CrossFadeDuration{"CrossFadeDuration"};
    // This name contains a space, while Reflect registers the member as LayerIndex; the two
    // spellings are separate names.
    M_DataInt LayerIndex{"Layer Index"};
    M_DataFloat CrossFadeOffset{"CrossFadeOffset"};
    void Play() override;
    std::vector<FieldSlot> GetFields() override { return {&animator, &StateName, &CrossFadeDuration, &LayerIndex, &CrossFadeOffset}; }
};

// Acts at Stop alone. The animator is a plain Ref and is therefore absent from GetFields.
class M_AnimatorCrossFadeOnStop final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_AnimatorCrossFadeOnStop>& t);
    Ref<Animator> animator;
    M_DataString StateName{"StateName"};
    M_DataFloat CrossFadeDuration{"CrossFadeDuration"};
    void Stop() override;
    std::vector<FieldSlot> GetFields() override { return {&StateName, &CrossFadeDuration}; }
};

// Play starts the animator at From; the ticks blend its speed to To.
class M_AnimatorLerpSpeedOL final : public M_TwoPointOL<M_DataFloat> {
public:
    static void Reflect(TypeBuilder<M_AnimatorLerpSpeedOL>& t);
    M_AnimatorLerpSpeedOL() : M_TwoPointOL("From", "To", 0.0f, 1.0f) {}
    Ref<Animator> animator;
    // Writing From at once keeps the animator from running at its old speed until the first tick.
    void Play() override { Write(From.value); }

protected:
    void Write(const float& speed) override;
};

// Starts the state directly, with no fade time to set, so the state name is the only exposed
// input.
class M_AnimatorPlayAtPlay final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_AnimatorPlayAtPlay>& t);
    Ref<Animator> animator;
    M_DataString StateName{"StateName"};
    void Play() override;
    std::vector<FieldSlot> GetFields() override { return {&StateName}; }
};

// Layer weight = Curve(rl), not clamped; without an animator it does nothing.
class M_AnimatorSetLayerWeightOnUpdate final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_AnimatorSetLayerWeightOnUpdate>& t);
    M_DataInt LayerIndex{"Layer Index"};
    M_DataAnimator animator{"Animator"};
    AnimationCurve Curve = AnimationCurve::Linear(0, 0, 1, 1);
    void DoUpdate() override;
    // Curve is left out: it is not a data field and can be changed only on the worker itself.
    std::vector<FieldSlot> GetFields() override { return {&LayerIndex, &animator}; }
};

class M_AnimatorSetRootMotionOnPlay final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_AnimatorSetRootMotionOnPlay>& t);
    Ref<Animator> animator;
    // The data name starts with a capital while the reflected name is setRootMotion, so the
    // spelling depends on which of the two is used.
    M_DataBool setRootMotion{"SetRootMotion"};
    void Play() override;
    std::vector<FieldSlot> GetFields() override { return {&setRootMotion}; }
};

// Fires a named trigger and leaves the choice of the next state to the animator's own transitions.
class M_AnimatorSetTriggerOnPlay final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_AnimatorSetTriggerOnPlay>& t);
    Ref<Animator> animator;
    M_DataString TriggerName{"TriggerName"};
    void Play() override;
    std::vector<FieldSlot> GetFields() override { return {&TriggerName}; }
};

}  // namespace heft
