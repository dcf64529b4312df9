#pragma once
// The try and claim offer screen. Initialize() runs the offer step: it shows the due
// offer (or none) and, once the player has answered, announces Shop_Tryout_InitializeDone.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"
#include "engine/data/AssetRef.h"
#include "game/economy/ShopItem.h"

namespace heft {

class Image;
class Text;

class ShopTryOutUI final : public Behaviour {
public:
    static void Reflect(TypeBuilder<ShopTryOutUI>& t);
    static SessionStatic<Ref<ShopTryOutUI>> instance;

    Ref<GameObject> ViewGameObject;
    AssetRef<ShopItem> myShopItem;
    Ref<Text> Title;
    Ref<Text> RewardName;
    Ref<Image> RewardIcon;
    // The answer buttons of each offer kind; the shown offer's set is on, the other off.
    Ref<GameObject> TryButtons;
    Ref<GameObject> ClaimButtons;

    void Initialize();
    bool IsClaimOffer() const { return claimOffer_; }
    // An offer is on the screen, waiting for its answer.
    bool IsShowing() const { return waiting_ && !done; }
    void OnTryOutButton();
    void OnDeclinedTryoutButton();
    void OnClaimButton();
    void OnDeclinedClaimButton();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OpenMenu(bool claim);
    void CloseScreen();
    bool done = false;
    bool waiting_ = false;
    bool claimOffer_ = false;
};

}  // namespace heft
