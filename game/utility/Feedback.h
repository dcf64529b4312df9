#pragma once
// One praise pop-up: grows in while fading to full alpha, holds, shrinks away, then
// switches its object off.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"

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

private:
    Coroutine PopUp();
};

}  // namespace heft
