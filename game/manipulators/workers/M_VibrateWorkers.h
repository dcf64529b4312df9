#pragma once
// Workers that vibrate the device (Vibrator) for Vibration milliseconds.
#include <cstdint>

#include "game/manipulators/ManipulatorTimedWorker.h"
#include "game/manipulators/ManipulatorWorker.h"

namespace heft {

class M_VibrateOnPlay final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_VibrateOnPlay>& t);
    int64_t Vibration = 0;
    void Play() override;
};

class M_VibrateOnStop final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_VibrateOnStop>& t);
    int64_t Vibration = 0;
    void Stop() override;
};

class M_VibrateAt final : public ManipulatorTimedWorker {
public:
    static void Reflect(TypeBuilder<M_VibrateAt>& t);
    int64_t Vibration = 0;
    void TimedEvent() override;
};

// Vibrates on every tick with From <= rl <= To.
class M_VibrateFromTo final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_VibrateFromTo>& t);
    float From = 0.0f;
    float To = 1.0f;
    int64_t Vibration = 0;
    void DoUpdate() override;
};

}  // namespace heft
