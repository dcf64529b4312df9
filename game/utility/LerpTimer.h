#pragma once
// The clock of every interpolator: time since Start on the game clock (or the real-time
// clock with UnScaledTime), eased by a smoothstep into a value from `from` to `to`.
// Reading Value at or after the end completes the run and calls onFinished, on every
// such read until the next Start; users stop reading (or restart) in the callback.
#include "engine/core/Behaviour.h"

namespace heft {

template <class T>
class TypeBuilder;

class LerpTimer {
public:
    float from = 0.0f;
    float to = 1.0f;
    float duration = 1.0f;
    bool UnScaledTime = false;

    static void Reflect(TypeBuilder<LerpTimer>& t);

    LerpTimer() = default;
    explicit LerpTimer(float durationSeconds) : duration(durationSeconds) {}

    // Restarts from now; the stored callback stays.
    void Start();
    void Start(Action onFinishedCallback);
    void SetOnFinished(Action onFinishedCallback) { onFinished = std::move(onFinishedCallback); }
    float ElapsedTime() const;
    float Value();
    // The value now, without completing the run.
    float Sample() const;
    // Ends the run (and calls the callback) when `sample` is the end value.
    void CompleteAt(float sample);
    // Reads the value, hands it to `blend`, then completes: a callback that restarts the
    // owner with new end points must not show them in the frame that ends this run.
    template <class F>
    auto Blend(F&& blend) {
        const float sample = Sample();
        auto value = blend(sample);
        CompleteAt(sample);
        return value;
    }
    float GetTime() const;
    // from, to and duration only (not the clock, the state or the callback).
    void Copy(const LerpTimer& timer);

    bool IsStarted() const { return started; }
    bool IsFinished() const { return finished; }

private:
    float startTime = 0.0f;
    bool started = false;
    bool finished = false;
    Action onFinished;
};

}  // namespace heft
