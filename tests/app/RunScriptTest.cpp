// Scripted-run files: parsing, and exact messages naming the JSON path of a fault.
#include <gtest/gtest.h>

#include "app/RunScript.h"
#include "tests/support/TestWorld.h"

namespace heft::app {
namespace {

using nlohmann::json;

TEST(RunScriptTest, ParsesTheDocumentedExample) {
    // The move at frame 31 is listed ahead of the press at frame 30, so the checks on input[0]
    // hold only if the parser sorts; the other five entries are already in order and keep their
    // places.
    json j = json::parse(R"({
      "seed": 7, "dt": 0.016666667, "frames": 3600, "size": [1080, 1920],
      "prefs": {"CurrentLevel": 3, "Coins": 250},
      "remote": {"Weapons_StartLevel": "7"},
      "ads": {"fill": true, "loadLatency": 0.5},
      "input": [
        {"frame": 31, "pointer": "move", "x": 540, "y": 1300},
        {"frame": 30, "pointer": "down", "x": 540, "y": 1500},
        {"frame": 200, "pointer": "up"},
        {"frame": 240, "key": "T", "mods": ["ctrl"]},
        {"frame": 300, "slider": 0.9},
        {"frame": 400, "tap": "Canvas/EndScreen/ContinueButton"},
        {"frame": 500, "message": "Game_RestartGame"}
      ],
      "probes": [{"component": "Player", "every": 10}, {"path": "Main Camera", "every": 10}],
      "bot": false,
      "until": {"message": "Game_GameEnded", "count": 1, "thenFrames": 120}
    })");
    RunScript s;
    std::string error;
    ASSERT_TRUE(ParseRunScript(j, s, error)) << error;
    EXPECT_EQ(s.seed, 7u);
    EXPECT_EQ(s.width, 1080);
    // The size is asserted before the indexing below, since reading past the end of a vector is
    // undefined.
    ASSERT_EQ(s.input.size(), 7u);
    EXPECT_EQ(s.input[0].frame, 30) << "input is ordered by frame";
    EXPECT_EQ(s.input[0].pointer, "down");
    EXPECT_TRUE(s.input[3].ctrl);
    EXPECT_FLOAT_EQ(s.input[4].slider, 0.9f);
    EXPECT_EQ(s.input[5].tap, "Canvas/EndScreen/ContinueButton");
    EXPECT_EQ(s.input[6].message, "Game_RestartGame");
    ASSERT_EQ(s.probes.size(), 2u);
    EXPECT_EQ(s.probes[1].path, "Main Camera");
    // Dereferencing an empty optional is undefined, so its presence is asserted first.
    ASSERT_TRUE(s.until.has_value());
    EXPECT_EQ(s.until->thenFrames, 120);
    EXPECT_EQ(s.prefs["Coins"], 250);
}

TEST(RunScriptTest, MalformedScriptsNameThePathAndReason) {
    // Each script is valid JSON with a fault in its content, and array positions in the paths
    // count from 0. One case also fixes the order of checks: the pointer "press" comes without x
    // and y, yet the pointer is what must be reported.
    const std::pair<const char*, const char*> cases[] = {
        {R"([])", "$: a script is a JSON object"},
        {R"({"sed": 1})", "$.sed: unknown field"},
        {R"({"dt": 0})", "$.dt: must be above 0 and at most 1"},
        {R"({"frames": 1.5})", "$.frames: expected a whole number"},
        {R"({"size": [10]})", "$.size: expected [width, height]"},
        {R"({"prefs": {"Coins": [1]}})", "$.prefs.Coins: a setting is a whole number, a number or a string"},
        {R"({"input": [{"pointer": "down", "x": 1, "y": 2}]})", "$.input[0].frame: missing"},
        {R"({"input": [{"frame": 1, "pointer": "press"}]})", "$.input[0].pointer: must be \"down\", \"move\" or \"up\""},
        {R"({"input": [{"frame": 1, "pointer": "down", "x": 1}]})", "$.input[0].y: missing"},
        {R"({"input": [{"frame": 1, "key": "T", "mods": ["cmd"]}]})", "$.input[0].mods[0]: must be \"ctrl\", \"shift\" or \"alt\""},
        {R"({"input": [{"frame": 1, "slider": 2}]})", "$.input[0].slider: must be between 0 and 1"},
        {R"({"input": [{"frame": 1, "tap": "a", "key": "T"}]})", "$.input[0]: needs exactly one of pointer, key, slider, tap, text, message"},
        {R"({"input": [{"frame": 1, "text": 7}]})", "$.input[0].text: expected a string"},
        {R"({"probes": [{"every": 2}]})", "$.probes[0]: needs exactly one of component, path"},
        {R"({"bot": 1})", "$.bot: expected true or false"},
        {R"({"until": {"count": 2}})", "$.until.message: missing"},
    };
    for (const auto& [text, expected] : cases) {
        // Fresh for each case, so a message left by an earlier one cannot satisfy the comparison.
        RunScript s;
        std::string error;
        // json::parse throws on text that is not JSON, so a new row must be well formed to reach
        // ParseRunScript at all.
        EXPECT_FALSE(ParseRunScript(json::parse(text), s, error)) << text;
        EXPECT_EQ(error, expected) << text;
    }
}

TEST(RunScriptTest, UnreadableAndInvalidFilesNameTheFile) {
    RunScript s;
    std::string error;
    EXPECT_FALSE(LoadRunScript("/nonexistent/script.json", s, error));
    EXPECT_EQ(error, "/nonexistent/script.json: cannot be read");
}

// Inputs the fuzzer found: each is refused with the file and the reason, never a crash.
TEST(RunScriptTest, FuzzFindingsAreRefusedNamingTheFileAndReason) {
    // 1e309 is above the largest double, about 1.8e308, so the JSON library refuses it as out of
    // range. The bracketed reason is that library's own wording and may change when it is
    // upgraded.
    struct Case {
        const char* file;
        const char* reason;
    } cases[] = {
        {"number-overflow.json", "invalid JSON: [json.exception.out_of_range.406] number overflow parsing '1e309'"},
    };
    for (const Case& c : cases) {
        const std::string path = heft::test::SourceDir() + "/tests/fuzz/regressions/run_script/" + c.file;
        RunScript s;
        std::string error;
        EXPECT_FALSE(LoadRunScript(path, s, error)) << c.file;
        // A missing regression file would also make the load return false; the exact text tells
        // that apart from the overflow being refused.
        EXPECT_EQ(error, path + ": " + c.reason);
    }
}

}  // namespace
}  // namespace heft::app
