/*
 * Defines the messages that report what happened to a reward. Reward_Msg carries a name and a
 * value as text; the others come from three templates, for coin amounts, shop items and reward
 * assets. A template supplies the fields, constructors and reflection, while each concrete struct
 * passes itself as Self and adds its own TypeName. That keeps displayed, rewarded and declined
 * apart as types although their contents are alike.
 */
#pragma once
// Announcements of rewards given, shown and refused, with the place they came from.
#include <string>

#include "engine/data/AssetRef.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/Message.h"
#include "game/economy/Reward.h"
#include "game/economy/ShopItem.h"

namespace heft {

// Constructing one logs "REWARDED: <name> <value>".
struct Reward_Msg final : Message {
    static constexpr std::string_view TypeName = "Reward_Msg";
    // Leaves both strings empty and logs nothing.
    Reward_Msg() : Message(TypeName) {}
    Reward_Msg(std::string n, std::string v);
    // Converts the number and delegates, so a value of 50 is stored as the text "50" and logged
    // once.
    Reward_Msg(std::string n, int v) : Reward_Msg(std::move(n), std::to_string(v)) {}
    std::string name;
    std::string value;
    static void Reflect(TypeBuilder<Reward_Msg>& t) {
        t.Base<Message>().Field("name", &Reward_Msg::name).Field("value", &Reward_Msg::value);
    }
};

// Self is the concrete message. Its TypeName can be used here although the derived struct declares
// it, because member bodies of a template are instantiated on use, when Self is complete.
template <class Self>
struct CoinRewardMsg : Message {
    CoinRewardMsg() : Message(Self::TypeName) {}
    CoinRewardMsg(int amount, std::string from) : Message(Self::TypeName), Amount(amount), From(std::move(from)) {}
    int Amount = 0;
    std::string From;
    static void Reflect(TypeBuilder<Self>& t) {
        // The word template is required since the type of t depends on Self; without it the <
        // would be read as less-than.
        t.template Base<Message>().Field("Amount", &Self::Amount).Field("From", &Self::From);
    }
};

// The using line inherits the constructor taking an amount and a source. The default constructor
// is not inherited that way but generated by the language.
struct Reward_Coin_Displayed final : CoinRewardMsg<Reward_Coin_Displayed> {
    static constexpr std::string_view TypeName = "Reward_Coin_Displayed";
    using CoinRewardMsg::CoinRewardMsg;
};
struct Reward_Coin_Rewarded final : CoinRewardMsg<Reward_Coin_Rewarded> {
    static constexpr std::string_view TypeName = "Reward_Coin_Rewarded";
    using CoinRewardMsg::CoinRewardMsg;
};
struct Reward_Coin_Declined final : CoinRewardMsg<Reward_Coin_Declined> {
    static constexpr std::string_view TypeName = "Reward_Coin_Declined";
    using CoinRewardMsg::CoinRewardMsg;
};

template <class Self>
struct ShopRewardMsg : Message {
    ShopRewardMsg() : Message(Self::TypeName) {}
    // The source comes first here, whereas CoinRewardMsg takes it last.
    ShopRewardMsg(std::string f, ShopItem* i) : Message(Self::TypeName), from(std::move(f)), item(i) {}
    std::string from;
    AssetRef<ShopItem> item;
    static void Reflect(TypeBuilder<Self>& t) {
        t.template Base<Message>().Field("from", &Self::from).Field("item", &Self::item);
    }
};

struct Reward_Shop_Displayed final : ShopRewardMsg<Reward_Shop_Displayed> {
    static constexpr std::string_view TypeName = "Reward_Shop_Displayed";
    using ShopRewardMsg::ShopRewardMsg;
};
struct Reward_Shop_Rewarded final : ShopRewardMsg<Reward_Shop_Rewarded> {
    static constexpr std::string_view TypeName = "Reward_Shop_Rewarded";
    using ShopRewardMsg::ShopRewardMsg;
};
struct Reward_Shop_Declined final : ShopRewardMsg<Reward_Shop_Declined> {
    static constexpr std::string_view TypeName = "Reward_Shop_Declined";
    using ShopRewardMsg::ShopRewardMsg;
};

template <class Self>
struct AnyRewardMsg : Message {
    AnyRewardMsg() : Message(Self::TypeName) {}
    // Explicit, so a plain Reward pointer does not turn into a message unasked.
    explicit AnyRewardMsg(Reward* r) : Message(Self::TypeName), reward(r) {}
    AssetRef<Reward> reward;
    static void Reflect(TypeBuilder<Self>& t) { t.template Base<Message>().Field("reward", &Self::reward); }
};

struct Reward_Rewarded final : AnyRewardMsg<Reward_Rewarded> {
    static constexpr std::string_view TypeName = "Reward_Rewarded";
    using AnyRewardMsg::AnyRewardMsg;
};
struct Reward_Viewed final : AnyRewardMsg<Reward_Viewed> {
    static constexpr std::string_view TypeName = "Reward_Viewed";
    using AnyRewardMsg::AnyRewardMsg;
};

}  // namespace heft
