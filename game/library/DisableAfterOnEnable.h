#pragma once
// Hides its own object a moment after each time it is shown (hints, bursts, tutorials):
// after a uniform random delay in [minRange, maxRange] seconds.
#include "engine/core/Behaviour.h"

namespace heft {

template <class T>
class TypeBuilder;

class DisableAfterOnEnable final : public Behaviour {
public:
    static void Reflect(TypeBuilder<DisableAfterOnEnable>& t);

    float minRange = 1.5f;
    float maxRange = 2.5f;

    void OnEnable() override;

private:
    void Hide();
};

}  // namespace heft
