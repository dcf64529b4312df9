/*
 * Passes a sequence's Play or Stop straight on to other sequences, particle systems, an object's
 * active flag or the vibrator. The Reflect functions register the workers' fields by name on top
 * of those of ManipulatorWorker, and the overrides read these fields afresh on every call. Nothing
 * is remembered between calls, so Stop acts on whatever the lists hold at that moment, not on what
 * Play started.
 */
#include "game/manipulators/workers/M_SimpleWorkers.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "game/manipulators/Manipulator.h"
#include "game/utility/Vibrator.h"

namespace heft {

void M_EventInvokeOnPlay::Reflect(TypeBuilder<M_EventInvokeOnPlay>& t) {
    t.Base<ManipulatorWorker>().Field("EventToInvoke", &M_EventInvokeOnPlay::EventToInvoke);
}

void M_EventInvokeOnStop::Reflect(TypeBuilder<M_EventInvokeOnStop>& t) {
    t.Base<ManipulatorWorker>().Field("EventToInvoke", &M_EventInvokeOnStop::EventToInvoke);
}

void M_ManipulatorPlayer::Reflect(TypeBuilder<M_ManipulatorPlayer>& t) {
    t.Base<ManipulatorWorker>().Field("manipulators", &M_ManipulatorPlayer::manipulators).Field("StopOnStop", &M_ManipulatorPlayer::StopOnStop);
}
// Index loops: a played sequence may change this one's state re-entrantly.
void M_ManipulatorPlayer::Play() {
    for (size_t i = 0; i < manipulators.size(); ++i)
        if (Manipulator* m = manipulators[i].Get()) m->Play();
}
void M_ManipulatorPlayer::Stop() {
    // Without the flag the played sequences run on after this one stops.
    if (!StopOnStop) return;
    for (size_t i = 0; i < manipulators.size(); ++i)
        if (Manipulator* m = manipulators[i].Get()) m->Stop(true);
}
// Not gated by StopOnStop: a reset reaches the listed sequences even when stops are not passed on.
void M_ManipulatorPlayer::OnReset() {
    for (size_t i = 0; i < manipulators.size(); ++i)
        if (Manipulator* m = manipulators[i].Get()) m->OnReset();
}

void M_ParticleSystemPlayer::Reflect(TypeBuilder<M_ParticleSystemPlayer>& t) {
    t.Base<ManipulatorWorker>().Field("particles", &M_ParticleSystemPlayer::particles).Field("StopOnEnd", &M_ParticleSystemPlayer::StopOnEnd);
}
void M_ParticleSystemPlayer::Play() {
    // Empty entries are skipped without a Fail, so one missing system does not keep the rest from
    // playing.
    for (const Ref<ParticleSystem>& p : particles)
        if (ParticleSystem* ps = p.Get()) ps->Play();
}
void M_ParticleSystemPlayer::Stop() {
    if (!StopOnEnd) return;
    for (const Ref<ParticleSystem>& p : particles)
        if (ParticleSystem* ps = p.Get()) ps->Stop();
}

void M_GameObjectSetActive::Reflect(TypeBuilder<M_GameObjectSetActive>& t) {
    t.Base<ManipulatorWorker>().Field("ObjectToSetStatus", &M_GameObjectSetActive::ObjectToSetStatus).Field("Status", &M_GameObjectSetActive::Status);
}
void M_GameObjectSetActive::Play() {
    GameObject* go = ObjectToSetStatus.value.Get();
    // There is a single target and no list to go on with: an empty slot ends in Fail and Status is
    // not applied.
    if (!go) return Fail("Play", "ObjectToSetStatus is empty");
    go->SetActive(Status);
}

void M_VibrateOnPlay::Reflect(TypeBuilder<M_VibrateOnPlay>& t) {
    t.Base<ManipulatorWorker>().Field("Vibration", &M_VibrateOnPlay::Vibration);
}
void M_VibrateOnPlay::Play() { Vibrator::Vibrate(Vibration); }

}  // namespace heft
