/*
 * Sends vibrations to the vibrator that was set or, failing that, to a shared device one. The
 * repeated form runs a coroutine on a new object, and the throttled form uses a pooled component
 * that counts frames in Update. Both end in the single-shot call, so a vibrator set midway takes
 * over from their next pulse.
 */
#include "game/utility/Vibrator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"

namespace heft {

SessionStatic<std::vector<Ref<SkipVibration>>> SkipVibration::vibrations;

void AndroidVibrate::Vibrate(int64_t ms) { Device::Vibrate(ms); }

// The requested length is ignored; one heavy impact is played whatever was asked.
void IOSVibrate::Vibrate(int64_t) { Device::HeavyImpact(); }

namespace {
std::unique_ptr<IVibrate>& current() {
    static SessionStatic<std::unique_ptr<IVibrate>> v;
    return v;
}
}  // namespace

IVibrate* Vibrator::vibrate() {
    // The device vibrator holds nothing, so one for the whole run serves when none is set
    // (made on the heap at a level's first vibration, it was an allocation in play).
    static AndroidVibrate device;
    return current() ? current().get() : &device;
}

// Destroys the vibrator set before, so a pointer from vibrate() must not be kept across this call.
// Passing null brings back the device fallback.
void Vibrator::SetVibrate(std::unique_ptr<IVibrate> v) { current() = std::move(v); }

void Vibrator::Vibrate(int64_t ms) { vibrate()->Vibrate(ms); }

void Vibrator::Vibrate(int64_t ms, int numberOfTimes, float delay) {
    GameObject* go = GameObject::Create("DelayedVibration");
    go->AddComponent<DelayedVibration>()->Begin(ms, numberOfTimes, delay);
}

void Vibrator::Vibrate(int64_t ms, float timer, int skipCount) { SkipVibration::Take()->Begin(ms, timer, skipCount); }

void DelayedVibration::Begin(int64_t ms, int count, float delay) { StartCoroutine(Routine(ms, count, delay)); }

Coroutine DelayedVibration::Routine(int64_t ms, int count, float delay) {
    for (int i = 0; i < count; ++i) {
        Vibrator::Vibrate(ms);
        // Also waits after the last pulse: three pulses 0.5 seconds apart keep the object active
        // for about 1.5 seconds.
        co_await WaitForSeconds(delay);
    }
    gameObject()->SetActive(false);
}

SkipVibration* SkipVibration::Take() {
    while (!vibrations.empty()) {
        Ref<SkipVibration> r = vibrations.back();
        vibrations.pop_back();
        if (SkipVibration* s = r.Get(); s && !s->IsDestroying()) return s;  // pooled ones die with their scene
    }
    return GameObject::Create("DelayedVibration")->AddComponent<SkipVibration>();
}

void SkipVibration::Begin(int64_t ms, float maxTimer, int skip) {
    milliseconds = ms;
    MaxTimer = maxTimer;
    skipCount = skip;
    // Starts at the limit so that the first Update vibrates at once. With a skip of 3, pulses fall
    // on updates 1, 4 and 7.
    currentSkipCount = skip;
    timer = 0.0f;
    activated = true;
}

void SkipVibration::Update() {
    if (!activated) return;
    timer += Time::deltaTime();
    if (timer >= MaxTimer) {
        activated = false;
        // Back in the pool, but this update still goes on to the check below, so a last pulse can
        // fall as the time runs out.
        vibrations.push_back(Ref<SkipVibration>(this));
    }
    if (currentSkipCount >= skipCount) {
        Vibrator::Vibrate(milliseconds);
        currentSkipCount = 0;
    }
    ++currentSkipCount;
}

}  // namespace heft
