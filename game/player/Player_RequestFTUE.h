#pragma once
// A zone that shows the size-slider hint (PlayerSlider::ShowFTUE) the first time the
// player enters it.
#include "engine/core/Behaviour.h"

namespace heft {

template <class T>
class TypeBuilder;

class Player_RequestFTUE final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Player_RequestFTUE>& t);

    float FTUEValue = 0.5f;

    bool done() const { return done_; }

    void OnTriggerEnter(Collider& other) override;

private:
    bool done_ = false;
};

}  // namespace heft
