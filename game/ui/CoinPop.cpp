/*
 * Plays queued scale pops on one object. Request starts a pop or leaves it in Count, PopFinished
 * takes the next from Count, and Update sets the pace and applies the scale. The static instance
 * lets Pop reach the counter without a reference.
 */
#include "game/ui/CoinPop.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

namespace heft {

SessionStatic<Ref<CoinPop>> CoinPop::instance;

void CoinPop::Reflect(TypeBuilder<CoinPop>& t) {
    t.Base<Behaviour>()
        .Field("ObjectToScale", &CoinPop::ObjectToScale)
        .Field("scaleAnimation", &CoinPop::scaleAnimation)
        .Field("Count", &CoinPop::Count)
        .Field("ResetTimer", &CoinPop::ResetTimer)
        .Method("Run", &CoinPop::Run)
        .Method("Request", &CoinPop::Request);
}

void CoinPop::Awake() { instance = this; }

void CoinPop::OnDestroy() {
    // Clears the reference only if it is still this object, as a later Awake may have put another
    // counter there.
    if (instance.Get() == this) instance = nullptr;
}

void CoinPop::Pop() {
    if (CoinPop* p = instance.Get()) p->Request();
}

void CoinPop::Request() {
    ++Count;
    // When idle, the request just counted is taken back off and played at once, so Count holds
    // waiting pops only.
    if (Count > 0 && !activated_) {
        --Count;
        StartPop();
    }
    TimerSinceLastAdd_ = 0.0f;
}

void CoinPop::Run() {
    if (activated_ || Count <= 0) return;
    --Count;
    StartPop();
}

void CoinPop::StartPop() {
    scaleAnimation.Start([this] { PopFinished(); });
    activated_ = true;
}

void CoinPop::PopFinished() {
    if (!activated_) return;
    activated_ = false;
    if (Count > 0) {
        --Count;
        StartPop();
    }
}

void CoinPop::Update() {
    if (!activated_) return;
    // The queue is measured on the clock the animation runs on.
    TimerSinceLastAdd_ += scaleAnimation.Timer.UnScaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // Drops the waiting pops; the running one plays on.
    if (TimerSinceLastAdd_ > ResetTimer) Count = 0;
    // Recomputed each frame, so a growing queue speeds up the running pop: 4 waiting give 0.05 s,
    // while 10 would give 0.02 and are held at 0.03. Testing for 0 first avoids a division by
    // zero.
    scaleAnimation.Timer.duration =
        Count == 0 ? PopDuration : Mathf::Clamp(PopDuration / static_cast<float>(Count), MinPopDuration, PopDuration);
    const Vector3 s = scaleAnimation.GetValue();  // may finish and start the next pop
    if (RectTransform* r = ObjectToScale.Get()) r->SetLocalScale(s);
}

}  // namespace heft
