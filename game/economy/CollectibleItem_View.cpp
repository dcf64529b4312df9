/*
 * Changes the widgets of an item's price label on request and keeps no price or progress of its
 * own. SetType chooses the icon, background and amount, and CollectibleItem drives the fill and
 * the price colour as the player comes and goes. A widget that is not set is skipped, so a label
 * may have just some of them.
 */
#include "game/economy/CollectibleItem_View.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace heft {

void CollectibleItem_View::Reflect(TypeBuilder<CollectibleItem_View>& t) {
    t.Base<Behaviour>()
        .Field("canvas", &CollectibleItem_View::canvas)
        .Field("fill", &CollectibleItem_View::fill)
        .Field("MainBg", &CollectibleItem_View::MainBg)
        .Field("Rv", &CollectibleItem_View::Rv)
        .Field("Free", &CollectibleItem_View::Free)
        .Field("Coins", &CollectibleItem_View::Coins)
        .Field("CoinAmount", &CollectibleItem_View::CoinAmount)
        .Field("freeColor", &CollectibleItem_View::freeColor)
        .Field("CoinColor", &CollectibleItem_View::CoinColor)
        .Field("RvColor", &CollectibleItem_View::RvColor)
        .Field("deactivate", &CollectibleItem_View::deactivate);
}

// World-space canvases take the main camera's pointer events already: nothing to hand over.
void CollectibleItem_View::Start() {
    // Switches off the whole object this component sits on, not just its canvas.
    if (deactivate) gameObject()->SetActive(false);
}

void CollectibleItem_View::SetType(bool rv, bool free, bool coins, int coinAmount) {
    if (GameObject* o = Rv.Get()) o->SetActive(rv);
    if (GameObject* o = Free.Get()) o->SetActive(free);
    if (GameObject* o = Coins.Get()) o->SetActive(coins);
    if (Image* bg = MainBg.Get()) {
        // These are separate tests, so the last true flag wins: rv and coins together end in
        // CoinColor. With no flag set the background keeps its colour.
        if (rv) bg->SetColor(RvColor);
        if (free) bg->SetColor(freeColor);
        if (coins) bg->SetColor(CoinColor);
    }
    // Written even when coins is false, so the text follows the latest call.
    if (Text* t = CoinAmount.Get()) t->SetText(std::to_string(coinAmount));
}

// The value is passed on as it comes and can end slightly above 1: a timer at 1.02 of 1 second
// gives 1.02.
void CollectibleItem_View::SetFill(float f) {
    if (Image* i = fill.Get()) i->SetFillAmount(f);
}

// The red stays until TurnWhite is called; leaving the zone resets the fill but not this colour.
void CollectibleItem_View::TurnRed() {
    if (Text* t = CoinAmount.Get()) t->SetColor({1, 0, 0, 1});
}

void CollectibleItem_View::TurnWhite() {
    if (Text* t = CoinAmount.Get()) t->SetColor({1, 1, 1, 1});
}

}  // namespace heft
