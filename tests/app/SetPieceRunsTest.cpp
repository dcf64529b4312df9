// The shipped levels with set pieces, played end to end by the autoplay bot from a fresh
// data folder over the whole predefined order: every level is won, each wheel and cannon
// reports its checkpoints in order within its level, and after every ride the player runs
// on in its normal movement (it covers ground again within a second and reaches the finish).
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/ScriptedRunFixture.h"
#include "tests/support/TestWorld.h"

namespace heft::app::test {
namespace {

std::string ReadSource(const std::string& path) {
    std::ifstream in(heft::test::SourceDir() + "/" + path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool LevelUses(const std::string& level, const std::string& prefab) {
    return ReadSource("content/levels/" + level + ".json").find(prefab) != std::string::npos;
}

using SetPieceRunsTest = ScriptedRunFixture;

TEST_F(SetPieceRunsTest, TheBotWinsEveryLevelAndEachRideHandsThePlayerBackToRunning) {
    const std::vector<std::string> order = PredefinedOrder();
    ASSERT_GE(order.size(), 9u);
    const int n = static_cast<int>(order.size());
    // The player, and the ball and the cat of every level that has one.
    nlohmann::json probes = nlohmann::json::array({{{"component", "Player"}, {"every", 10}}});
    for (const auto& level : order) {
        if (LevelUses(level, "prefabs/setpieces/HamsterBall.json"))
            probes.push_back({{"path", level + "/HamsterBall/Ball"}, {"every", 10}});
        if (LevelUses(level, "prefabs/setpieces/RideableCat.json"))
            probes.push_back({{"path", level + "/RideableCat/Cat"}, {"every", 10}});
    }
    const nlohmann::json script = {{"seed", 5}, {"frames", 4000 * n}, {"size", {1080, 1920}}, {"bot", true},
                                   {"probes", probes},
                                   {"until", {{"message", "Game_GameStarted"}, {"count", n + 1}, {"thenFrames", 5}}}};
    const RunOutput r = PlayJson(script.dump(), {.dataDir = true});
    EXPECT_EQ(r.summary.stopReason, "until");

    std::vector<nlohmann::json> ended;
    for (const auto& m : r.messages)
        if (m["type"] == "Game_GameEnded") ended.push_back(m);
    ASSERT_EQ(ended.size(), order.size());
    for (size_t i = 0; i < ended.size(); ++i) EXPECT_EQ(ended[i]["fields"]["success"], true) << order[i];

    // Checkpoints by level tag "<number>-<name>", in order, with their frames.
    std::map<std::string, std::vector<std::pair<std::string, int>>> checkpoints;
    for (const auto& e : r.events) {
        const std::string name = e.value("name", "");
        if (!name.starts_with("CP:")) continue;
        const size_t dash = name.rfind('-');
        checkpoints[name.substr(3, dash - 3)].push_back({name.substr(dash + 1), e["frame"].get<int>()});
    }
    std::map<int, float> z;  // the player's z by frame
    // Per probed ball or cat: the frames it was seen and its z then.
    std::map<std::string, std::map<int, float>> sightings;
    for (const auto& p : r.probes) {
        if (p["probe"] == "Player") z[p["frame"].get<int>()] = p["position"][2].get<float>();
        else if (!p.value("missing", false) && p.value("active", false))
            sightings[p["probe"].get<std::string>()][p["frame"].get<int>()] = p["position"][2].get<float>();
    }
    // The last sighting up to a frame (the level after the last one may be a replay).
    auto lastSeenBy = [&](const std::string& probe, int frame) -> std::pair<int, float> {
        const auto& s = sightings[probe];
        auto it = s.upper_bound(frame);
        if (it == s.begin()) return {-1, 0.0f};
        --it;
        return *it;
    };
    // The player covers ground in the second after `frame`.
    auto runsOnAfter = [&](int frame) {
        const auto a = z.lower_bound(frame);
        const auto b = z.lower_bound(frame + 60);
        return a != z.end() && b != z.end() && b->second - a->second > 2.0f;
    };

    struct Piece {
        const char* prefab;
        std::vector<std::string> sequence;
    };
    const Piece pieces[] = {
        {"prefabs/setpieces/HamsterWheel.json", {"Wheel_Started", "Wheel_OpenDoor", "Wheel_Done"}},
        {"prefabs/setpieces/Canon.json", {"Cannon_Started", "Cannon_ShootPlayer", "Cannon_Landed"}}};
    std::set<std::string> taught;
    for (int i = 0; i < n; ++i) {
        const std::string level = order[static_cast<size_t>(i)];
        SCOPED_TRACE(level);
        const auto& cps = checkpoints[std::to_string(i + 1) + "-" + level];
        for (const Piece& piece : pieces) {
            std::vector<std::pair<std::string, int>> seen;
            for (const auto& cp : cps)
                for (const auto& want : piece.sequence)
                    if (cp.first == want) seen.push_back(cp);
            if (!LevelUses(level, piece.prefab)) {
                EXPECT_TRUE(seen.empty());
                continue;
            }
            taught.insert(piece.prefab);
            ASSERT_EQ(seen.size(), piece.sequence.size());
            for (size_t k = 0; k < seen.size(); ++k) EXPECT_EQ(seen[k].first, piece.sequence[k]);
            EXPECT_TRUE(runsOnAfter(seen.back().second)) << "not running after " << seen.back().first;
        }
        // A bonus level's finish arch is off while the mode runs: its win is the last
        // knock-out (tests/app/CombatRunsTest), checked above as a won level.
        if (LevelUses(level, "GameMode_KillAllEnemies_Activator")) continue;
        int finish = -1;
        for (const auto& cp : cps)
            if (cp.first == "Finish_Line") finish = cp.second;
        ASSERT_GE(finish, 0) << "never reached the finish";
        if (LevelUses(level, "prefabs/setpieces/HamsterBall.json")) {
            taught.insert("prefabs/setpieces/HamsterBall.json");
            // The ball vanishes at its exit zone, well before the finish, and the player runs on.
            const auto seen = lastSeenBy(level + "/HamsterBall/Ball", finish);
            ASSERT_GE(seen.first, 0);
            EXPECT_LT(seen.first, finish - 60);
            EXPECT_TRUE(runsOnAfter(seen.first + 10)) << "not running after the ball";
        }
        if (LevelUses(level, "prefabs/setpieces/RideableCat.json")) {
            taught.insert("prefabs/setpieces/RideableCat.json");
            // The cat stays at its dismount zone; the player leaves it behind.
            const auto seen = lastSeenBy(level + "/RideableCat/Cat", finish);
            ASSERT_GE(seen.first, 0);
            const auto atFinish = z.lower_bound(finish);
            ASSERT_NE(atFinish, z.end());
            EXPECT_GT(atFinish->second, seen.second + 4.0f) << "still on the cat";
        }
    }
    EXPECT_EQ(taught.size(), 4u) << "every set piece is in some level";
}

}  // namespace
}  // namespace heft::app::test
