#pragma once
// Lists the catalogue's items of some types into cells of the shop grid: one cell per
// item, in the catalogue's order sorted by ListingPriority, row by row from the top left
// of `Content`. Filled once, on its first frame.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/economy/ShopItemType.h"

namespace heft {

template <class T>
class TypeBuilder;
class RectTransform;
class ShopItemViewer;

class ShopItemGrid final : public Behaviour {
public:
    static void Reflect(TypeBuilder<ShopItemGrid>& t);

    std::vector<ShopItemType> Types;
    Ref<RectTransform> Content;  // the cells' parent; this object's own rectangle without one
    int Columns = 3;
    Vector2 CellSize{300, 330};
    Vector2 Spacing{30, 30};

    void Start() override;
    void Fill();
    std::vector<ShopItemViewer*> Cells() const;

private:
    std::vector<Ref<ShopItemViewer>> cells_;
    bool filled_ = false;
};

}  // namespace heft
