#pragma once
// A sprite that blooms once on request: its colour runs through the lerp's colours.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/utility/ColorLerp.h"

namespace heft {

template <class T>
class TypeBuilder;
class SpriteRenderer;

class Pointer final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Pointer>& t);

    Ref<SpriteRenderer> sRenderer;
    ColorLerp lerper;

    void Bloom();
    bool activated() const { return activated_; }

    void Update() override;

private:
    bool activated_ = false;
};

}  // namespace heft
