/*
 * Works on demand: no step advances the timer, each read derives the value from the clock and the
 * stored start time. Completion is noticed only by a read that reaches the end value.
 */
#include "game/utility/LerpTimer.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

void LerpTimer::Reflect(TypeBuilder<LerpTimer>& t) {
    t.Field("from", &LerpTimer::from)
        .Field("to", &LerpTimer::to)
        .Field("duration", &LerpTimer::duration)
        .Field("UnScaledTime", &LerpTimer::UnScaledTime);
}

float LerpTimer::GetTime() const { return UnScaledTime ? Time::realtimeSinceStartup() : Time::time(); }

void LerpTimer::Start() {
    startTime = GetTime();
    started = true;
    finished = false;
}

void LerpTimer::Start(Action onFinishedCallback) {
    Start();
    onFinished = std::move(onFinishedCallback);
}

float LerpTimer::ElapsedTime() const {
    // A running timer can report more than duration; a finished one reports exactly duration, so
    // later reads stay at the end value.
    if (started) return GetTime() - startTime;
    return finished ? duration : 0.0f;
}

float LerpTimer::Value() {
    const float v = Sample();
    CompleteAt(v);
    return v;
}

float LerpTimer::Sample() const {
    // A duration of 0 (a level data error) completes at once instead of dividing by zero.
    float p = duration > 0.0f ? Mathf::Clamp01(ElapsedTime() / duration) : 1.0f;
    // With from 0, to 100 and a quarter of the duration gone, s is 0.15625 and v is 15.625.
    float s = 3.0f * p * p - 2.0f * p * p * p;
    float v = to * s + from * (1.0f - s);
    v = Mathf::Min(v, to);
    v = Mathf::Max(v, from);
    return v;
}

void LerpTimer::CompleteAt(float sample) {
    // With from <= to, p = 1 gives exactly to, so the comparison can be exact. The flags change
    // before the callback, so a restart made there is not undone.
    if (sample == to) {
        started = false;
        finished = true;
        if (onFinished) {
            // Copy first: the callback may restart this timer with a new callback.
            Action callback = onFinished;
            callback();
        }
    }
}

void LerpTimer::Copy(const LerpTimer& timer) {
    from = timer.from;
    to = timer.to;
    duration = timer.duration;
}

}  // namespace heft
