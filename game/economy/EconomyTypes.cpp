/*
 * Gives the type registry the economy's types: resources, track pickups, the revive and finish
 * offers, pets, rewards and the shop, together with their messages. RegisterEconomyTypes adds them
 * in one pass, classes and messages through Add and enums through AddEnum with a table of names
 * and numbers. Each type goes in under a string equal to its C++ name. Fields and base classes are
 * described in a type's own Reflect, as CoinReward does, so a new field needs no change here, but
 * a new type does.
 */
#include "game/economy/EconomyTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/economy/PetSystem_Pet.h"
#include "game/economy/PetSystem_Pet_Animator.h"
#include "game/economy/PetSystem_Pet_Movement.h"
#include "game/economy/PetSystem_Pet_Scaler.h"
#include "game/economy/PetSystem_Player.h"
#include "game/economy/AnimationShopItemDisplay.h"
#include "game/economy/CoinReward.h"
#include "game/economy/FakeCoinReward.h"
#include "game/economy/FirstAvailableRewardHolder.h"
#include "game/economy/FixedCoinReward.h"
#include "game/economy/MultipleRewardsHolder.h"
#include "game/economy/OrderedListRewardsHolder.h"
#include "game/economy/OrderedRewardsHolder.h"
#include "game/economy/RandomCoinReward.h"
#include "game/economy/RewardMessages.h"
#include "game/economy/PlayerShopLooks.h"
#include "game/economy/ShopBuyOffer.h"
#include "game/economy/ShopCamera.h"
#include "game/economy/ShopCover.h"
#include "game/economy/ShopItemGrid.h"
#include "game/economy/ShopItemLabel.h"
#include "game/economy/ShopItemPool.h"
#include "game/economy/ShopItemViewer.h"
#include "game/economy/ShopItemsHolder.h"
#include "game/economy/ShopManager.h"
#include "game/economy/ShopMessages.h"
#include "game/economy/ShopSettings.h"
#include "game/economy/ShopTryOutUI.h"
#include "game/economy/ShopTryout.h"
#include "game/economy/ShopTryoutMessages.h"
#include "game/economy/SingleRewardHolder.h"
#include "game/economy/SkinShopItemDisplay.h"
#include "game/economy/TrailShopItemDisplay.h"
#include "game/economy/CollectibleItem.h"
#include "game/economy/CollectibleItem_View.h"
#include "game/economy/Coin_Multiplier_WithTimer.h"
#include "game/economy/ReviveCountdown.h"
#include "game/economy/ReviveManager.h"
#include "game/economy/SpeedUpgrade.h"
#include "game/economy/Upgrades_Speed_Msg.h"
#include "game/economy/ResourceManager.h"
#include "game/economy/ResourceManager_Coin.h"
#include "game/economy/ResourceMessages.h"
#include "game/economy/M_AddResourceOnStop.h"
#include "game/economy/ResourceUI.h"

namespace heft {

void RegisterEconomyTypes(TypeRegistry& r) {
    // Enum names and numbers are written out by hand, and nothing here compares them with the C++
    // enum, so a change to ResourceType has to be repeated in this table.
    r.AddEnum<ResourceType>("ResourceType", {{"Coin", 0}, {"Gem", 1}});
    r.Add<Resource>("Resource");
    // Abstract, since Initialize and TimerComplete are pure virtual: no object of exactly this
    // class can exist, but its variants share the fields it reflects.
    r.Add<CollectibleItem>("CollectibleItem");
    r.Add<CollectibleItem_View>("CollectibleItem_View");
    r.Add<SpeedUpgrade>("SpeedUpgrade");
    r.Add<Upgrades_Speed_Msg>("Upgrades_Speed_Msg");
    r.Add<ReviveManager>("ReviveManager");
    r.Add<ReviveCountdown>("ReviveCountdown");
    r.Add<Coin_Multiplier_WithTimer>("Coin_Multiplier_WithTimer");
    // Coin_Multiplier_WithTimer listens to this message to total what was added during the level.
    r.Add<Resource_ResourceAddedMsg>("Resource_ResourceAddedMsg");
    r.Add<Resource_ResourceChangedMsg>("Resource_ResourceChangedMsg");
    r.Add<Resource_ResourceUsedMsg>("Resource_ResourceUsedMsg");
    r.Add<Resource_RefundMsg>("Resource_RefundMsg");
    r.Add<ResourceManager>("ResourceManager");
    r.Add<ResourceUI>("ResourceUI");
    r.Add<ResourceManager_Coin>("ResourceManager_Coin");
    // Pays through ResourceManager::instance, so a scene that uses it also needs a
    // ResourceManager; without one its Stop fails and pays nothing.
    r.Add<M_AddResourceOnStop>("M_AddResourceOnStop");
    r.Add<PetSystem_Player>("PetSystem_Player");
    r.Add<PetSystem_Pet>("PetSystem_Pet");
    r.Add<PetSystem_Pet_Animator>("PetSystem_Pet_Animator");
    r.Add<PetSystem_Pet_Movement>("PetSystem_Pet_Movement");
    r.Add<PetSystem_Pet_Scaler>("PetSystem_Pet_Scaler");
    // None at 0 is the single entry, and CoinReward's Give3DReward ignores the argument.
    r.AddEnum<RewardAnimation>("RewardAnimation", {{"None", 0}});
    r.Add<Reward>("Reward");
    // Abstract like CollectibleItem, because GetAmount is left to subclasses. FixedCoinReward and
    // FakeCoinReward name it as their Base and add just the field that holds their amount.
    r.Add<CoinReward>("CoinReward");
    r.Add<FixedCoinReward>("FixedCoinReward");
    r.Add<RandomCoinReward>("RandomCoinReward");
    r.Add<FakeCoinReward>("FakeCoinReward");
    r.Add<RewardList>("RewardList");
    // The base that FirstAvailableRewardHolder and MultipleRewardsHolder name in their Reflect.
    // The latter holds other holders, so reward lists can be nested.
    r.Add<RewardsHolder>("RewardsHolder");
    r.Add<SingleRewardHolder>("SingleRewardHolder");
    r.Add<OrderedRewardsHolder>("OrderedRewardsHolder");
    r.Add<OrderedListRewardsHolder>("OrderedListRewardsHolder");
    r.Add<FirstAvailableRewardHolder>("FirstAvailableRewardHolder");
    r.Add<MultipleRewardsHolder>("MultipleRewardsHolder");
    // CoinReward queues this one with the kind "Coin" and the amount when it is given. The three
    // Reward_Coin messages below carry the amount and the text its caller passed as `from`.
    r.Add<Reward_Msg>("Reward_Msg");
    r.Add<Reward_Coin_Displayed>("Reward_Coin_Displayed");
    r.Add<Reward_Coin_Rewarded>("Reward_Coin_Rewarded");
    r.Add<Reward_Coin_Declined>("Reward_Coin_Declined");
    r.Add<Reward_Shop_Displayed>("Reward_Shop_Displayed");
    r.Add<Reward_Shop_Rewarded>("Reward_Shop_Rewarded");
    r.Add<Reward_Shop_Declined>("Reward_Shop_Declined");
    r.Add<Reward_Rewarded>("Reward_Rewarded");
    r.Add<Reward_Viewed>("Reward_Viewed");
    // Five animation kinds take the numbers 2 to 6 here, while ShopItemPrefabType below has one
    // Animation at 2. The two are not interchangeable: 3 is AnimDown here and has no entry there.
    r.AddEnum<ShopItemType>("ShopItemType", {{"Skin", 0}, {"Trail", 1}, {"AnimUp", 2}, {"AnimDown", 3},
                                             {"AnimUpRightLeft", 4}, {"AnimRightLeft", 5}, {"AnimDownRightLeft", 6}});
    // None is last, at 4, so a value of zero means Agent. This differs from RewardAnimation, where
    // None is 0.
    r.AddEnum<ShopItemSetType>("ShopItemSetType",
                               {{"Agent", 0}, {"Ballerina", 1}, {"Spider", 2}, {"Ninja", 3}, {"None", 4}});
    r.AddEnum<ShopItemPrefabType>("ShopItemPrefabType", {{"Skin", 0}, {"Trail", 1}, {"Animation", 2}});
    r.Add<ShopItem>("ShopItem");
    r.Add<ShopItemsHolder>("ShopItemsHolder");
    r.Add<ShopSettings>("ShopSettings");
    r.Add<ShopItemDisplay>("ShopItemDisplay");
    // Passed by reference to both OnDisplayItem and CleanUp of a shop item display, which is how
    // AnimationShopItemDisplay gets its preview placed and later cleared.
    r.Add<ShopCameraDisplayParam>("ShopCameraDisplayParam");
    r.Add<SkinRecolour>("SkinRecolour");
    r.Add<SkinShopItemDisplay>("SkinShopItemDisplay");
    r.Add<TrailShopItemDisplay>("TrailShopItemDisplay");
    r.Add<AnimationShopItemDisplay>("AnimationShopItemDisplay");
    r.Add<ShopCamera>("ShopCamera");
    r.Add<ShopManager>("ShopManager");
    r.Add<ShopItemViewer>("ShopItemViewer");
    r.Add<ShopItemPool>("ShopItemPool");
    r.Add<ShopItemGrid>("ShopItemGrid");
    r.Add<ShopBuyOffer>("ShopBuyOffer");
    r.Add<ShopCover>("ShopCover");
    r.Add<ShopItemLabel>("ShopItemLabel");
    r.Add<PlayerShopLooks>("PlayerShopLooks");
    r.Add<ShopTryout>("ShopTryout");
    r.Add<ShopTryOutUI>("ShopTryOutUI");
    r.Add<Shop_Tryout_TryOpened>("Shop_Tryout_TryOpened");
    r.Add<Shop_Tryout_ClaimOpened>("Shop_Tryout_ClaimOpened");
    r.Add<Shop_Tryout_InitializeDone>("Shop_Tryout_InitializeDone");
    r.Add<Shop_Tryout_TryClaimed>("Shop_Tryout_TryClaimed");
    r.Add<Shop_Tryout_TryDeclined>("Shop_Tryout_TryDeclined");
    r.Add<Shop_Tryout_ClaimClaimed>("Shop_Tryout_ClaimClaimed");
    // The string repeats the type's spelling letter for letter, so text that names this type has
    // to use the same letters.
    r.Add<Shop_Tryout_ClaimDeclained>("Shop_Tryout_ClaimDeclained");
    // Opening and closing each have a Before message and a plain one. They are separate types, and
    // listeners subscribe by type, so a listener chooses which of the two it gets.
    r.Add<Shop_BeforeOpenMsg>("Shop_BeforeOpenMsg");
    r.Add<Shop_OpenShopMsg>("Shop_OpenShopMsg");
    r.Add<Shop_BeforeCloseMsg>("Shop_BeforeCloseMsg");
    r.Add<Shop_CloseShopMsg>("Shop_CloseShopMsg");
    r.Add<Shop_ViewItems>("Shop_ViewItems");
    r.Add<Shop_ViewShopItem>("Shop_ViewShopItem");
    r.Add<Shop_NewItemEquipped>("Shop_NewItemEquipped");
    r.Add<Shop_BuyItemView>("Shop_BuyItemView");
    r.Add<Shop_NewItemBoughtMsg>("Shop_NewItemBoughtMsg");
    r.Add<Shop_RefundedMsg>("Shop_RefundedMsg");
    r.Add<Shop_RVCollected>("Shop_RVCollected");
}

}  // namespace heft
