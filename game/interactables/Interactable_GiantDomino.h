#pragma once
// A giant domino: knocked like any interactable, then runs its designer list, shakes the
// camera lightly and vibrates. Once down it kicks the enemies its kill zone touches.
#include "engine/data/Event.h"
#include "game/interactables/InteractableBase.h"

namespace heft {

class Interactable_GiantDomino final : public InteractableBase {
public:
    static void Reflect(TypeBuilder<Interactable_GiantDomino>& t);

    static constexpr int64_t VibrateMilliseconds = 40;

    Event<> OnInteracted;

    void OnInteract(Vector3 position) override;
    // Called by the relay of its kill zone.
    void EnemyKiller(Collider* other);
};

}  // namespace heft
