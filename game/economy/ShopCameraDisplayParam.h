#pragma once
// Where a preview goes: the preview camera, the point preview objects are placed under,
// and any scene objects a preview kind uses.
#include <vector>

#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class GameObject;
class Transform;

struct ShopCameraDisplayParam {
    static void Reflect(TypeBuilder<ShopCameraDisplayParam>& t);
    Ref<Transform> Camera;
    Ref<Transform> PlayerPoint;
    std::vector<Ref<GameObject>> Objects;
};

}  // namespace heft
