#pragma once
// Workers that play and stop particle systems, change their simulation speed, and
// blend the bloom of a post-processing profile.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/AssetRef.h"
#include "game/manipulators/M_Data.h"
#include "game/manipulators/ManipulatorWorker.h"
#include "game/manipulators/workers/M_TwoPointOL.h"

namespace heft {

class ParticleSystem;
class PostProcessProfile;

class M_ParticleSystemPlayer final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_ParticleSystemPlayer>& t);
    std::vector<Ref<ParticleSystem>> particles;
    bool StopOnEnd = false;
    void Play() override;
    void Stop() override;
};

// Base of the workers that play or stop the one system `ps` at one moment.
class M_PSOneSystemWorker : public ManipulatorWorker {
public:
    Ref<ParticleSystem> ps;

protected:
    ParticleSystem* System(const char* operation);
};

class M_PSPlayParticleOnPlay final : public M_PSOneSystemWorker {
public:
    static void Reflect(TypeBuilder<M_PSPlayParticleOnPlay>& t);
    void Play() override;
};

class M_PSPlayOnStop final : public M_PSOneSystemWorker {
public:
    static void Reflect(TypeBuilder<M_PSPlayOnStop>& t);
    void Stop() override;
};

// Stops the system; with Clear its live particles go too.
class M_PSStopParticleOnPlay final : public M_PSOneSystemWorker {
public:
    static void Reflect(TypeBuilder<M_PSStopParticleOnPlay>& t);
    bool Clear = true;
    void Play() override;
};

class M_PSStopParticleOnStop final : public M_PSOneSystemWorker {
public:
    static void Reflect(TypeBuilder<M_PSStopParticleOnStop>& t);
    bool Clear = false;
    void Stop() override;
};

class M_PSListPlayParticleOnPlay final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_PSListPlayParticleOnPlay>& t);
    std::vector<Ref<ParticleSystem>> list;
    void Play() override;
};

class M_PSListStopParticleOnStop final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_PSListStopParticleOnStop>& t);
    std::vector<Ref<ParticleSystem>> list;
    void Stop() override;
};

// Plays the system once per run, on the first tick with Timer >= afterTime seconds.
class M_PSPlayParticleAfterTime final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_PSPlayParticleAfterTime>& t);
    Ref<ParticleSystem> system;
    float afterTime = 0.0f;
    void Play() override { done_ = false; }
    void DoUpdate() override;

private:
    bool done_ = false;
};

// Plays the systems once per run, on the first tick past PlayAfter (a fraction, drawn
// anew at every Play with RandomizePlayTime); StopAfter then ends the sequence.
class M_PSPlayAfter final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_PSPlayAfter>& t);
    std::vector<Ref<ParticleSystem>> particleSystems;
    bool StopAfter = false;
    bool RandomizePlayTime = false;
    float PlayAfter = 0.0f;
    void Play() override;
    void DoUpdate() override;

private:
    bool done_ = false;
};

class M_PSLerpSimulationSpeedOL final : public M_TwoPointOL<M_DataFloat> {
public:
    static void Reflect(TypeBuilder<M_PSLerpSimulationSpeedOL>& t);
    M_PSLerpSimulationSpeedOL() : M_TwoPointOL("SimulationSpeedFrom", "SimulationSpeedTo", 1.0f, 1.0f) {}
    Ref<ParticleSystem> ps;

protected:
    void Write(const float& speed) override;
};

// Blends the bloom intensity of the profile (a shared asset: every volume using it glows
// the same).
class M_PPLerpBloomOL final : public M_TwoPointOL<M_DataFloat> {
public:
    static void Reflect(TypeBuilder<M_PPLerpBloomOL>& t);
    M_PPLerpBloomOL() : M_TwoPointOL("BloomFrom", "BloomTo", 0.0f, 1.0f) {}
    AssetRef<PostProcessProfile> profile;
    void Play() override;

protected:
    void Write(const float& intensity) override;

private:
    PostProcessProfile* bloom_ = nullptr;  // the profile, when it has bloom
};

// A worker without behaviour; scenes may hold it.
class M_ParticleSetStartColor final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_ParticleSetStartColor>& t);
};

}  // namespace heft
