/*
 * Answers time queries from one static State, which state() also hands out for writing. During a
 * fixed step deltaTime() and time() switch to the fixed values, so the same game code can run in
 * either kind of update.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace heft {

Time::State& Time::state() {
    static State s;
    return s;
}
void Time::Reset() { state() = State{}; }

float Time::deltaTime() {
    const State& s = state();
    return s.inFixedTimeStep ? s.fixedDeltaTime : s.deltaTime;
}
float Time::unscaledDeltaTime() { return state().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return state().fixedDeltaTime; }
// NaN fails the comparison too, so it also becomes 0.0001.
void Time::SetFixedDeltaTime(float seconds) { state().fixedDeltaTime = seconds > 0.0001f ? seconds : 0.0001f; }
float Time::timeScale() { return state().timeScale; }
void Time::SetTimeScale(float scale) { state().timeScale = std::max(0.0f, scale); }
float Time::maximumDeltaTime() { return state().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) { state().maximumDeltaTime = std::max(seconds, 0.0001f); }
float Time::time() {
    const State& s = state();
    return static_cast<float>(s.inFixedTimeStep ? s.fixedTime : s.time);
}
float Time::unscaledTime() { return static_cast<float>(state().unscaledTime); }
// Subtracted as doubles and only then narrowed: 100000.02 - 100000 keeps its 0.02, while floats of
// that size are about 0.008 apart.
float Time::timeSinceLevelLoad() { return static_cast<float>(state().time - state().levelLoadTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(state().realtime); }
float Time::fixedTime() { return static_cast<float>(state().fixedTime); }
int Time::frameCount() { return state().frameCount; }
bool Time::inFixedTimeStep() { return state().inFixedTimeStep; }

}  // namespace heft
