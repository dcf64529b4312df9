#pragma once
// A stay-in-zone item that fires its owner's callback each time its timer completes (the
// owner opens a pop-up); after the first time the zone takes FullTimeAfterFirstUse, and a
// player who stays in the zone fills it again.
#include "game/economy/CollectibleItem.h"

namespace heft {

class CollectibleItem_PopUp final : public CollectibleItem {
public:
    static void Reflect(TypeBuilder<CollectibleItem_PopUp>& t);

    float FullTimeAfterFirstUse = 2.0f;

    void Initialize(Action collected) override { onCollected = std::move(collected); }
    void TimerComplete() override;

private:
    Action onCollected;
};

}  // namespace heft
