/*
 * Decides at the end of a level which offer is due, and carries out the player's answer. The
 * stored forcing flag drives the cycle: accepting a try sets it and forces the item, the next
 * level end sees it and makes a claim offer due, and either answer to that offer clears it.
 * ShopTryOutUI reads the two ShouldOpen flags, fetches the item through GetTryOutItem and calls
 * back with the answer.
 */
#include "game/economy/ShopTryout.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameMessages.h"
#include "game/core/GamePrefs.h"
#include "game/core/Msg.h"
#include "game/economy/ShopItemsHolder.h"
#include "game/economy/ShopSettings.h"
#include "game/economy/ShopTryoutMessages.h"

namespace heft {

SessionStatic<Ref<ShopTryout>> ShopTryout::instance;

void ShopTryout::Reflect(TypeBuilder<ShopTryout>& t) { t.Base<Behaviour>(); }

void ShopTryout::Awake() { instance = this; }

void ShopTryout::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

// Settings are read once, here. If they are missing or the try-out is off, no level end is heard
// and no offer falls due.
void ShopTryout::Start() {
    const ShopSettings* settings = ShopSettings::instance.Get();
    if (settings && settings->ShopTryoutEnabled) Msg::AddListener<Game_GameEnded>(this, &ShopTryout::OnGameEnded);
}

void ShopTryout::OnGameEnded(Game_GameEnded& m) {
    // A running loan comes first and leads to the claim offer whether the level was won or lost.
    if (GamePrefs::GetBool(kForcingKey)) {
        ShouldOpenTryoutMenu = false;
        ShouldOpenClaimMenu = true;
        return;
    }
    // Only a check, but it counts as picked: the item offered later is another one.
    ShopItemsHolder* holder = ShopItemsHolder::instance.Get();
    if (!m.success && holder && holder->GetRandomLockedItem(false)) ShouldOpenTryoutMenu = true;
}

// Serves both offers: the lent item by its stored name during a loan, otherwise a fresh random
// pick. Null means there is nothing to offer.
ShopItem* ShopTryout::GetTryOutItem() {
    ShopItemsHolder* holder = ShopItemsHolder::instance.Get();
    if (!holder) return nullptr;
    if (GamePrefs::GetBool(kForcingKey)) {
        if (ShopItem* lent = holder->GetItemByName(GamePrefs::GetString(kItemNameKey))) return lent;
        // The lent item is gone from the catalogue: the loan ends without an offer (a fresh
        // pick here would be claimed without ever having been tried).
        Clear();
        return nullptr;
    }
    // Stricter than the check in OnGameEnded, which passes false, so this can be null although an
    // offer was due; OpenMenu then ends the step.
    return holder->GetRandomLockedItem(true);
}

void ShopTryout::ClaimedTryItem(ShopItem* item) {
    if (!item) return;
    // Flag and name are stored together, since GetTryOutItem needs the name to find the item again
    // after a restart.
    GamePrefs::SetBool(kForcingKey, true);
    GamePrefs::SetString(kItemNameKey, item->name());
    if (ShopItemsHolder* holder = ShopItemsHolder::instance.Get()) holder->AddForceItem(item);
    Msg::Queue<Shop_Tryout_TryClaimed>(item);
    item->OnRewarded("ShopTryout_Try");
}

// No loan exists yet, so there is nothing stored to undo.
void ShopTryout::RejectedTryItem(ShopItem* item) {
    if (!item) return;
    Msg::Queue<Shop_Tryout_TryDeclined>(item);
    item->OnDeclined("ShopTryout_Try");
}

void ShopTryout::ClaimedGetItem(ShopItem* item) {
    if (!item) return;
    // The forced item and the stored loan are removed before the item is claimed, so the next
    // level end does not offer it again.
    if (ShopItemsHolder* holder = ShopItemsHolder::instance.Get()) holder->RemoveForceItem(item);
    Clear();
    item->TryOutClaim();
    Msg::Queue<Shop_Tryout_ClaimClaimed>(item);
    item->OnRewarded("ShopTryout_Claim");
}

void ShopTryout::RejectedClaimItem(ShopItem* item) {
    if (!item) return;
    // The name may stay behind: it is read only while the flag is set, and the next accepted try
    // overwrites it.
    GamePrefs::SetBool(kForcingKey, false);
    if (ShopItemsHolder* holder = ShopItemsHolder::instance.Get()) holder->RemoveForceItem(item);
    Msg::Queue<Shop_Tryout_ClaimDeclained>(item);
    item->OnDeclined("ShopTryout_Claim");
}

void ShopTryout::Clear() {
    GamePrefs::SetBool(kForcingKey, false);
    GamePrefs::SetString(kItemNameKey, "");
}

}  // namespace heft
