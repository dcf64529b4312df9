#pragma once
// Makes the size slider accept touch or not (on a designer event, or at start).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;

class Player_SetSliderInput final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Player_SetSliderInput>& t);

    bool SliderInputValue = true;
    bool SetOnStart = false;

    void OnSetInput();
    void Start() override;
};

}  // namespace heft
