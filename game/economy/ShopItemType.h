#pragma once
// The slot an item fills, the set it belongs to, and how it is previewed.
#include <cstdint>

namespace heft {

enum class ShopItemType : int32_t {
    Skin = 0,
    Trail = 1,
    AnimUp = 2,
    AnimDown = 3,
    AnimUpRightLeft = 4,
    AnimRightLeft = 5,
    AnimDownRightLeft = 6,
};
inline constexpr int kShopItemTypeCount = 7;

enum class ShopItemSetType : int32_t { Agent = 0, Ballerina = 1, Spider = 2, Ninja = 3, None = 4 };

enum class ShopItemPrefabType : int32_t { Skin = 0, Trail = 1, Animation = 2 };

}  // namespace heft
