// The interactable levels played through heft run on the shipped content: a runner big
// enough for the giant dominoes walks into the first and the whole chain goes down; the
// same walk with a thin body stops at the first domino's blocker and every domino stands.
// The autoplay bot wins each interactable level from a fresh data folder.
#include <cmath>
#include <map>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "tests/app/ScriptedRunFixture.h"

namespace heft::app::test {
namespace {

constexpr int kDominoes = 7;

// Degrees between an object's up and the world's up, from a probe row.
float Tilt(const nlohmann::json& row) {
    const auto& e = row["rotation"];
    const Quaternion q = Quaternion::Euler(e[0].get<float>(), e[1].get<float>(), e[2].get<float>());
    return Vector3::Angle(q * Vector3::up(), Vector3::up());
}

// The last row of each probe that found its object.
std::map<std::string, nlohmann::json> LastRows(const RunOutput& run) {
    std::map<std::string, nlohmann::json> last;
    for (const auto& p : run.probes)
        if (!p.value("missing", false)) last[p["probe"].get<std::string>()] = p;
    return last;
}

using InteractableRunsTest = ScriptedRunFixture;

struct PushWalkCase {
    float size;
    bool chainFalls;
};

TEST_F(InteractableRunsTest, ABigRunnerTipsTheWholeDominoChainAndAThinOneLeavesItStanding) {
    const int level = LevelNumber("DominoDash");
    // The dominoes take bodies from 0.5 to 1.
    const PushWalkCase cases[] = {{0.8f, true}, {0.1f, false}};
    for (const PushWalkCase& c : cases) {
        SCOPED_TRACE(c.size);
        // At the first domino (x -1, z 13): press (the start tap), set the size, drag towards it.
        nlohmann::json script = {
            {"seed", 4}, {"frames", 600}, {"prefs", {{"CurrentLevel", level}}},
            {"input", {{{"frame", 30}, {"pointer", "down"}, {"x", 540}, {"y", 480}},
                       {{"frame", 36}, {"slider", c.size}},
                       {{"frame", 42}, {"pointer", "move"}, {"x", 530}, {"y", 620}},
                       {{"frame", 48}, {"pointer", "move"}, {"x", 519}, {"y", 749}}}},
            {"probes", {{{"component", "Player"}, {"every", 30}}}}};
        for (int i = 1; i <= kDominoes; ++i)
            script["probes"].push_back({{"path", "DominoDash/Domino" + std::to_string(i)}, {"every", 30}});
        const RunOutput run = PlayJson(script.dump(), kFreshDevice);
        auto last = LastRows(run);
        for (int i = 1; i <= kDominoes; ++i) {
            const std::string path = "DominoDash/Domino" + std::to_string(i);
            ASSERT_TRUE(last.count(path)) << path << " never found";
            EXPECT_EQ(last[path]["frame"], 570) << path << " (the last probe of 600 frames)";
            const float tilt = Tilt(last[path]);
            if (c.chainFalls) {
                EXPECT_GT(tilt, 60.0f) << path << " is still up";
            } else {
                EXPECT_LT(tilt, 1.0f) << path << " fell";
            }
        }
        // Both runners walked up to the first domino (the thin one then slides along its blocker).
        float nearest = 1e9f;
        for (const auto& p : run.probes)
            if (p["probe"] == "Player" && !p.value("missing", false)) {
                const float dx = p["position"][0].get<float>() + 1.0f, dz = p["position"][2].get<float>() - 13.0f;
                nearest = std::min(nearest, std::sqrt(dx * dx + dz * dz));
            }
        EXPECT_LT(nearest, 1.5f);
    }
}

TEST_F(InteractableRunsTest, TheBotWinsEachInteractableLevel) {
    for (const char* name : {"DominoDash", "StrikeAndGoal", "PianoBridge"}) {
        SCOPED_TRACE(name);
        const int level = LevelNumber(name);
        const nlohmann::json script = {{"seed", 5}, {"frames", 3000}, {"bot", true}, {"prefs", {{"CurrentLevel", level}}},
                                       {"until", {{"message", "Game_GameEnded"}, {"count", 1}, {"thenFrames", 5}}}};
        const RunOutput run = PlayJson(script.dump(), kFreshDevice);
        std::vector<nlohmann::json> ended;
        std::map<std::string, int> seen;
        for (const auto& m : run.messages) {
            const std::string type = m.value("type", "");
            ++seen[type];
            if (type == "Game_GameEnded") ended.push_back(m);
            if (type == "PosFeedbackManager_DoSpecificFeedBack") ++seen[m["fields"]["feedBackType"].get<std::string>()];
        }
        ASSERT_EQ(ended.size(), 1u);
        EXPECT_EQ(ended[0]["fields"]["level"], level);
        EXPECT_EQ(ended[0]["fields"]["success"], true);
        EXPECT_EQ(seen["Player_Msg_Death"], 0);
        if (std::string(name) == "StrikeAndGoal") {
            EXPECT_EQ(seen["Strike"], 1) << "all ten pins went down";
            EXPECT_EQ(seen["Goal"], 1) << "the ball went in";
        }
        if (std::string(name) == "PianoBridge") {
            EXPECT_GE(seen["Noice_Msg"], 6) << "the keys played";
        }
    }
}

}  // namespace
}  // namespace heft::app::test
