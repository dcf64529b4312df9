/*
 * Sells a pickup for coins, the first one free while FirstTime() holds. Prices are looked up
 * remotely with the serialized fields as defaults, and paid uses are counted in GamePrefs under
 * UseString. CanActivate tests the balance, and TimerComplete tests it again, charges, counts the
 * use and only then runs the owner's callback.
 */
#include "game/powerups/CollectibleItem_Coin.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/analytics/PavoRemoteValues.h"
#include "game/core/GamePrefs.h"
#include "game/economy/CollectibleItem_View.h"
#include "game/economy/ResourceManager.h"

namespace heft {

void CollectibleItem_Coin::Reflect(TypeBuilder<CollectibleItem_Coin>& t) {
    t.Base<CollectibleItem>()
        .Field("CoinPriceName", &CollectibleItem_Coin::CoinPriceName)
        .Field("coinPrice", &CollectibleItem_Coin::coinPrice)
        .Field("AddOnUseName", &CollectibleItem_Coin::AddOnUseName)
        .Field("addOnUse", &CollectibleItem_Coin::addOnUse)
        .Field("UseString", &CollectibleItem_Coin::UseString);
}

int CollectibleItem_Coin::CoinPrice() const { return PavoRemoteValues::Get(CoinPriceName, coinPrice); }
int CollectibleItem_Coin::AddOnUse() const { return PavoRemoteValues::Get(AddOnUseName, addOnUse); }
int CollectibleItem_Coin::UseCount() const { return GamePrefs::GetInt(UseString, 0); }

void CollectibleItem_Coin::Initialize(Action collected) {
    onCollected = std::move(collected);
    if (CollectibleItem_View* v = view.Get()) {
        // With the defaults 50 and 20 and two paid uses, DisplayedPrice() gives 50 + 20 * 2 = 90.
        if (FirstTime()) v->SetType(false, true, false, 0);
        else v->SetType(false, false, true, DisplayedPrice());
    }
}

bool CollectibleItem_Coin::CanActivate() {
    if (FirstTime()) return true;
    ResourceManager* bank = ResourceManager::instance.Get();
    return bank && bank->HasResource(ResourceType::Coin, CoinPrice());
}

void CollectibleItem_Coin::TimerComplete() {
    if (FirstTime()) {
        // The free use skips the bank and leaves UseCount() alone, so it does not raise the
        // displayed price.
        SetFirstTime(false);
    } else {
        ResourceManager* bank = ResourceManager::instance.Get();
        // The balance may have dropped while the player stood in the zone.
        if (!bank || !bank->HasResource(ResourceType::Coin, CoinPrice())) {
            // A missing bank counts as too few coins: no charge, no counted use, no callback.
            ResetProgress();
            return;
        }
        bank->RemoveResource(ResourceType::Coin, CoinPrice());
        GamePrefs::SetInt(UseString, UseCount() + 1);
    }
    if (onCollected) onCollected();
}

}  // namespace heft
