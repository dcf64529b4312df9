/*
 * Blends between two colours as a timer runs. Start stores the end colours if given and starts the
 * timer; GetValue() then bends the timer's position through the curve and mixes the colours.
 */
#pragma once
// Curve-driven RGBA blend over a LerpTimer (curve overshoot clamped).
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "game/utility/LerpTimer.h"

namespace heft {

template <class T>
class TypeBuilder;

struct ColorLerp {
    static void Reflect(TypeBuilder<ColorLerp>& t);

    AnimationCurve Curve = AnimationCurve::Linear(0, 0, 1, 1);
    LerpTimer Timer;
    Color From = Color::white();
    Color To = Color::white();

    void Start() { Timer.Start(); }
    void Start(Action onFinished) { Timer.Start(std::move(onFinished)); }
    void Start(Color from, Color to) { SetValues(from, to); Start(); }
    void Start(Color from, Color to, Action onFinished) { SetValues(from, to); Start(std::move(onFinished)); }
    // Leaves the timer alone, so a blend already running carries on between the new colours.
    void SetValues(Color from, Color to) { From = from; To = to; }
    Color GetValue() { return Timer.Blend([this](float t) { return GetValue(Curve.Evaluate(t)); }); }
    Color GetValue(float t) const { return Color::Lerp(From, To, t); }
    float GetTimerValue() { return Timer.Value(); }
};

}  // namespace heft
