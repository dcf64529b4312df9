/*
 * Passes the values held in worker fields on to an Animator at one of three moments: when the
 * sequence plays, when it stops, or on its ticks. The workers resolve their animator reference at
 * the time of the call, so an animator assigned after loading is picked up. When it is missing
 * they report through Fail and change nothing, except the layer weight worker, which skips the
 * tick without a report.
 */
#include "game/manipulators/workers/M_AnimatorWorkers.h"

#include "engine/reflect/TypeBuilder.h"

namespace heft {

void M_AnimatorCrossFadeAtPlay::Reflect(TypeBuilder<M_AnimatorCrossFadeAtPlay>& t) {
    using W = M_AnimatorCrossFadeAtPlay;
    t.Base<ManipulatorWorker>()
        .Field("animator", &W::animator)
        .Field("StateName", &W::StateName)
        .Field("CrossFadeDuration", &W::CrossFadeDuration)
        .Field("LayerIndex", &W::LayerIndex)
        .Field("CrossFadeOffset", &W::CrossFadeOffset);
}
void M_AnimatorCrossFadeAtPlay::Play() {
    Animator* a = animator.value.Get();
    if (!a) return Fail("Play", "no animator");
    // Name, duration, layer and offset are read from the fields now, so changes made to them
    // before Play take effect.
    a->CrossFade(StateName.value, CrossFadeDuration.value, LayerIndex.value, CrossFadeOffset.value);
}

void M_AnimatorCrossFadeOnStop::Reflect(TypeBuilder<M_AnimatorCrossFadeOnStop>& t) {
    using W = M_AnimatorCrossFadeOnStop;
    t.Base<ManipulatorWorker>()
        .Field("animator", &W::animator)
        .Field("StateName", &W::StateName)
        .Field("CrossFadeDuration", &W::CrossFadeDuration);
}
void M_AnimatorCrossFadeOnStop::Stop() {
    Animator* a = animator.Get();
    if (!a) return Fail("Stop", "no animator");
    // Only state and duration are given, which leaves layer and offset to the defaults of
    // CrossFade.
    a->CrossFade(StateName.value, CrossFadeDuration.value);
}

void M_AnimatorLerpSpeedOL::Reflect(TypeBuilder<M_AnimatorLerpSpeedOL>& t) {
    using W = M_AnimatorLerpSpeedOL;
    // From, To and Curve are inherited rather than declared in this class. Base names
    // ManipulatorWorker and not the two-point template between them, so those fields have to be
    // listed here.
    t.Base<ManipulatorWorker>().Field("animator", &W::animator).Field("From", &W::From).Field("To", &W::To).Field("Curve", &W::Curve);
}
// The single place where the speed is set: Play sends From through it as well, so the check for an
// animator is written once.
void M_AnimatorLerpSpeedOL::Write(const float& speed) {
    Animator* a = animator.Get();
    if (!a) return Fail("DoUpdate", "no animator");
    a->speed = speed;
}

void M_AnimatorPlayAtPlay::Reflect(TypeBuilder<M_AnimatorPlayAtPlay>& t) {
    t.Base<ManipulatorWorker>().Field("animator", &M_AnimatorPlayAtPlay::animator).Field("StateName", &M_AnimatorPlayAtPlay::StateName);
}
void M_AnimatorPlayAtPlay::Play() {
    Animator* a = animator.Get();
    if (!a) return Fail("Play", "no animator");
    a->Play(StateName.value);
}

void M_AnimatorSetLayerWeightOnUpdate::Reflect(TypeBuilder<M_AnimatorSetLayerWeightOnUpdate>& t) {
    using W = M_AnimatorSetLayerWeightOnUpdate;
    t.Base<ManipulatorWorker>().Field("LayerIndex", &W::LayerIndex).Field("animator", &W::animator).Field("Curve", &W::Curve);
}
void M_AnimatorSetLayerWeightOnUpdate::DoUpdate() {
    // The curve is read afresh at the relative life time on each tick. With the default straight
    // curve, a life time of 0.25 gives the layer a weight of 0.25; a curve that rises above 1
    // passes that value on unchanged.
    if (Animator* a = animator.value.Get()) a->SetLayerWeight(LayerIndex.value, Curve.Evaluate(GetRLifeTime()));
}

void M_AnimatorSetRootMotionOnPlay::Reflect(TypeBuilder<M_AnimatorSetRootMotionOnPlay>& t) {
    t.Base<ManipulatorWorker>()
        .Field("animator", &M_AnimatorSetRootMotionOnPlay::animator)
        .Field("setRootMotion", &M_AnimatorSetRootMotionOnPlay::setRootMotion);
}
void M_AnimatorSetRootMotionOnPlay::Play() {
    Animator* a = animator.Get();
    if (!a) return Fail("Play", "no animator");
    // This class has no Stop of its own, so it does not put the earlier setting back when the
    // sequence ends.
    a->applyRootMotion = setRootMotion.value;
}

void M_AnimatorSetTriggerOnPlay::Reflect(TypeBuilder<M_AnimatorSetTriggerOnPlay>& t) {
    t.Base<ManipulatorWorker>()
        .Field("animator", &M_AnimatorSetTriggerOnPlay::animator)
        .Field("TriggerName", &M_AnimatorSetTriggerOnPlay::TriggerName);
}
void M_AnimatorSetTriggerOnPlay::Play() {
    Animator* a = animator.Get();
    if (!a) return Fail("Play", "no animator");
    // The trigger is set once per Play; the ticks do not repeat it.
    a->SetTrigger(TriggerName.value);
}

}  // namespace heft
