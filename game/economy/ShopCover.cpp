/*
 * Hides the other screens while the shop is open and puts them back on closing. Cover makes them
 * transparent and deaf to raycasts through a CanvasGroup instead of deactivating them, and stores
 * the earlier values in hidden_ for Uncover.
 */
#include "game/economy/ShopCover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/Msg.h"
#include "game/economy/ShopMessages.h"

namespace heft {

void ShopCover::Reflect(TypeBuilder<ShopCover>& t) { t.Base<Behaviour>().Field("Keep", &ShopCover::Keep); }

void ShopCover::Start() {
    Msg::AddListener<Shop_BeforeOpenMsg>(this, &ShopCover::OnBeforeOpen);
    Msg::AddListener<Shop_CloseShopMsg>(this, &ShopCover::OnClose);
}

void ShopCover::OnBeforeOpen(Shop_BeforeOpenMsg&) { Cover(); }
void ShopCover::OnClose(Shop_CloseShopMsg&) { Uncover(); }

void ShopCover::Cover() {
    // Covering twice would store the zeros written the first time, and Uncover would then restore
    // those.
    if (covered()) return;
    Transform* node = (Keep ? Keep.Get() : gameObject())->transform();
    // Up to the root canvas: the siblings of each step on the way are the other screens.
    for (Transform* parent = node->parent(); parent; node = parent, parent = parent->parent()) {
        for (int i = 0; i < parent->childCount(); ++i) {
            GameObject* other = parent->GetChild(i)->gameObject();
            // Skips the branch being kept and siblings that are already inactive.
            if (other->transform() == node || !other->activeSelf()) continue;
            CanvasGroup* group = other->GetComponent<CanvasGroup>();
            if (!group) group = other->AddComponent<CanvasGroup>();
            // Saved before the change: a group at alpha 0.5 returns to 0.5, not to 1.
            hidden_.push_back({group, group->alpha, group->blocksRaycasts});
            group->alpha = 0.0f;
            group->blocksRaycasts = false;
        }
        Canvas* canvas = parent->gameObject()->GetComponent<Canvas>();
        // Nested canvases do not stop the climb; only the root canvas does, and objects beside it
        // are left alone.
        if (canvas && canvas->isRootCanvas()) break;
    }
}

void ShopCover::Uncover() {
    // Groups that no longer exist are passed over.
    for (const Hidden& h : hidden_)
        if (CanvasGroup* group = h.group.Get()) {
            group->alpha = h.alpha;
            group->blocksRaycasts = h.blocksRaycasts;
        }
    hidden_.clear();
}

}  // namespace heft
