/*
 * Checks how remote configuration texts become typed values, and when the caller's default is
 * returned instead. A fake service holds the texts as a map, and the type of the default passed to
 * Get() selects the parsing. The service and the ReturnDefaults switch are varied to show what
 * forces defaults, and the last tests cover the SDK's start signal and a duplicate component.
 */
#include <gtest/gtest.h>

#include <clocale>

#include "game/analytics/PavoRemoteValues.h"
#include "tests/game/core/FakeRemote.h"
#include "tests/support/TestWorld.h"

namespace heft::test {
namespace {

// The setter is a lambda without captures and so writes to a global. The value outlives a test, so
// it has to be cleared before use.
std::string g_dimension;

class RemoteValuesTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        PavoRemoteValues::SetService(&remote);
        PavoRemoteValues::SetDimensionSetter([](std::string_view v) { g_dimension = std::string(v); });
        values = Make("Remote")->AddComponent<PavoRemoteValues>();
    }
    void TearDown() override {
        // The service is a member of this fixture, so the static pointer is taken back before the
        // fixture is destroyed.
        PavoRemoteValues::SetService(nullptr);
        PavoRemoteValues::SetDimensionSetter(nullptr);
        TestWorld::TearDown();
    }
    FakeRemote remote;
    PavoRemoteValues* values = nullptr;
};

TEST_F(RemoteValuesTest, NumbersParseWithTheDecimalPointAndBadTextGivesTheDefault) {
    // Blanks around a number are accepted, so " 3 " reads as 3. Refused are words, a decimal comma
    // ("0,5"), a value too large for the type ("1e400") and trailing text ("12abc"): the whole
    // text must be a number.
    remote.values = {{"Weapons_StartLevel", "7"},     {"Upgrade_Speed_SpeedPerUpgrade", "0.25"},
                     {"Enemy_CoinsOnDeath", "five"},  {"Upgrade_Speed_BaseSpeed", "0,5"},
                     {"Coin_Multiplier_Value", " 3 "}, {"Ads_RvTimer", "1e400"},
                     {"Weapon_OriginalCoinPrice", "12abc"}};
    EXPECT_EQ(PavoRemoteValues::Get("Weapons_StartLevel", 5), 7);
    EXPECT_FLOAT_EQ(PavoRemoteValues::Get("Upgrade_Speed_SpeedPerUpgrade", 0.1f), 0.25f);
    EXPECT_EQ(PavoRemoteValues::Get("Coin_Multiplier_Value", 2), 3);
    EXPECT_EQ(PavoRemoteValues::Get("Missing_Key", 4), 4);
    EXPECT_FLOAT_EQ(PavoRemoteValues::Get("Missing_Float", 0.3f), 0.3f);  // the default survives its round trip

    struct Bad {
        const char* key;
        bool isInt;
    } bad[] = {{"Enemy_CoinsOnDeath", true}, {"Weapon_OriginalCoinPrice", true}, {"Upgrade_Speed_BaseSpeed", false},
               {"Ads_RvTimer", false}};
    for (const auto& b : bad) {
        SCOPED_TRACE(b.key);
        if (b.isInt) EXPECT_EQ(PavoRemoteValues::Get(b.key, 9), 9);
        else EXPECT_FLOAT_EQ(PavoRemoteValues::Get(b.key, 9.5f), 9.5f);
        // A refused text also leaves a log entry that names its key in quotes.
        EXPECT_TRUE(LogContains(std::string("\"") + b.key + "\""));
    }
}

TEST_F(RemoteValuesTest, ParsingIgnoresTheProcessLocale) {
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // Copied, because a later setlocale call may overwrite the string returned by the query.
    std::string saved = old ? old : "C";
    // German numbers use a decimal comma, so a parser bound to the locale would stop at the point
    // and read "0.25" as 0. A failed call leaves the locale unchanged, so skipping here needs no
    // restoring.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale here";
    remote.values["Upgrade_Speed_SpeedPerUpgrade"] = "0.25";
    EXPECT_FLOAT_EQ(PavoRemoteValues::Get("Upgrade_Speed_SpeedPerUpgrade", 0.1f), 0.25f);
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST_F(RemoteValuesTest, ReturnDefaultsAndAMissingServiceGiveDefaults) {
    // Each text differs from the default asked for below (3 against 2, false against true, "B"
    // against empty), so a default cannot be mistaken for the remote value.
    remote.values = {{"Coin_Multiplier_Value", "3"}, {"RV_Enabled", "false"}, {"Level4", "B"}};
    struct Case {
        const char* name;
        bool returnDefaults;
        bool service;
    } cases[] = {{"ReturnDefaults", true, true}, {"no service", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        values->ReturnDefaults = c.returnDefaults;
        PavoRemoteValues::SetService(c.service ? &remote : nullptr);
        EXPECT_EQ(PavoRemoteValues::Get("Coin_Multiplier_Value", 2), 2);
        EXPECT_TRUE(PavoRemoteValues::Get("RV_Enabled", true));
        EXPECT_EQ(PavoRemoteValues::Get("Level4", ""), "");
    }
    // With both switches back, the same keys give the remote values, which shows that the defaults
    // above came from the switches and not from the texts.
    values->ReturnDefaults = false;
    PavoRemoteValues::SetService(&remote);
    EXPECT_EQ(PavoRemoteValues::Get("Coin_Multiplier_Value", 2), 3);
    EXPECT_FALSE(PavoRemoteValues::Get("RV_Enabled", true));
}

TEST_F(RemoteValuesTest, InitialisedSdkLoadsAndTagsTheBucketEvenWithDefaults) {
    remote.values["Bucket"] = "B2";
    // The switch affects what Get() returns. Loading and passing on the bucket still happen.
    values->ReturnDefaults = true;
    g_dimension.clear();
    values->OnSdkInitialized();
    EXPECT_EQ(remote.loads, 1);
    EXPECT_EQ(g_dimension, "B2");
}

TEST_F(RemoteValuesTest, ASecondCopyRemovesItselfAndTheFirstStays) {
    GameObject* second = Make("Remote2");
    second->AddComponent<PavoRemoteValues>();
    Step();
    EXPECT_EQ(PavoRemoteValues::instance.Get(), values);
    EXPECT_EQ(GameObject::Find("Remote2"), nullptr);
}

}  // namespace
}  // namespace heft::test
