// The shop from the start screen, as a player uses it: open it, pick the skins tab, press a
// locked skin, buy it, close the shop and start the run.
#include <string>
#include <vector>

#include "tests/app/ScriptedRunFixture.h"

namespace heft::app::test {
namespace {

// The coins the player starts with, and whether that amount is enough to buy the skin.
struct BuyCase {
    std::string name;
    int coins;
    bool bought;
};

class ShopScreenRunTest : public ScriptedRunCases<BuyCase> {};

constexpr const char* kShop = "Canvas/TapToStart/Shop/";

// Builds the whole scripted run. Only the starting coins differ between cases, so a different
// outcome can come only from them. The shop taps are 30 frames apart, and the pointer press that
// should start the run comes 40 frames after the shop is closed.
std::string Script(int coins) {
    const std::string s = kShop;
    return R"({"seed": 1, "frames": 600, "prefs": {"Coins": )" + std::to_string(coins) + R"(},
      "input": [{"frame": 40, "tap": ")" + s + R"(ShopButton/Face"},
                {"frame": 70, "tap": ")" + s + R"(ShopView/Panel/Tabs/Tab_Skins"},
                {"frame": 100, "tap": ")" + s + R"(ShopView/Panel/Menu_Skins/Cell_skin_ballerina"},
                {"frame": 130, "tap": ")" + s + R"(ShopView/Panel/BuyOffer/BuyButton/Face"},
                {"frame": 160, "tap": ")" + s + R"(ShopView/Header/ShopClose/Face"},
                {"frame": 200, "pointer": "down", "x": 540, "y": 700}, {"frame": 202, "pointer": "up"}],
      "until": {"message": "Game_GameStarted", "count": 1, "thenFrames": 10}})";
}

TEST_P(ShopScreenRunTest, BuyingASkinNeedsItsPriceAndTheRunStartsAfterTheShopCloses) {
    const BuyCase& c = GetParam();
    RunOutput r = PlayJson(Script(c.coins), {.dataDir = true});
    ASSERT_FALSE(r.summary.failed);
    ASSERT_TRUE(r.prefs.is_object());

    // The order matters as much as the content: the equip message may come only between viewing
    // the item and closing the shop, and is left out when the coins fall short.
    std::vector<std::string> expected = {"Shop_OpenShopMsg", "Shop_BuyItemView"};
    if (c.bought) expected.push_back("Shop_NewItemEquipped");
    expected.insert(expected.end(), {"Shop_CloseShopMsg", "Game_GameStarted"});
    // (messages.jsonl holds delivered messages: Shop_NewItemBoughtMsg has no listener.)
    EXPECT_EQ(r.MessageTypes({"Shop_OpenShopMsg", "Shop_BuyItemView", "Shop_NewItemEquipped", "Shop_CloseShopMsg",
                              "Game_GameStarted"}),
              expected)
        << "no tap in the shop starts the run; the start tap after it does";

    // The price is 150, so 150 coins leave 0 and 149 stay 149. The fallback -1 fits neither case,
    // so a missing key fails.
    EXPECT_EQ(r.prefs.value("Coins", -1), c.bought ? 0 : c.coins);
    EXPECT_EQ(r.prefs.value("skin_ballerina Bought", 0), c.bought ? 1 : 0);
    // The saved items are searched as plain text. A missing key reads as an empty string and
    // counts as not owned.
    EXPECT_EQ(r.prefs.value("SavedItems", std::string()).find("skin_ballerina") != std::string::npos, c.bought);
    EXPECT_EQ(r.Logged("Not Enough Resources!!!"), !c.bought);
}

INSTANTIATE_TEST_SUITE_P(Runs, ShopScreenRunTest,
                         ::testing::Values(BuyCase{"ExactlyThePrice", 150, true}, BuyCase{"OneCoinShort", 149, false}),
                         CaseName{});

}  // namespace
}  // namespace heft::app::test
