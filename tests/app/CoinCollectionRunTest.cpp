// A runner carried through a row of scene coins: every coin pays the stored balance only
// when its plus reaches the counter, not when it is touched.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/ScriptedRun.h"
#include "tests/app/RunFiles.h"
#include "engine/core/Debug.h"

namespace heft::app {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::ReadLines;

TEST(CoinCollectionRunTest, CoinsPayTheBalanceWhenTheyReachTheCounter) {
    Debug::SetEchoToStderr(false);
    Options o;
    o.command = "run";
    o.scene = "scenes/coin_test.json";
    o.out = (fs::temp_directory_path() / ("heft-coins-" + std::to_string(::getpid()))).string();
    fs::remove_all(o.out);
    fs::create_directories(o.out);
    RunScript script;
    std::string error;
    ASSERT_TRUE(LoadRunScript(std::string(HEFT_SOURCE_DIR) + "/tests/scripts/collect_coins.json", script, error)) << error;
    const RunResult result = RunScripted(o, script);
    ASSERT_FALSE(result.failed);

    // A coin touched vibrates at once; its value lands later, at the counter.
    std::vector<int> touched, paid, balances;
    for (const auto& e : ReadLines(fs::path(o.out) / "events.jsonl"))
        if (e.value("kind", "") == "vibrate") touched.push_back(e.value("frame", -1));
    for (const auto& m : ReadLines(fs::path(o.out) / "messages.jsonl")) {
        if (m.value("type", "") != "Resource_ResourceChangedMsg") continue;
        paid.push_back(m.value("frame", -1));
        balances.push_back(m["fields"].value("NewAmount", -1));
    }
    ASSERT_EQ(touched.size(), 4u) << "the runner passes all four coins";
    EXPECT_EQ(balances, (std::vector<int>{11, 12, 13, 14})) << "one coin each, on top of the stored 10";
    ASSERT_EQ(paid.size(), touched.size());
    for (size_t i = 0; i < paid.size(); ++i) {
        SCOPED_TRACE(i);
        // The plus flies for 0.7 s (42 frames at 60 Hz); no payment before it arrives.
        EXPECT_GE(paid[i] - touched[i], 40);
        EXPECT_LE(paid[i] - touched[i], 50);
    }

    std::ifstream prefsFile(fs::path(o.out) / "prefs.json");
    std::stringstream ss;
    ss << prefsFile.rdbuf();
    const nlohmann::json prefs = nlohmann::json::parse(ss.str(), nullptr, false);
    ASSERT_TRUE(prefs.is_object());
    EXPECT_EQ(prefs.value("Coins", -1), 14);
    fs::remove_all(o.out);
}

}  // namespace
}  // namespace heft::app
