// The ad files: the shipped settings, behaviour files with bad fields, remote values.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/platform/SdkEventLog.h"
#include "sdk/SdkScheduler.h"
#include "sdk/ads/AdBehaviour.h"
#include "sdk/ads/AdSettings.h"
#include "sdk/ads/LocalAdNetwork.h"
#include "sdk/ads/LocalVariableService.h"
#include "tests/support/TestWorld.h"

namespace heft {
namespace {

// Keeps each log line that is not of type Log, so tests can check what a loader complained about
// and that it stayed quiet otherwise. The listener captures this and has to be removed before the
// fixture is gone.
class AdFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetEchoToStderr(false);
        listener_ = Debug::AddListener([this](LogType t, std::string_view l) {
            if (t != LogType::Log) lines.emplace_back(l);
        });
    }
    void TearDown() override { Debug::RemoveListener(listener_); }
    static std::string Content(const std::string& rel) {
        return test::SourceDir() + "/content/" + rel;
    }
    std::vector<std::string> lines;
    int listener_ = 0;
};

TEST_F(AdFilesTest, ShippedSettingsAreValidAndTheKeyNeverAppearsInFull) {
    AdSettings s;
    ASSERT_TRUE(s.Load(Content("settings/ads.json")));
    EXPECT_TRUE(AdSettings::ValidKey(s.sdkKey));
    for (const auto* u : {&s.android, &s.ios})
        for (const auto* id : {&u->banner, &u->interstitial, &u->rewarded}) EXPECT_TRUE(AdSettings::ValidUnitId(*id)) << *id;

    std::vector<std::string> rows;
    int h = SdkEventLog::AddListener([&](int, const nlohmann::json& r) { rows.push_back(r.dump()); });
    {
        // The inner scope destroys the network and scheduler before the listener is removed, so
        // rows written during their teardown are searched for the key too.
        SdkScheduler scheduler(SdkScheduler::Clock::Simulated);
        LocalAdNetwork network(scheduler, AdBehaviour{}, 1);
        network.SetSdkKey(s.sdkKey);
        network.SetSdkKey(s.sdkKey.substr(1));  // a bad key is reported, still masked
        network.Initialize();
    }
    SdkEventLog::RemoveListener(h);
    ASSERT_FALSE(rows.empty());
    const std::string middle = s.sdkKey.substr(4, 78);
    // Looks for characters 4 to 23 of the key. A masked form that shows just the ends passes,
    // while the full key is caught. The bad key lacks only the first character, so it still
    // contains this stretch and would be caught as well.
    for (const auto& r : rows) EXPECT_EQ(r.find(middle.substr(0, 20)), std::string::npos) << r;
    for (const auto& l : lines) EXPECT_EQ(l.find(middle.substr(0, 20)), std::string::npos) << l;
    // The first row comes from the good key. Finding the masked form there shows that the key was
    // reported at all, so the searches above did not pass merely because nothing was logged.
    EXPECT_NE(rows[0].find(AdSettings::Masked(s.sdkKey)), std::string::npos);
}

TEST_F(AdFilesTest, SettingsErrorsNameFileAndField) {
    // field is what the message has to contain: a dotted path for a nested field, or the parse
    // complaint where the text has no fields to name.
    struct Case {
        const char* text;
        const char* field;
    } cases[] = {
        {R"({"sdkKey": "short", "android": {}, "ios": {}})", "sdkKey"},
        {R"({"sdkKey": 5})", "sdkKey"},
        {R"({"android": {"banner": "0123456789abcdeg"}})", "android.banner"},
        {R"({"android": "x"})", "android"},
        {"not json", "not a JSON object"},
    };
    for (const auto& c : cases) {
        // Without this a message from an earlier case could satisfy the search below.
        lines.clear();
        AdSettings s;
        EXPECT_FALSE(s.LoadText(c.text, "ads.json")) << c.text;
        bool named = false;
        // File and field must stand in the same line; two messages with one name each do not
        // count.
        for (const auto& l : lines) named |= l.find("ads.json") != std::string::npos && l.find(c.field) != std::string::npos;
        EXPECT_TRUE(named) << c.text;
    }
}

TEST_F(AdFilesTest, BehaviourFieldsPerKindOverrideSharedOnesAndBadFieldsAreNamed) {
    AdBehaviour b;
    // The rewarded block has its own fill of 0.25, which must win over the shared one. Banner and
    // interstitial take the shared false, which reads as a chance of 0.
    EXPECT_TRUE(b.Apply(nlohmann::json::parse(
                            R"({"rewarded": {"fill": 0.25}, "fill": false, "initDelay": 2, "manager": "DummyAds",
                                "loadLatency": 1.5, "interstitial": {"closeEarly": true}})"),
                        "ads.json"));
    EXPECT_EQ(b.manager, "DummyAds");
    EXPECT_EQ(b.initDelay, 2);
    EXPECT_EQ(b.banner.fill, 0);
    EXPECT_EQ(b.interstitial.fill, 0);
    EXPECT_EQ(b.rewarded.fill, 0.25);
    // The rewarded block does not mention loadLatency, so the shared 1.5 still reaches it: a block
    // overrides single fields, not the whole kind.
    EXPECT_EQ(b.rewarded.loadLatency, 1.5);
    EXPECT_TRUE(b.interstitial.closeEarly);
    EXPECT_FALSE(b.rewarded.closeEarly);
    EXPECT_TRUE(lines.empty());

    // Covers values out of range (2, -1), values of the wrong type ("often", 3) and unknown names
    // ("Other", "fil"). fill accepts a boolean as well as a number, but reachable does not accept
    // the number 1.
    struct Case {
        const char* text;
        const char* field;
    } bad[] = {
        {R"({"fill": 2})", "fill"},        {R"({"loadFail": "often"})", "loadFail"},
        {R"({"adDuration": -1})", "adDuration"}, {R"({"manager": "Other"})", "manager"},
        {R"({"rewarded": {"fil": 1}})", "rewarded.fil"}, {R"({"banner": 3})", "banner"},
        {R"({"reachable": 1})", "reachable"},
    };
    for (const auto& c : bad) {
        lines.clear();
        AdBehaviour d;
        EXPECT_FALSE(d.Apply(nlohmann::json::parse(c.text), "ads.json")) << c.text;
        // One bad field gives exactly one message. This has to be an ASSERT because lines[0] is
        // read next.
        ASSERT_EQ(lines.size(), 1u) << c.text;
        // The closing colon makes the name match in full, so a message about "rewarded.fill" would
        // not pass for "rewarded.fil".
        EXPECT_NE(lines[0].find(std::string("ads.json: ") + c.field + ":"), std::string::npos) << lines[0];
        EXPECT_EQ(d.rewarded.fill, 1.0) << "a bad value keeps the default";
    }
}

TEST_F(AdFilesTest, RemoteValuesAreTextsAndBooleansParseFromTrueAndFalse) {
    LocalVariableService v;
    ASSERT_TRUE(v.LoadFile(Content("settings/remote.json")));
    // Applied on top of the shipped file: names given here take these values, while names left
    // out, such as Enemy_CoinsOnDeath, keep those of the file.
    EXPECT_TRUE(v.Apply(nlohmann::json::parse(
                            R"({"Weapons_StartLevel": 7, "Upgrade_Speed_SpeedPerUpgrade": 0.25, "Flag": "TRUE",
                                "Odd": "yes", "Off": false})"),
                        "script"));
    EXPECT_EQ(v.GetString("Weapons_StartLevel", "5"), "5") << "nothing before LoadVariables";
    v.LoadVariables();
    EXPECT_EQ(v.GetString("Weapons_StartLevel", "5"), "7");
    // Numbers become their short text, "0.25" without padding zeros, since callers receive text
    // and parse it themselves.
    EXPECT_EQ(v.GetString("Upgrade_Speed_SpeedPerUpgrade", "0.1"), "0.25");
    EXPECT_EQ(v.GetString("Enemy_CoinsOnDeath", "0"), "5") << "from the shipped file";
    EXPECT_EQ(v.GetString("Unknown", "d"), "d");
    EXPECT_TRUE(v.GetBoolean("Flag", false));
    EXPECT_FALSE(v.GetBoolean("Off", true));
    // "yes" is neither true nor false, so the caller's default comes back. Asking with both
    // defaults tells this apart from a text that was parsed to a fixed answer.
    EXPECT_TRUE(v.GetBoolean("Odd", true));
    EXPECT_FALSE(v.GetBoolean("Odd", false));

    EXPECT_FALSE(v.Apply(nlohmann::json::parse(R"({"List": [1]})"), "remote.json"));
    // lines has not been cleared since the test began, so a count of 1 also shows that the steps
    // before, the unparsable "yes" included, logged no complaint.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("remote.json: List"), std::string::npos);
}

}  // namespace
}  // namespace heft
