/*
 * Runs the offer step at the screen's end: Initialize reads the flags that ShopTryout set and
 * opens a try offer, a claim offer or nothing. A button passes the answer to ShopTryout and closes
 * the screen, which sets done; the next Update that sees it announces the end of the step.
 * waiting_ and done together tell whether an offer is open, and claimOffer_ tells which pair of
 * buttons may answer.
 */
#include "game/economy/ShopTryOutUI.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/Msg.h"
#include "game/economy/ShopItemDisplay.h"
#include "game/economy/ShopTryout.h"
#include "game/economy/ShopTryoutMessages.h"

namespace heft {

SessionStatic<Ref<ShopTryOutUI>> ShopTryOutUI::instance;

void ShopTryOutUI::Reflect(TypeBuilder<ShopTryOutUI>& t) {
    t.Base<Behaviour>()
        .Field("ViewGameObject", &ShopTryOutUI::ViewGameObject)
        .Field("Title", &ShopTryOutUI::Title)
        .Field("RewardName", &ShopTryOutUI::RewardName)
        .Field("RewardIcon", &ShopTryOutUI::RewardIcon)
        .Field("TryButtons", &ShopTryOutUI::TryButtons)
        .Field("ClaimButtons", &ShopTryOutUI::ClaimButtons)
        .Method("OnTryOutButton", &ShopTryOutUI::OnTryOutButton)
        .Method("OnDeclinedTryoutButton", &ShopTryOutUI::OnDeclinedTryoutButton)
        .Method("OnClaimButton", &ShopTryOutUI::OnClaimButton)
        .Method("OnDeclinedClaimButton", &ShopTryOutUI::OnDeclinedClaimButton);
}

void ShopTryOutUI::Awake() { instance = this; }

void ShopTryOutUI::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

// Can be run again for a later step, as both flags are reset first. With no ShopTryout or no offer
// due, done is set at once and Update still announces the end.
void ShopTryOutUI::Initialize() {
    done = false;
    waiting_ = true;
    ShopTryout* tryout = ShopTryout::instance.Get();
    if (tryout && tryout->ShouldOpenTryoutMenu) OpenMenu(false);
    else if (tryout && tryout->ShouldOpenClaimMenu) OpenMenu(true);
    else done = true;
}

// The offer step waits for the answer; it finishes on the frame after it.
void ShopTryOutUI::Update() {
    if (!waiting_ || !done) return;
    // Cleared before the message is queued, so each Initialize is announced once.
    waiting_ = false;
    Msg::Queue<Shop_Tryout_InitializeDone>();
}

// Needs a live ShopTryout, which Initialize checks before calling.
void ShopTryOutUI::OpenMenu(bool claim) {
    ShopTryout* tryout = ShopTryout::instance.Get();
    claimOffer_ = claim;
    myShopItem = tryout->GetTryOutItem();
    ShopItem* item = myShopItem.Get();
    // The lent item has left the catalogue or no locked item could be picked. The view is not
    // shown, and done lets the step finish instead of waiting for an answer that cannot come.
    if (!item) {
        tryout->Clear();
        done = true;
        return;
    }
    if (claim) Msg::Queue<Shop_Tryout_ClaimOpened>();
    else Msg::Queue<Shop_Tryout_TryOpened>();
    if (Title) Title->SetText((claim ? " CLAIM " : "TRY ") + item->GetTitleText());
    if (RewardName) RewardName->SetText(item->DisplayName);
    if (RewardIcon && item->icon) RewardIcon->SetSprite(item->icon.Get());
    // An item without an icon tints the image with its swatch instead; if SwatchColour reports
    // false the image keeps its colour.
    Color swatch;
    if (RewardIcon && !item->icon && item->ShopItemDisplay && item->ShopItemDisplay->SwatchColour(swatch)) RewardIcon->SetColor(swatch);
    if (TryButtons) TryButtons->SetActive(!claim);
    if (ClaimButtons) ClaimButtons->SetActive(claim);
    if (ViewGameObject) ViewGameObject->SetActive(true);
    item->OnDisplayed("ShopTryout");
}

void ShopTryOutUI::CloseScreen() {
    // Setting done makes IsShowing false right away, so further presses are ignored even before
    // Update announces the end.
    done = true;
    if (ViewGameObject) ViewGameObject->SetActive(false);
}

void ShopTryOutUI::OnTryOutButton() {
    if (!IsShowing() || claimOffer_) return;  // a second press, or a button of the other offer
    // The answer is passed on while the offer is still open. Without a ShopTryout the screen
    // closes all the same, so the step cannot hang.
    if (ShopTryout* tryout = ShopTryout::instance.Get()) tryout->ClaimedTryItem(myShopItem.Get());
    CloseScreen();
}

void ShopTryOutUI::OnDeclinedTryoutButton() {
    if (!IsShowing() || claimOffer_) return;  // a second press, or a button of the other offer
    if (ShopTryout* tryout = ShopTryout::instance.Get()) tryout->RejectedTryItem(myShopItem.Get());
    CloseScreen();
}

void ShopTryOutUI::OnClaimButton() {
    if (!IsShowing() || !claimOffer_) return;  // a second press, or a button of the other offer
    // Ends the loan and claims the item, whereas OnTryOutButton starts a loan.
    if (ShopTryout* tryout = ShopTryout::instance.Get()) tryout->ClaimedGetItem(myShopItem.Get());
    CloseScreen();
}

void ShopTryOutUI::OnDeclinedClaimButton() {
    if (!IsShowing() || !claimOffer_) return;  // a second press, or a button of the other offer
    if (ShopTryout* tryout = ShopTryout::instance.Get()) tryout->RejectedClaimItem(myShopItem.Get());
    CloseScreen();
}

}  // namespace heft
