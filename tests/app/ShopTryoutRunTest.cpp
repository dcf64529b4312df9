// The shop try-out through the end screen, as a player plays it: a lost level offers a
// locked item to try, the next level's end offers to keep it. The end screen's continue
// menu waits for each offer step.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/ScriptedRunFixture.h"

namespace heft::app::test {
namespace {

struct TryoutRunCase {
    std::string name;
    std::string script;
    bool kept;
};

class ShopTryoutRunTest : public ScriptedRunCases<TryoutRunCase> {};

// The item named by the first design event that starts with `prefix`; empty without one.
std::string ItemOf(const RunOutput& r, const std::string& prefix) {
    for (const auto& e : r.events) {
        const std::string name = e.value("name", "");
        if (name.rfind(prefix, 0) == 0) return name.substr(prefix.size());
    }
    return "";
}

// The stored type -> name text, read back as name -> type.
std::vector<std::pair<std::string, int>> Stored(const nlohmann::json& prefs, const char* key) {
    std::vector<std::pair<std::string, int>> out;
    const nlohmann::json j = nlohmann::json::parse(prefs.value(key, std::string("{}")), nullptr, false);
    if (!j.is_object() || !j.contains("names")) return out;
    for (size_t i = 0; i < j["names"].size(); ++i) out.push_back({j["names"][i].get<std::string>(), j["types"][i].get<int>()});
    return out;
}

TEST_P(ShopTryoutRunTest, TryAfterALossThenKeepOrGiveBackAfterTheNextEnd) {
    const TryoutRunCase& c = GetParam();
    RunOutput r = Play(c.script, {.dataDir = true});
    ASSERT_FALSE(r.summary.failed);
    ASSERT_TRUE(r.prefs.is_object());

    const std::string tried = ItemOf(r, "Shop:Rewarded:ShopTryout_Try:");
    ASSERT_FALSE(tried.empty()) << "the try was accepted";
    EXPECT_EQ(ItemOf(r, "Shop:Displayed:ShopTryout:"), tried);
    const std::string answered = ItemOf(r, c.kept ? "Shop:Rewarded:ShopTryout_Claim:" : "Shop:Declined:ShopTryout_Claim:");
    EXPECT_EQ(answered, tried) << "the claim offer shows the item that was tried";

    // Both ends: the continue menu only after the offer step.
    EXPECT_EQ(r.MessageTypes({"Game_GameEnded", "Shop_Tryout_InitializeDone", "Game_ContinueButtonMsg"}),
              (std::vector<std::string>{"Game_GameEnded", "Shop_Tryout_InitializeDone", "Game_ContinueButtonMsg",
                                        "Game_GameEnded", "Shop_Tryout_InitializeDone", "Game_ContinueButtonMsg"}));
    EXPECT_EQ(r.prefs.value("CurrentLevel", -1), 2) << "the loss repeated level 1, the win advanced";

    // The loan is over either way.
    EXPECT_EQ(r.prefs.value("ShopTryout_ForcingItem", -1), 0);
    // Giving it back only drops the loan's flag; the stale name is read only under it.
    if (c.kept) {
        EXPECT_EQ(r.prefs.value("ShopTryout_ItemName", std::string("?")), "");
    }
    EXPECT_TRUE(Stored(r.prefs, "ForcedItems").empty());

    const auto saved = Stored(r.prefs, "SavedItems");
    bool equipped = false;
    for (const auto& [name, type] : saved) equipped = equipped || name == tried;
    EXPECT_EQ(equipped, c.kept) << r.prefs.value("SavedItems", std::string());
    EXPECT_EQ(r.prefs.value(tried + " Rewarded", 0), c.kept ? 1 : 0);
    EXPECT_EQ(r.prefs.value(tried + " Bought", 0), 0) << "nothing was paid";
}

INSTANTIATE_TEST_SUITE_P(Runs, ShopTryoutRunTest,
                         ::testing::Values(TryoutRunCase{"Claimed", "shop/try_then_claim.json", true},
                                           TryoutRunCase{"GivenBack", "shop/try_then_give_back.json", false}),
                         CaseName{});

// The bot meets the offer after a loss and answers it as the shipped level's route says
// (the default: decline), then goes on to the next run.
class ShopTryoutBotRunTest : public ScriptedRunFixture {};

TEST_F(ShopTryoutBotRunTest, TheBotAnswersTheOfferAsItsRouteSays) {
    RunOutput r = Play("shop/bot_declines_tryout.json", {.dataDir = true});
    ASSERT_FALSE(r.summary.failed);
    const std::string offered = ItemOf(r, "Shop:Displayed:ShopTryout:");
    ASSERT_FALSE(offered.empty()) << "the loss brought a try offer";
    EXPECT_EQ(ItemOf(r, "Shop:Declined:ShopTryout_Try:"), offered);
    EXPECT_EQ(ItemOf(r, "Shop:Rewarded:ShopTryout_Try:"), "");
    EXPECT_EQ(r.Messages("Game_GameStarted").size(), 2u) << "the bot went on to the next run";
    ASSERT_TRUE(r.prefs.is_object());
    EXPECT_EQ(r.prefs.value("ShopTryout_ForcingItem", 0), 0) << "a declined try leaves no loan";
}

}  // namespace
}  // namespace heft::app::test
