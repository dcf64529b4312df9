#pragma once
// A stay-in-zone item that fires its callback every time the timer completes; after the
// first time it takes `FullTimeAfterFirstUse` seconds.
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
