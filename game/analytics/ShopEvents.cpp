/*
 * Reports shop offers and their outcome as design events. The three handlers differ in one word
 * and share Report, which builds the whole name and queues it through GAEvents.
 */
#include "game/analytics/ShopEvents.h"

#include <string>

#include "engine/reflect/TypeBuilder.h"
#include "game/analytics/GAEvents.h"
#include "game/core/Msg.h"
#include "game/economy/RewardMessages.h"
#include "game/economy/ShopItem.h"

namespace heft {

SessionStatic<bool> ShopEvents::isInitialized{false};

namespace {
// A null item is allowed and reported as "none": a declined offer from "Menu" without an item
// gives "Shop:Declined:Menu:none". The name is joined as a new string, unlike the events made from
// a list of parts.
void Report(const char* what, const std::string& from, const ShopItem* item) {
    GAEvents::AddDesignEvent(std::string("Shop:") + what + ":" + from + ":" + (item ? item->name() : std::string("none")));
}
}  // namespace

void ShopEvents::Reflect(TypeBuilder<ShopEvents>& t) { t.Base<Behaviour>(); }

void ShopEvents::Awake() {
    if (isInitialized) return;
    isInitialized = true;
    Msg::CustomStart.Add(this, &ShopEvents::OnBusStarted);
}

void ShopEvents::OnBusStarted() {
    Msg::AddListener<Reward_Shop_Displayed>(this, &ShopEvents::OnDisplayed);
    Msg::AddListener<Reward_Shop_Rewarded>(this, &ShopEvents::OnRewarded);
    Msg::AddListener<Reward_Shop_Declined>(this, &ShopEvents::OnDeclined);
}

void ShopEvents::OnDisplayed(Reward_Shop_Displayed& m) { Report("Displayed", m.from, m.item.Get()); }
void ShopEvents::OnRewarded(Reward_Shop_Rewarded& m) { Report("Rewarded", m.from, m.item.Get()); }
void ShopEvents::OnDeclined(Reward_Shop_Declined& m) { Report("Declined", m.from, m.item.Get()); }

}  // namespace heft
