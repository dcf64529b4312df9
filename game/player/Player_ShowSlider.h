#pragma once
// Shows or hides the main size slider (on a designer event, or at start).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;

class Player_ShowSlider final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Player_ShowSlider>& t);

    bool Active = true;
    bool DoOnStart = false;

    void OnShowAction();
    void Start() override;
};

}  // namespace heft
