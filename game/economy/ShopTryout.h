#pragma once
// After a lost level, a locked item may be lent for the next level; at the next level
// end the player may keep it. The loan ("ShopTryout_ForcingItem", "ShopTryout_ItemName")
// survives app restarts until the claim offer is answered.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"

namespace heft {

template <class T>
class TypeBuilder;
class ShopItem;
struct Game_GameEnded;

class ShopTryout final : public Behaviour {
public:
    static void Reflect(TypeBuilder<ShopTryout>& t);
    static SessionStatic<Ref<ShopTryout>> instance;
    static constexpr const char* kForcingKey = "ShopTryout_ForcingItem";
    static constexpr const char* kItemNameKey = "ShopTryout_ItemName";

    bool ShouldOpenTryoutMenu = false;
    bool ShouldOpenClaimMenu = false;
    bool ShouldOpenMenu() const { return ShouldOpenTryoutMenu || ShouldOpenClaimMenu; }

    ShopItem* GetTryOutItem();
    void ClaimedTryItem(ShopItem* item);
    void ClaimedGetItem(ShopItem* item);
    void RejectedTryItem(ShopItem* item);
    void RejectedClaimItem(ShopItem* item);
    void Clear();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnGameEnded(Game_GameEnded& m);
};

}  // namespace heft
