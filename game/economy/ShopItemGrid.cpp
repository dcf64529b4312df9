/*
 * Lays out the catalogue's matching items as a grid of cells. Start calls Fill, which picks items
 * from ShopItemsHolder by type, sorts them, has ShopItemPool make a cell for each and hands the
 * item to the cell's ShopItemViewer. The holder must be registered before Fill can do anything.
 */
#include "game/economy/ShopItemGrid.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/ShopItemPool.h"
#include "game/economy/ShopItemViewer.h"
#include "game/economy/ShopItemsHolder.h"

namespace heft {

namespace {
// The five animation slots share one preview kind, so whatever is neither Skin nor Trail becomes
// Animation.
ShopItemPrefabType PrefabTypeOf(ShopItemType type) {
    if (type == ShopItemType::Skin) return ShopItemPrefabType::Skin;
    if (type == ShopItemType::Trail) return ShopItemPrefabType::Trail;
    return ShopItemPrefabType::Animation;
}
}  // namespace

void ShopItemGrid::Reflect(TypeBuilder<ShopItemGrid>& t) {
    t.Base<Behaviour>()
        .Field("Types", &ShopItemGrid::Types)
        .Field("Content", &ShopItemGrid::Content)
        .Field("Columns", &ShopItemGrid::Columns)
        .Field("CellSize", &ShopItemGrid::CellSize)
        .Field("Spacing", &ShopItemGrid::Spacing);
}

void ShopItemGrid::Start() { Fill(); }

void ShopItemGrid::Fill() {
    if (filled_) return;
    ShopItemsHolder* holder = ShopItemsHolder::instance.Get();
    if (!holder) {
        Debug::LogWarning("ShopItemGrid on '" + gameObject()->name() + "': no shop catalogue in the scene; the grid stays empty");
        return;
    }
    // Set only once a catalogue is found, so a call made without one can be repeated later. After
    // this point further calls return at once and cannot add duplicate cells.
    filled_ = true;
    std::vector<ShopItem*> items;
    for (auto& ref : holder->Items)
        if (ShopItem* item = ref.Get(); item && std::find(Types.begin(), Types.end(), item->myType) != Types.end())
            items.push_back(item);
    // Lower priorities come first. The sort must be stable, because items of equal priority, such
    // as the default 0, keep their catalogue order.
    std::stable_sort(items.begin(), items.end(),
                     [](const ShopItem* a, const ShopItem* b) { return a->ListingPriority < b->ListingPriority; });

    RectTransform* parent = Content ? Content.Get() : dynamic_cast<RectTransform*>(transform());
    // Columns divides the index below, so zero or a negative value is raised to 1.
    const int columns = std::max(1, Columns);
    for (size_t i = 0; i < items.size(); ++i) {
        ShopItemViewer* cell = ShopItemPool::GetPrefab(PrefabTypeOf(items[i]->myType), parent);
        if (!cell) return;  // the pool has said why
        cell->gameObject()->SetName("Cell_" + items[i]->name());
        // With 3 columns, index 4 lands in column 1, row 1. At the default sizes that is x = 1 *
        // (300 + 30) = 330 and y = -1 * (330 + 30) = -360; rows go down, hence the minus.
        const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        if (auto* rect = dynamic_cast<RectTransform*>(cell->transform()))
            rect->Set({0, 1}, {0, 1}, {0, 1},
                      {static_cast<float>(col) * (CellSize.x + Spacing.x), -static_cast<float>(row) * (CellSize.y + Spacing.y)},
                      CellSize);
        cell->SetItem(items[i]);
        cells_.push_back(cell);
    }
}

// Cells destroyed since the fill are skipped, so the result can be shorter than the list of items
// shown.
std::vector<ShopItemViewer*> ShopItemGrid::Cells() const {
    std::vector<ShopItemViewer*> out;
    for (const auto& c : cells_)
        if (c) out.push_back(c.Get());
    return out;
}

}  // namespace heft
