#pragma once
// Makes and removes the shop grid's cells from the cell template.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"
#include "engine/data/AssetRef.h"
#include "game/economy/ShopItemType.h"

namespace heft {

template <class T>
class TypeBuilder;
class Prefab;
class Transform;
class ShopItemViewer;

class ShopItemPool final : public Behaviour {
public:
    static void Reflect(TypeBuilder<ShopItemPool>& t);

    AssetRef<Prefab> ShopItemPrefab;

    // A new cell under `parent` at local scale 1; null without a pool or a viewer on the template.
    static ShopItemViewer* GetPrefab(ShopItemPrefabType prefabType, Transform* parent = nullptr);
    static void PoolItems(const std::vector<ShopItemViewer*>& cells);

    void Awake() override;
    void OnDestroy() override;

private:
    static SessionStatic<Ref<ShopItemPool>> instance;
};

}  // namespace heft
