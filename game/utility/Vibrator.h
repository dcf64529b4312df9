#pragma once
// The vibrator in use (device vibration unless set), with repeated and throttled forms.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"
#include "game/utility/IVibrate.h"

namespace heft {

class Vibrator {
public:
    static IVibrate* vibrate();
    static void SetVibrate(std::unique_ptr<IVibrate> v);

    static void Vibrate(int64_t milliseconds);
    // numberOfTimes vibrations, `delay` seconds of game time apart.
    static void Vibrate(int64_t milliseconds, int numberOfTimes, float delay);
    // Every skipCount-th frame for `timer` seconds.
    static void Vibrate(int64_t milliseconds, float timer, int skipCount);
};

class DelayedVibration final : public Behaviour {
public:
    void Begin(int64_t milliseconds, int count, float delay);

private:
    Coroutine Routine(int64_t milliseconds, int count, float delay);
};

class SkipVibration final : public Behaviour {
public:
    static SessionStatic<std::vector<Ref<SkipVibration>>> vibrations;  // the idle pool

    int64_t milliseconds = 0;
    int skipCount = 0;
    float MaxTimer = 0.0f;
    float timer = 0.0f;
    bool activated = false;
    int currentSkipCount = 0;

    static SkipVibration* Take();
    void Begin(int64_t ms, float maxTimer, int skip);
    void Update() override;
};

}  // namespace heft
