#pragma once
// A stay-in-zone item paid with coins (free the first time when so set). The label shows
// the remote price plus the remote addition per earlier use; the check and the charge use
// the remote price alone.
#include <string>

#include "game/economy/CollectibleItem.h"

namespace heft {

class CollectibleItem_Coin final : public CollectibleItem {
public:
    static void Reflect(TypeBuilder<CollectibleItem_Coin>& t);

    std::string CoinPriceName = "coinPrice";
    int coinPrice = 50;
    std::string AddOnUseName = "addOnUse";
    int addOnUse = 20;
    std::string UseString;  // stored use count

    int CoinPrice() const;
    int AddOnUse() const;
    int UseCount() const;
    int DisplayedPrice() const { return CoinPrice() + AddOnUse() * UseCount(); }

    void Initialize(Action onCollected) override;
    bool CanActivate() override;
    void TimerComplete() override;

private:
    Action onCollected;
};

}  // namespace heft
