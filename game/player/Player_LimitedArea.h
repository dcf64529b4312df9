#pragma once
// A level collider that lets the player through only while the size value is at
// most MaxSlider. It changes with size changes only: until the first one it keeps its
// designer-set state.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class Collider;
class PlayerSlider;

class Player_LimitedArea final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Player_LimitedArea>& t);

    Ref<Collider> myCollider;
    float MaxSlider = 0.5f;

    void OnSliderChange(float t);
    void Start() override;
    void OnDestroy() override;

private:
    Ref<PlayerSlider> listened_;
};

}  // namespace heft
