#pragma once
// A stay-in-zone item taken through buttons shown while the player stands in its zone:
// a free button the first time (when so set), a rewarded-video button otherwise.
#include "engine/core/Ref.h"
#include "game/economy/CollectibleItem.h"

namespace heft {

class GameObject;
class RvVideo;

class CollectibleItem_Button final : public CollectibleItem {
public:
    static void Reflect(TypeBuilder<CollectibleItem_Button>& t);

    Ref<GameObject> View;
    Ref<RvVideo> rvVideo;
    Ref<GameObject> FreeButton;
    Ref<GameObject> RvButton;

    void Initialize(Action onCollected) override;
    void OnEnterArea() override;
    void OnExitArea() override;
    void TimerComplete() override {}
    void OnFreeButtonPressed();
    void OnRvButtonPressed();

private:
    void Give();
    Action onCollected;
};

}  // namespace heft
