/*
 * Checks the coin offer that follows a finish: its amount, its delayed opening, the bar that runs
 * out and the ways to leave it. The amount is tested alone, without a world. The other tests queue
 * a finish on the bus, step past the delay and call the button handlers, then read the balance,
 * the checkpoints and the recorded end requests.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/RvVideo.h"
#include "game/economy/Coin_Multiplier_WithTimer.h"
#include "game/economy/ResourceMessages.h"
#include "game/player/PlayerMessages.h"
#include "tests/game/economy/RunOffersFixture.h"

namespace heft::test {
namespace {

TEST(CoinMultiplierOffer, CollectedTimesTheFactorLessOneAtLeastTen) {
    struct Case {
        int collected, factor, offer;
    };
    // The amount is collected x (factor - 1), raised to 10 where it is smaller: 25 x 2 = 50 for
    // factor 3, but 4 x 1 = 4 becomes 10, and so does the -25 of factor 0. INT_MAX x 4 does not
    // fit an int, so the result must stop at INT_MAX instead of wrapping.
    for (const Case& c : {Case{0, 2, 10}, Case{4, 2, 10}, Case{10, 2, 10}, Case{25, 2, 25}, Case{25, 3, 50},
                          Case{25, 1, 10}, Case{25, 0, 10}, Case{INT_MAX, 5, INT_MAX}}) {
        SCOPED_TRACE(std::to_string(c.collected) + " x" + std::to_string(c.factor));
        EXPECT_EQ(Coin_Multiplier_WithTimer::OfferFor(c.collected, c.factor), c.offer);
    }
}

// The finish offer with its bar, panels and texts; no plus system, so a payout is added at once.
class CoinMultiplierTest : public RunOffersWorld {
protected:
    void MakeOffer() {
        GameObject* g = Make("Multiplier");
        offer = g->AddComponent<Coin_Multiplier_WithTimer>();
        // Half the bar is used up each second, so a full bar lasts two seconds.
        offer->Speed = 0.5f;
        offer->ViewObject = Make("View", g->transform());
        offer->ViewObject->SetActive(false);
        offer->MultiplierPanel = Make("MultiplierPanel", g->transform());
        offer->ContinuePanel = Make("ContinuePanel", g->transform());
        offer->ContinuePanel->SetActive(false);
        offer->fillSlider = Make("Bar", g->transform())->AddComponent<Slider>();
        offer->CoinText = Make("CoinText", g->transform())->AddComponent<Text>();
        offer->MultiplyByText = Make("By", g->transform())->AddComponent<Text>();
        offer->rvVideo = Make("Offer", g->transform())->AddComponent<RvVideo>();
        Step();
    }
    void Finish() {
        Msg::Queue<Player_Msg_FinishLine>();
        Step();
    }
    Coin_Multiplier_WithTimer* offer = nullptr;
};

TEST_F(CoinMultiplierTest, TheOfferOpensAfterTheFinishAndTheBarRunsOutToTheContinuePanel) {
    MakeOffer();
    bank->AddResource(ResourceType::Coin, 7);
    bank->AddResource(ResourceType::Coin, 8);
    Step();
    Finish();
    Finish();  // a second report of the same finish
    StepSeconds(0.7f);
    EXPECT_FALSE(offer->ViewObject->activeSelf());
    StepSeconds(0.15f);
    ASSERT_TRUE(offer->ViewObject->activeSelf());
    EXPECT_EQ(offer->MultiplyByText->text(), "2x");
    // 7 + 8 = 15 coins at 2x offer 15 x 1 = 15, which is above the minimum of 10.
    EXPECT_EQ(offer->CoinText->text(), "15");
    EXPECT_TRUE(offer->activated());
    EXPECT_EQ(Checkpoints(), std::vector<std::string>{"Coin_Menu_Start"});
    StepSeconds(1.8f);  // 1 - 0.5 x 1.8 = 0.1: still running
    EXPECT_TRUE(offer->activated());
    StepSeconds(0.2f);
    EXPECT_FALSE(offer->activated());
    EXPECT_FALSE(offer->MultiplierPanel->activeSelf());
    EXPECT_TRUE(offer->ContinuePanel->activeSelf());
    EXPECT_TRUE(requests->ends.empty());  // the continue button ends the level
    // The second press must add neither another end nor another checkpoint. Letting the bar run
    // out pays nothing, so the balance stays at 15.
    offer->OnContinueButtonPressed();
    offer->OnContinueButtonPressed();
    Step();
    EXPECT_EQ(requests->ends, std::vector<std::string>{"win:"});
    EXPECT_EQ(Checkpoints(), (std::vector<std::string>{"Coin_Menu_Start", "Coin_Menu_End", "Coin_Menu_Cont"}));
    EXPECT_EQ(Coins(), 15);
}

TEST_F(CoinMultiplierTest, AWatchedVideoPaysTheOfferOnceEvenInALevelWithoutCoins) {
    MakeOffer();
    Finish();
    StepSeconds(0.9f);
    ASSERT_TRUE(offer->activated());
    EXPECT_EQ(offer->CoinText->text(), "10");
    offer->rvVideo->OnRVButtonClicked();
    Step();
    EXPECT_EQ(Coins(), 10);
    EXPECT_FALSE(offer->activated());
    EXPECT_TRUE(offer->ContinuePanel->activeSelf());
    // The offer is already closed, so a further payout must not add another 10.
    offer->PayOut();
    EXPECT_EQ(Coins(), 10);
}

TEST_F(CoinMultiplierTest, AnUnwatchedVideoLeavesTheOfferAndNoThanksEndsTheLevel) {
    ads->watch = false;
    MakeOffer();
    Finish();
    StepSeconds(0.9f);
    offer->rvVideo->OnRVButtonClicked();
    Step();
    EXPECT_TRUE(offer->activated());
    EXPECT_EQ(Coins(), 0);
    // An unwatched video leaves the offer open, so this button is still there to end the level.
    offer->rvVideo->OnLoseItButtonClicked();
    Step();
    EXPECT_EQ(requests->ends, std::vector<std::string>{"win:"});
}

TEST_F(CoinMultiplierTest, SwitchedOffTheLevelEndsAsWonAfterTheDelay) {
    // The remote value is set before the offer exists. The level must then end within the same 0.7
    // to 0.85 s in which the offer would have opened.
    remote.values["Coin_Multiplier_WithTimer"] = "false";
    MakeOffer();
    Finish();
    StepSeconds(0.7f);
    EXPECT_TRUE(requests->ends.empty());
    StepSeconds(0.15f);
    EXPECT_EQ(requests->ends, std::vector<std::string>{"win:"});
    EXPECT_FALSE(offer->ViewObject->activeSelf());
}

}  // namespace
}  // namespace heft::test
