#pragma once
// One praise pop-up: grows in while fading to full alpha, holds, shrinks away, then
// switches its object off. A pooled one is shown again with Replay.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace heft {

template <class T>
class TypeBuilder;

class Image;
class Sprite;
class Transform;

class Feedback final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Feedback>& t);
    Ref<Transform> MyTransform;
    Ref<Image> myImage;
    std::vector<Sprite*> Words;
    bool isRandom = true;
    AnimationCurve ScaleCurve;
    AnimationCurve ScaleDownCurve;
    float Speed = 4.0f;
    float WaitTime = 1.0f;

    void Start() override;
    // Shows the pop-up again from the scale and colour it first started with.
    void Replay();

private:
    Coroutine PopUp();
    Vector3 firstScale_ = Vector3::one();
    Color firstColor_ = Color::white();
};

}  // namespace heft
