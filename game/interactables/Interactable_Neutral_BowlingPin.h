#pragma once
// A bowling pin: knocked like a plain prop, and reports itself to the alley's pin manager.
#include "game/interactables/Interactable_Natural.h"

namespace heft {

class Interactable_Neutral_BowlingPin final : public Interactable_Natural {
public:
    static void Reflect(TypeBuilder<Interactable_Neutral_BowlingPin>& t);
    void OnInteract(Vector3 position) override;
};

}  // namespace heft
