/*
 * Runs a pop-up as one coroutine: choose a sprite, grow and fade in, wait, shrink, deactivate the
 * object. Start records the original scale and colour before the first run, and Replay puts them
 * back before another, since a run leaves both changed.
 */
#include "game/utility/Feedback.h"

#include "engine/reflect/TypeBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace heft {

void Feedback::Start() {
    if (Transform* t = MyTransform.Get()) firstScale_ = t->localScale();
    if (Image* image = myImage.Get()) firstColor_ = image->color();
    StartCoroutine(PopUp());
}

void Feedback::Replay() {
    // A run still in progress would otherwise keep writing the scale and switch the object off
    // under the new one.
    StopAllCoroutines();
    if (Transform* t = MyTransform.Get()) t->SetLocalScale(firstScale_);
    if (Image* image = myImage.Get()) image->SetColor(firstColor_);
    StartCoroutine(PopUp());
}

Coroutine Feedback::PopUp() {
    Image* image = myImage.Get();
    if (isRandom && image && !Words.empty()) image->SetSprite(Words[size_t(Random::Range(0, static_cast<int>(Words.size())))]);
    Transform* t = MyTransform.Get();
    // The blend begins at whatever is set now, which is why Replay restores first.
    const Vector3 startScale = t ? t->localScale() : Vector3::one();
    const Color startColor = image ? image->color() : Color::white();
    Color endColor = startColor;
    endColor.a = 1.0f;

    float k = 0.0f;
    while (k <= 1.0f) {
        // The references are fetched again after each wait, because a target may have gone
        // meanwhile; a missing one is skipped.
        if ((t = MyTransform.Get())) t->SetLocalScale(Vector3::Lerp(startScale, Vector3::one(), Mathf::Clamp01(ScaleCurve.Evaluate(k))));
        if ((image = myImage.Get())) image->SetColor(Color::Lerp(startColor, endColor, Mathf::Clamp01(k)));
        // Speed is the inverse of the phase length: 4 gives about a quarter of a second.
        k += Speed * Time::deltaTime();
        co_await NextFrame();
    }
    co_await WaitForSeconds(WaitTime);
    k = 0.0f;
    while (k <= 1.0f) {
        if ((t = MyTransform.Get()))
            t->SetLocalScale(Vector3::Lerp(Vector3::one(), Vector3::zero(), Mathf::Clamp01(ScaleDownCurve.Evaluate(k))));
        k += Speed * Time::deltaTime();
        co_await NextFrame();
    }
    gameObject()->SetActive(false);
}

void Feedback::Reflect(TypeBuilder<Feedback>& t) {
    t.Field("MyTransform", &Feedback::MyTransform)
        .Field("myImage", &Feedback::myImage)
        .Field("Words", &Feedback::Words)
        .Field("isRandom", &Feedback::isRandom)
        .Field("ScaleCurve", &Feedback::ScaleCurve)
        .Field("ScaleDownCurve", &Feedback::ScaleDownCurve)
        .Field("Speed", &Feedback::Speed)
        .Field("WaitTime", &Feedback::WaitTime);
}

}  // namespace heft
