// The arcade levels played whole: the bot boards the car, steers its seat from side to side
// over the ramps and is carried to the finish; it flies the plane over the gap; and the
// guided size step holds the runner on its pad until the slider is in the band, not before.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/app/ScriptedRunFixture.h"

namespace heft::app::test {
namespace {

using ArcadeRunsTest = ScriptedRunFixture;

nlohmann::json BotScript(int level, nlohmann::json probes) {
    return {{"seed", 5}, {"frames", 3000}, {"size", {1080, 1920}}, {"bot", true}, {"prefs", {{"CurrentLevel", level}}},
            {"probes", std::move(probes)}, {"until", {{"message", "Game_GameEnded"}, {"count", 1}, {"thenFrames", 5}}}};
}

std::vector<nlohmann::json> Rows(const RunOutput& run, const std::string& probe) {
    std::vector<nlohmann::json> rows;
    for (const auto& p : run.probes)
        if (p["probe"] == probe && !p.value("missing", false)) rows.push_back(p);
    return rows;
}

int FirstFrameOf(const RunOutput& run, const std::string& type) {
    for (const auto& m : run.messages)
        if (m["type"] == type) return m["frame"].get<int>();
    return -1;
}

bool HasCheckpoint(const RunOutput& run, const std::string& tail) {
    for (const auto& e : run.events)
        if (e.value("name", "").ends_with(tail)) return true;
    return false;
}

TEST_F(ArcadeRunsTest, TheBotRidesTheCarFromBoardingToTheFinishSteeringItsSeat) {
    const int level = LevelNumber("CarRally");
    const std::string body = "CarRally/ArcadeCar/Body", seat = body + "/Seat";
    const RunOutput run = PlayJson(BotScript(level, {{{"component", "Player"}, {"every", 5}},
                                                     {{"path", body}, {"every", 5}},
                                                     {{"path", seat}, {"every", 5}}})
                                       .dump(),
                                   kFreshDevice);
    const auto ended = run.Messages("Game_GameEnded");
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0]["fields"]["level"], level);
    EXPECT_EQ(ended[0]["fields"]["success"], true);
    EXPECT_TRUE(run.Messages("Player_Msg_Death").empty());

    // Carried: over the ramps the player is higher than the road's 0, and far down the road.
    float highest = 0.0f, farthest = 0.0f;
    for (const auto& p : Rows(run, "Player")) {
        highest = std::max(highest, p["position"][1].get<float>());
        farthest = std::max(farthest, p["position"][2].get<float>());
    }
    EXPECT_GT(highest, 1.2f) << "never over a ramp";
    EXPECT_GT(farthest, 78.0f) << "not past the finish line";

    // Steered: the seat left the middle of the car to both sides (it sits 0.45 up, 0.2 back).
    const auto bodies = Rows(run, body), seats = Rows(run, seat);
    ASSERT_EQ(bodies.size(), seats.size());
    float left = 0.0f, right = 0.0f;
    for (size_t i = 0; i < seats.size(); ++i) {
        const auto& b = bodies[i]["position"];
        const auto& s = seats[i]["position"];
        const float dx = s[0].get<float>() - b[0].get<float>(), dy = s[1].get<float>() - b[1].get<float>(),
                    dz = s[2].get<float>() - b[2].get<float>();
        const float sideways = std::sqrt(std::max(0.0f, dx * dx + dy * dy + dz * dz - (0.45f * 0.45f + 0.2f * 0.2f)));
        // Which side: the car heads along +z, so world x tells it well enough.
        if (dx > 0) right = std::max(right, sideways);
        else left = std::max(left, sideways);
    }
    EXPECT_GT(right, 0.25f);  // unsteered it stays at 0
    EXPECT_GT(left, 0.25f);

    // The ride ends the level as a finish: the finish line comes after the car stopped.
    EXPECT_TRUE(HasCheckpoint(run, "-CarRally-Finish_Line"));
    const int finish = FirstFrameOf(run, "Player_Msg_FinishLine");
    ASSERT_GT(finish, 0);
    EXPECT_GT(run.prefs.value("Coins", 0), 4 + 5) << "hardly a coin collected along the route (4 lie before the car)";
}

TEST_F(ArcadeRunsTest, TheBotFliesThePlaneOverTheGapAndPassesBothGuidedSizeSteps) {
    {
        SCOPED_TRACE("PlaneFlight");
        const int level = LevelNumber("PlaneFlight");
        const RunOutput run = PlayJson(BotScript(level, {{{"component", "Player"}, {"every", 10}}}).dump(), kFreshDevice);
        const auto ended = run.Messages("Game_GameEnded");
        ASSERT_EQ(ended.size(), 1u);
        EXPECT_EQ(ended[0]["fields"]["success"], true);
        float highest = 0.0f;
        for (const auto& p : Rows(run, "Player")) highest = std::max(highest, p["position"][1].get<float>());
        EXPECT_GT(highest, 5.0f) << "never flew";
    }
    {
        SCOPED_TRACE("SizeSchool");
        const int level = LevelNumber("SizeSchool");
        const RunOutput run = PlayJson(BotScript(level, nlohmann::json::array()).dump(), kFreshDevice);
        const auto ended = run.Messages("Game_GameEnded");
        ASSERT_EQ(ended.size(), 1u);
        EXPECT_EQ(ended[0]["fields"]["success"], true);
        std::vector<std::string> steps;
        for (const auto& e : run.events) {
            const std::string name = e.value("name", "");
            if (name.find("-Ftue_") != std::string::npos) steps.push_back(name.substr(name.rfind('-') + 1));
        }
        EXPECT_EQ(steps, (std::vector<std::string>{"Ftue_GoBig_Start", "Ftue_GoBig_Done", "Ftue_GoSmall_Start",
                                                   "Ftue_GoSmall_Done"}));
        EXPECT_FALSE(run.Logged("bot: no ride started")) << "the bot did not see the steps";
    }
}

// The script walks onto the grow pad, lets go, drags the slider to 0.79 (frame 300), then
// to 0.8 (frame 420), and steers on from frame 460.
TEST_F(ArcadeRunsTest, AGuidedStepIsReleasedOnlyByASliderValueInsideItsBand) {
    const RunOutput run = Play("arcade/size_step.json", {.level = LevelNumber("SizeSchool"), .dataDir = true});
    int started = -1, done = -1;
    for (const auto& e : run.events) {
        const std::string name = e.value("name", "");
        if (name.ends_with("-Ftue_GoBig_Start")) started = e["frame"].get<int>();
        if (name.ends_with("-Ftue_GoBig_Done")) done = e["frame"].get<int>();
    }
    ASSERT_GT(started, 0) << "never reached the pad";
    ASSERT_LT(started, 300);
    EXPECT_GE(done, 420) << "released by 0.79";
    EXPECT_LE(done, 425);
    // Held on the pad from the step's start until the release, finger down or not.
    const Vector3 held = run.Position("Player", 300);
    EXPECT_NEAR(run.Position("Player", 180).z, held.z, 0.05f);
    EXPECT_NEAR(run.Position("Player", 410).z, held.z, 0.05f);
    EXPECT_NEAR(run.Position("Player", 450).z, held.z, 0.05f);
    // Running again once steered after the release.
    EXPECT_GT(run.Position("Player", 560).z, held.z + 3.0f);
}

}  // namespace
}  // namespace heft::app::test
