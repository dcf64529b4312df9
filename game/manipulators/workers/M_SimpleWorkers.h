/*
 * Lets a sequence act on other things at its Play, Stop or reset, by overriding the matching
 * ManipulatorWorker method. The event workers invoke their callbacks inline, while the others are
 * defined in the .cpp and act on references held in public fields. None of them overrides
 * DoUpdate, so no work here is spread over ticks.
 */
#pragma once
// One-moment workers: callbacks, other sequences, particles, active flags, vibration.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Event.h"
#include "game/manipulators/M_Data.h"
#include "game/manipulators/ManipulatorWorker.h"

namespace heft {

// Enough for the Ref members below; code that calls into ParticleSystem needs its full header.
class ParticleSystem;

class M_EventInvokeOnPlay final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_EventInvokeOnPlay>& t);
    Event<> EventToInvoke;
    void Play() override { EventToInvoke.Invoke(); }
};

class M_EventInvokeOnStop final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_EventInvokeOnStop>& t);
    Event<> EventToInvoke;
    void Stop() override { EventToInvoke.Invoke(); }
};

// Plays, stops (with StopOnStop) and resets other sequences with its own.
class M_ManipulatorPlayer final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_ManipulatorPlayer>& t);
    std::vector<Ref<Manipulator>> manipulators;
    bool StopOnStop = false;
    void Play() override;
    void Stop() override;
    void OnReset() override;
};

class M_ParticleSystemPlayer final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_ParticleSystemPlayer>& t);
    std::vector<Ref<ParticleSystem>> particles;
    // Decides whether Stop reaches the particle systems; when off, Stop leaves them as they are.
    bool StopOnEnd = false;
    void Play() override;
    void Stop() override;
};

class M_GameObjectSetActive final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_GameObjectSetActive>& t);
    M_DataGameObject ObjectToSetStatus{"ObjectToSetStatus"};
    bool Status = true;
    void Play() override;
    // Lists the object slot alone; Status is a plain value and stays out.
    std::vector<FieldSlot> GetFields() override { return {&ObjectToSetStatus}; }
};

class M_VibrateOnPlay final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_VibrateOnPlay>& t);
    int64_t Vibration = 0;  // milliseconds
    void Play() override;
};

}  // namespace heft
