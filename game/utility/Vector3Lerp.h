/*
 * Blends two, three or four vectors over time. Starting with points stores them first and then
 * starts the timer in the base. From then on GetValue() hands the timer a function that puts its
 * argument through the curve and passes the result to the GetValue(t) of the concrete type, so a
 * new kind of blend mainly has to supply its own formula for a given t.
 */
#pragma once
// Curve-driven blends of vectors over a LerpTimer. Vector3Lerp is the common base:
// GetValue() reads the timer through the curve; GetValue(t) blends at an explicit t.
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "game/utility/LerpTimer.h"

namespace heft {

template <class T>
class TypeBuilder;

struct Vector3Lerp {
    // A straight line from (0, 0) to (1, 1), so by default a time within that range passes through
    // unchanged.
    AnimationCurve Curve = AnimationCurve::Linear(0, 0, 1, 1);
    LerpTimer Timer;

    virtual ~Vector3Lerp() = default;
    virtual Vector3 GetValue() = 0;
    // Uses neither the timer nor the curve, so a path can be sampled at chosen points without
    // disturbing a running blend.
    virtual Vector3 GetValue(float time) const = 0;
    // Shapes the caller's t by the curve but leaves the timer out: if the curve gives 0.25 at t =
    // 0.5, the blend is taken at 0.25.
    Vector3 GetValueUsingCurve(float t) const { return GetValue(Curve.Evaluate(t)); }

    void Start() { Timer.Start(); }
    void Start(Action onFinished) { Timer.Start(std::move(onFinished)); }
    float GetTimerValue() { return Timer.Value(); }
    void SetOnFinished(Action onFinished) { Timer.SetOnFinished(std::move(onFinished)); }

protected:
    // Copying is protected so that outside code can't assign through base references, which would
    // copy the curve and timer but leave the points behind.
    Vector3Lerp() = default;
    Vector3Lerp(const Vector3Lerp&) = default;
    Vector3Lerp& operator=(const Vector3Lerp&) = default;
};

struct TwoVector3Lerp : Vector3Lerp {
    static void Reflect(TypeBuilder<TwoVector3Lerp>& t);

    Vector3 From;
    Vector3 To;

    using Vector3Lerp::Start;
    // The Start overloads here would hide the base ones that their bodies call, hence the
    // using-declaration above. The points are stored first, so the timer doesn't start over old
    // ones.
    void Start(Vector3 from, Vector3 to) { SetValues(from, to); Start(); }
    void Start(Vector3 from, Vector3 to, Action onFinished) { SetValues(from, to); Start(std::move(onFinished)); }
    void SetValues(Vector3 from, Vector3 to) { From = from; To = to; }
    // Two-point blends clamp the curve's overshoot.
    Vector3 GetValue() override { return Timer.Blend([this](float t) { return GetValue(Curve.Evaluate(t)); }); }
    // A curve value of 1.2 gives exactly To here, whereas the three- and four-point forms go
    // beyond it.
    Vector3 GetValue(float t) const override { return Vector3::Lerp(From, To, t); }
};

struct ThreeVector3Lerp : Vector3Lerp {
    static void Reflect(TypeBuilder<ThreeVector3Lerp>& t);

    Vector3 From;
    Vector3 Middle;
    Vector3 To;

    using Vector3Lerp::Start;
    void Start(Vector3 from, Vector3 middle, Vector3 to) { SetValues(from, middle, to); Start(); }
    void Start(Vector3 from, Vector3 middle, Vector3 to, Action onFinished) {
        SetValues(from, middle, to);
        Start(std::move(onFinished));
    }
    void SetValues(Vector3 from, Vector3 middle, Vector3 to) { From = from; Middle = middle; To = to; }
    Vector3 GetValue() override { return Timer.Blend([this](float t) { return GetValue(Curve.Evaluate(t)); }); }
    Vector3 GetValue(float t) const override;
};

struct FourVector3Lerp : Vector3Lerp {
    static void Reflect(TypeBuilder<FourVector3Lerp>& t);

    Vector3 From;
    Vector3 Middle1;
    Vector3 Middle2;
    Vector3 To;

    using Vector3Lerp::Start;
    void Start(Vector3 from, Vector3 middle1, Vector3 middle2, Vector3 to) {
        SetValues(from, middle1, middle2, to);
        Start();
    }
    void Start(Vector3 from, Vector3 middle1, Vector3 middle2, Vector3 to, Action onFinished) {
        SetValues(from, middle1, middle2, to);
        Start(std::move(onFinished));
    }
    void SetValues(Vector3 from, Vector3 middle1, Vector3 middle2, Vector3 to) {
        From = from;
        Middle1 = middle1;
        Middle2 = middle2;
        To = to;
    }
    // Returns the same number as GetTimerValue() in the base: the timer's value before the curve
    // is applied.
    float GetTime() { return Timer.Value(); }
    // The other's curve, its timer's from/to/duration and its four points.
    void Copy(const FourVector3Lerp& other);
    Vector3 GetValue() override { return Timer.Blend([this](float t) { return GetValue(Curve.Evaluate(t)); }); }
    Vector3 GetValue(float t) const override;
};

}  // namespace heft
