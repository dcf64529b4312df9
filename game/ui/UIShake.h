#pragma once
// Shakes a UI rectangle: the interpolator's x and y become its anchored position for the
// length of ShakeLerp. A Shake while one runs is ignored.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/utility/Vector3Lerp.h"

namespace heft {

template <class T>
class TypeBuilder;

class RectTransform;

class UIShake final : public Behaviour {
public:
    static void Reflect(TypeBuilder<UIShake>& t);

    Ref<RectTransform> rect;
    TwoVector3Lerp ShakeLerp;

    void Shake();
    bool activated() const { return activated_; }

    void Update() override;

private:
    bool activated_ = false;
};

}  // namespace heft
