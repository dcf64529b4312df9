/*
 * Three blenders built on one pattern. Start stores the values if given and starts the timer,
 * handing on a finish callback when there is one; GetValue() then sends the timer's position
 * through the curve into the blend formula. GetValue(t) uses neither timer nor curve, so it works
 * without a Start. SetValues leaves the timer alone, so a running blend goes on with the new
 * values.
 */
#pragma once
// Curve-driven blends of floats over a LerpTimer: two values (clamped), three
// (quadratic Bezier) or four (cubic Bezier); the Bezier forms follow curve overshoot.
#include "engine/math/AnimationCurve.h"
#include "game/utility/LerpTimer.h"

namespace heft {

template <class T>
class TypeBuilder;

struct FloatLerp {
    static void Reflect(TypeBuilder<FloatLerp>& t);

    AnimationCurve Curve = AnimationCurve::Linear(0, 0, 1, 1);
    LerpTimer Timer;
    float From = 0.0f;
    float To = 1.0f;

    void Start() { Timer.Start(); }
    void Start(Action onFinished) { Timer.Start(std::move(onFinished)); }
    void Start(float from, float to) { SetValues(from, to); Start(); }
    void Start(float from, float to, Action onFinished) { SetValues(from, to); Start(std::move(onFinished)); }
    void SetValues(float from, float to) { From = from; To = to; }
    void SetDuration(float duration) { Timer.duration = duration; }
    float GetValue();
    float GetValue(float t) const;
    // For callers that track their own progress: applies the curve but not the timer. GetValue
    // clamps the result, so a curve value of 1.3 yields To.
    float GetValueUsingCurve(float t) const { return GetValue(Curve.Evaluate(t)); }
};

struct ThreeFloatLerp {
    static void Reflect(TypeBuilder<ThreeFloatLerp>& t);

    AnimationCurve Curve = AnimationCurve::Linear(0, 0, 1, 1);
    LerpTimer Timer;
    float From = 0.0f;
    // Halfway between the end defaults, this makes the quadratic a straight line whose value
    // equals t.
    float Middle = 0.5f;
    float To = 1.0f;

    void Start() { Timer.Start(); }
    void Start(Action onFinished) { Timer.Start(std::move(onFinished)); }
    void Start(float from, float middle, float to) { SetValues(from, middle, to); Start(); }
    void Start(float from, float middle, float to, Action onFinished) {
        SetValues(from, middle, to);
        Start(std::move(onFinished));
    }
    void SetValues(float from, float middle, float to) { From = from; Middle = middle; To = to; }
    // Curve values outside 0 to 1 pass through: with the default values, 1.2 gives 1.2.
    float GetValue() { return Timer.Blend([this](float t) { return GetValue(Curve.Evaluate(t)); }); }
    float GetValue(float t) const;
};

struct FourFloatLerp {
    static void Reflect(TypeBuilder<FourFloatLerp>& t);

    AnimationCurve Curve = AnimationCurve::Linear(0, 0, 1, 1);
    LerpTimer Timer;
    float From = 0.0f;
    // The thirds make the default cubic a straight line too: at t 0.5 the terms are 0, 0.125, 0.25
    // and 0.125, in total 0.5.
    float Middle1 = 1.0f / 3.0f;
    float Middle2 = 2.0f / 3.0f;
    float To = 1.0f;

    void Start() { Timer.Start(); }
    void Start(Action onFinished) { Timer.Start(std::move(onFinished)); }
    void Start(float from, float middle1, float middle2, float to) { SetValues(from, middle1, middle2, to); Start(); }
    void Start(float from, float middle1, float middle2, float to, Action onFinished) {
        SetValues(from, middle1, middle2, to);
        Start(std::move(onFinished));
    }
    void SetValues(float from, float middle1, float middle2, float to) {
        From = from;
        Middle1 = middle1;
        Middle2 = middle2;
        To = to;
    }
    float GetValue() { return Timer.Blend([this](float t) { return GetValue(Curve.Evaluate(t)); }); }
    float GetValue(float t) const;
};

}  // namespace heft
