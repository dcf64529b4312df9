#pragma once
// The items of one type or one set, in catalogue order.
#include <vector>

namespace heft {

class ShopItem;

struct ShopItemList {
    std::vector<ShopItem*> list;
    void Add(ShopItem* item) { list.push_back(item); }
};

}  // namespace heft
