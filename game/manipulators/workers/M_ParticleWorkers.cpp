/*
 * Starts and stops particle systems at set moments of a sequence, and writes blended values into a
 * system's simulation speed or a profile's bloom intensity. Workers with a list share two helpers
 * that pass over empty references silently, while those with a single system report a missing one
 * through Fail. The delayed players hold a done_ flag that Play clears and the first tick past the
 * threshold sets, so they fire once per run. The bloom blend needs Play before its first Write,
 * because Write uses the pointer that Play stored.
 */
#include "game/manipulators/workers/M_ParticleWorkers.h"

#include "engine/math/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcess.h"
#include "game/manipulators/Manipulator.h"

namespace heft {

namespace {
void PlayAll(const std::vector<Ref<ParticleSystem>>& list) {
    for (size_t i = 0; i < list.size(); ++i)
        if (ParticleSystem* p = list[i].Get()) p->Play();
}
void StopAll(const std::vector<Ref<ParticleSystem>>& list) {
    for (size_t i = 0; i < list.size(); ++i)
        if (ParticleSystem* p = list[i].Get()) p->Stop();
}
}  // namespace

void M_ParticleSystemPlayer::Reflect(TypeBuilder<M_ParticleSystemPlayer>& t) {
    t.Base<ManipulatorWorker>().Field("particles", &M_ParticleSystemPlayer::particles).Field("StopOnEnd", &M_ParticleSystemPlayer::StopOnEnd);
}
void M_ParticleSystemPlayer::Play() { PlayAll(particles); }
// Without StopOnEnd the systems are left as they are when the sequence stops.
void M_ParticleSystemPlayer::Stop() {
    if (StopOnEnd) StopAll(particles);
}

// A missing system is reported under the caller's operation name and comes back as null, so
// callers only have to skip their action.
ParticleSystem* M_PSOneSystemWorker::System(const char* operation) {
    ParticleSystem* p = ps.Get();
    if (!p) Fail(operation, "no ps");
    return p;
}

void M_PSPlayParticleOnPlay::Reflect(TypeBuilder<M_PSPlayParticleOnPlay>& t) {
    t.Base<ManipulatorWorker>().Field("ps", &M_PSPlayParticleOnPlay::ps);
}
void M_PSPlayParticleOnPlay::Play() {
    if (ParticleSystem* p = System("Play")) p->Play();
}

void M_PSPlayOnStop::Reflect(TypeBuilder<M_PSPlayOnStop>& t) { t.Base<ManipulatorWorker>().Field("ps", &M_PSPlayOnStop::ps); }
void M_PSPlayOnStop::Stop() {
    // "Stop" names the worker's moment for the report, not what happens to the system, which is
    // started here.
    if (ParticleSystem* p = System("Stop")) p->Play();
}

void M_PSStopParticleOnPlay::Reflect(TypeBuilder<M_PSStopParticleOnPlay>& t) {
    t.Base<ManipulatorWorker>().Field("ps", &M_PSStopParticleOnPlay::ps).Field("Clear", &M_PSStopParticleOnPlay::Clear);
}
void M_PSStopParticleOnPlay::Play() {
    // Clear defaults to true here but to false in M_PSStopParticleOnStop, so the two act
    // differently until the field is set.
    if (ParticleSystem* p = System("Play")) p->Stop(Clear);
}

void M_PSStopParticleOnStop::Reflect(TypeBuilder<M_PSStopParticleOnStop>& t) {
    t.Base<ManipulatorWorker>().Field("ps", &M_PSStopParticleOnStop::ps).Field("Clear", &M_PSStopParticleOnStop::Clear);
}
void M_PSStopParticleOnStop::Stop() {
    if (ParticleSystem* p = System("Stop")) p->Stop(Clear);
}

void M_PSListPlayParticleOnPlay::Reflect(TypeBuilder<M_PSListPlayParticleOnPlay>& t) {
    t.Base<ManipulatorWorker>().Field("list", &M_PSListPlayParticleOnPlay::list);
}
void M_PSListPlayParticleOnPlay::Play() { PlayAll(list); }

void M_PSListStopParticleOnStop::Reflect(TypeBuilder<M_PSListStopParticleOnStop>& t) {
    t.Base<ManipulatorWorker>().Field("list", &M_PSListStopParticleOnStop::list);
}
void M_PSListStopParticleOnStop::Stop() { StopAll(list); }

void M_PSPlayParticleAfterTime::Reflect(TypeBuilder<M_PSPlayParticleAfterTime>& t) {
    t.Base<ManipulatorWorker>().Field("system", &M_PSPlayParticleAfterTime::system).Field("afterTime", &M_PSPlayParticleAfterTime::afterTime);
}
void M_PSPlayParticleAfterTime::DoUpdate() {
    // With afterTime 0.5 and ticks at 0.48 and 0.51 seconds, the system plays at 0.51.
    if (done_ || GetTime() < afterTime) return;
    // Set before the lookup, so a missing system is reported once per run and not on every later
    // tick.
    done_ = true;
    ParticleSystem* p = system.Get();
    if (!p) return Fail("DoUpdate", "no system");
    p->Play();
}

void M_PSPlayAfter::Reflect(TypeBuilder<M_PSPlayAfter>& t) {
    using W = M_PSPlayAfter;
    t.Base<ManipulatorWorker>()
        .Field("particleSystems", &W::particleSystems)
        .Field("StopAfter", &W::StopAfter)
        .Field("RandomizePlayTime", &W::RandomizePlayTime)
        .Field("PlayAfter", &W::PlayAfter);
}
void M_PSPlayAfter::Play() {
    done_ = false;
    // The draw overwrites the PlayAfter field itself, so a value set beforehand does not survive
    // the first randomized Play.
    if (RandomizePlayTime) PlayAfter = Random::Range(0.0f, 1.0f);
}
void M_PSPlayAfter::DoUpdate() {
    // The comparison is strict: a fraction exactly equal to PlayAfter still waits for a later
    // tick.
    if (done_ || GetRLifeTime() <= PlayAfter) return;
    done_ = true;
    PlayAll(particleSystems);
    if (StopAfter)
        if (Manipulator* m = settings.Get()) m->Stop(true);
}

void M_PSLerpSimulationSpeedOL::Reflect(TypeBuilder<M_PSLerpSimulationSpeedOL>& t) {
    using W = M_PSLerpSimulationSpeedOL;
    t.Base<ManipulatorWorker>().Field("ps", &W::ps).Field("From", &W::From).Field("To", &W::To).Field("Curve", &W::Curve);
}
void M_PSLerpSimulationSpeedOL::Write(const float& speed) {
    ParticleSystem* p = ps.Get();
    if (!p) return Fail("DoUpdate", "no ps");
    p->simulationSpeed = speed;
}

void M_PPLerpBloomOL::Reflect(TypeBuilder<M_PPLerpBloomOL>& t) {
    using W = M_PPLerpBloomOL;
    t.Base<ManipulatorWorker>().Field("From", &W::From).Field("To", &W::To).Field("Curve", &W::Curve).Field("profile", &W::profile);
}
void M_PPLerpBloomOL::Play() {
    PostProcessProfile* p = profile.Get();
    // Assigned before either report, so a failed Play also clears the pointer kept from an earlier
    // run.
    bloom_ = p && p->bloomEnabled ? p : nullptr;
    if (!p) return Fail("Play", "no profile");
    if (!bloom_) Fail("Play", "the profile has no bloom");
}
void M_PPLerpBloomOL::Write(const float& intensity) {
    // Only the stored pointer is tested, so switching bloomEnabled or profile during a run takes
    // effect at the next Play.
    if (!bloom_) return Fail("DoUpdate", "no bloom to blend");
    bloom_->bloomIntensity = intensity;
}

void M_ParticleSetStartColor::Reflect(TypeBuilder<M_ParticleSetStartColor>& t) { t.Base<ManipulatorWorker>(); }

}  // namespace heft
