#pragma once
// One kind of shop preview: what the shop camera shows for an item, and how it tidies up
// before the next item is shown.
#include "engine/data/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace heft {

template <class T>
class TypeBuilder;
class ShopItem;
struct ShopCameraDisplayParam;

class ShopItemDisplay : public Asset {
public:
    static void Reflect(TypeBuilder<ShopItemDisplay>& t);
    Vector3 CameraPosition{};  // local position of the preview camera
    virtual void OnDisplayItem(ShopItem* item, ShopCameraDisplayParam& params) = 0;
    virtual void CleanUp(ShopItem* item, ShopCameraDisplayParam& params) = 0;
    // The colour that stands for the item in lists and offers; false when the kind has none.
    virtual bool SwatchColour(Color& out) const {
        (void)out;
        return false;
    }
};

}  // namespace heft
