/*
 * Messages for the try-out offers, built on the shop's signal and item templates. ShopTryOutUI
 * queues the opened and finished signals, ShopTryout the four answers, which carry the item.
 */
#pragma once
// The try-out's offers and answers.
#include "game/economy/ShopMessages.h"

namespace heft {

// Queued only once an item has been found, just before the screen is filled and shown.
struct Shop_Tryout_TryOpened final : ShopSignalMsg<Shop_Tryout_TryOpened> {
    static constexpr std::string_view TypeName = "Shop_Tryout_TryOpened";
};
struct Shop_Tryout_ClaimOpened final : ShopSignalMsg<Shop_Tryout_ClaimOpened> {
    static constexpr std::string_view TypeName = "Shop_Tryout_ClaimOpened";
};
// The offer step has finished, with or without an offer.
struct Shop_Tryout_InitializeDone final : ShopSignalMsg<Shop_Tryout_InitializeDone> {
    static constexpr std::string_view TypeName = "Shop_Tryout_InitializeDone";
};
// Queued after the loan is stored and the item forced, so listeners find both in place.
struct Shop_Tryout_TryClaimed final : ShopItemMsg<Shop_Tryout_TryClaimed> {
    static constexpr std::string_view TypeName = "Shop_Tryout_TryClaimed";
    using ShopItemMsg::ShopItemMsg;
};
struct Shop_Tryout_TryDeclined final : ShopItemMsg<Shop_Tryout_TryDeclined> {
    static constexpr std::string_view TypeName = "Shop_Tryout_TryDeclined";
    using ShopItemMsg::ShopItemMsg;
};
// Queued after the loan has been cleared and TryOutClaim has run on the item.
struct Shop_Tryout_ClaimClaimed final : ShopItemMsg<Shop_Tryout_ClaimClaimed> {
    static constexpr std::string_view TypeName = "Shop_Tryout_ClaimClaimed";
    using ShopItemMsg::ShopItemMsg;
};
// The name keeps the spelling listeners know.
struct Shop_Tryout_ClaimDeclained final : ShopItemMsg<Shop_Tryout_ClaimDeclained> {
    // Listeners that match by text depend on this exact string, so it must not be respelled.
    static constexpr std::string_view TypeName = "Shop_Tryout_ClaimDeclained";
    using ShopItemMsg::ShopItemMsg;
};

}  // namespace heft
