#pragma once
// A plain knock-over prop (pins, cones, barrels): runs its designer list when knocked and
// may spray coin pluses. An enemy walking into it knocks it too, even a knocked one.
#include "engine/data/Event.h"
#include "game/interactables/InteractableBase.h"

namespace heft {

class Interactable_Natural : public InteractableBase {
public:
    static void Reflect(TypeBuilder<Interactable_Natural>& t);

    static constexpr int CoinPluses = 5;

    bool giveCoin = false;
    Event<> interacted;

    void OnInteract(Vector3 position) override;
    void OnTriggerEnterEvent(Collider& other) override;
};

}  // namespace heft
