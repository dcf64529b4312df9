/*
 * Blends between two rotations: the timer turns time into a factor, the curve reshapes it and the
 * result weights From against To. Start the timer first, then keep calling GetValue, since those
 * reads also complete the run.
 */
#pragma once
// Curve-driven rotation blend over a LerpTimer (normalised blend, factor clamped).
#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "game/utility/LerpTimer.h"

namespace heft {

template <class T>
class TypeBuilder;

struct QuaternionLerp {
    static void Reflect(TypeBuilder<QuaternionLerp>& t);

    AnimationCurve Curve = AnimationCurve::Linear(0, 0, 1, 1);
    LerpTimer Timer;
    Quaternion From;
    Quaternion To;

    void Start() { Timer.Start(); }
    void Start(Action onFinished) { Timer.Start(std::move(onFinished)); }
    void Start(Quaternion from, Quaternion to) { SetValues(from, to); Start(); }
    void Start(Quaternion from, Quaternion to, Action onFinished) {
        SetValues(from, to);
        Start(std::move(onFinished));
    }
    void SetValues(Quaternion from, Quaternion to) { From = from; To = to; }
    Quaternion GetValue() {
        // The curve receives an already eased value: with the timer's default range, a quarter of
        // the duration gives 0.15625.
        return Timer.Blend([this](float t) { return Quaternion::Lerp(From, To, Curve.Evaluate(t)); });
    }
};

}  // namespace heft
