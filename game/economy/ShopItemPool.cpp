/*
 * Creates shop cells from a single template and destroys them again; nothing is kept for reuse.
 * The static functions work through the instance that Awake registers, so GetPrefab yields null
 * until a pool is awake.
 */
#include "game/economy/ShopItemPool.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/economy/ShopItemViewer.h"

namespace heft {

SessionStatic<Ref<ShopItemPool>> ShopItemPool::instance;

void ShopItemPool::Reflect(TypeBuilder<ShopItemPool>& t) {
    t.Base<Behaviour>().Field("ShopItemPrefab", &ShopItemPool::ShopItemPrefab);
}

void ShopItemPool::Awake() { instance = this; }

void ShopItemPool::OnDestroy() {
    // Clears the registration only if it is still this pool's own, so a pool destroyed late does
    // not unregister its successor.
    if (instance.Get() == this) instance = nullptr;
}

// The kind is ignored: every cell comes from the same template. Callers must handle null.
ShopItemViewer* ShopItemPool::GetPrefab(ShopItemPrefabType, Transform* parent) {
    ShopItemPool* pool = instance.Get();
    if (!pool || !pool->ShopItemPrefab) {
        Debug::LogError("ShopItemPool: no cell template to make a shop cell from");
        return nullptr;
    }
    GameObject* cell = Instantiate(pool->ShopItemPrefab.Get(), parent);
    cell->transform()->SetLocalScale({1, 1, 1});
    auto* viewer = cell->GetComponent<ShopItemViewer>();
    if (!viewer) Debug::LogError("ShopItemPool: the cell template has no ShopItemViewer");
    return viewer;
}

void ShopItemPool::PoolItems(const std::vector<ShopItemViewer*>& cells) {
    for (ShopItemViewer* cell : cells)
        if (cell) Object::Destroy(cell->gameObject());
}

}  // namespace heft
