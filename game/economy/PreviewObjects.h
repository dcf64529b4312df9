#pragma once
// What the preview kinds share: placing a template under the preview point, recolouring
// its materials on its own copies, and clearing the point.
#include <vector>

#include "game/economy/SkinRecolour.h"

namespace heft {

class GameObject;
class Prefab;
struct ShopCameraDisplayParam;

struct PreviewObjects {
    // A new instance of `prefab` under the preview point (at its origin); null without either.
    static GameObject* Place(const Prefab* prefab, ShopCameraDisplayParam& params);
    // Colours every material below `root` named by a recolour (asset name; an own copy made
    // by an earlier recolour counts as its material), on own copies,
    // in one pass (the copies are what the renderers hold afterwards). Returns how many.
    static int Recolour(GameObject* root, const std::vector<SkinRecolour>& recolours);
    static void Clear(ShopCameraDisplayParam& params);
};

}  // namespace heft
