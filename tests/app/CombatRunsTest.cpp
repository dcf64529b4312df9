// The combat levels played through heft run on the shipped content, each from a fresh data
// folder: the bot takes the weapon, knocks out every enemy and each death reaches the
// analytics in order; the bonus level, unlocked with a watched video, ends when its last
// enemy goes down; a runner standing in a gunner's lane is shot.
#include <string>
#include <vector>

#include "tests/app/ScriptedRunFixture.h"

namespace heft::app::test {
namespace {

using CombatRunsTest = ScriptedRunFixture;

nlohmann::json BotScript(int level, int frames) {
    return {{"seed", 3}, {"frames", frames}, {"size", {1080, 1920}}, {"bot", true},
            {"prefs", {{"CurrentLevel", level}}},
            {"ads", {{"fill", true}, {"loadLatency", 0.2}, {"adDuration", 1.0}}},
            {"until", {{"message", "Game_GameEnded"}, {"count", 1}, {"thenFrames", 10}}}};
}

// The design events whose names start with `prefix`, in order.
std::vector<std::string> Design(const RunOutput& run, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& e : run.events)
        if (e.value("kind", "") == "design" && e.value("name", "").starts_with(prefix)) out.push_back(e["name"]);
    return out;
}

// The gunner script: start, step right into the lane of the gunner at x 1.5, 41 m down the
// road (its gun hand's lane, x 1.14), then stand.
nlohmann::json StandInTheGunnersLane(int level) {
    return {{"seed", 3}, {"frames", 1500}, {"size", {1080, 1920}}, {"prefs", {{"CurrentLevel", level}}},
            {"input", {{{"frame", 30}, {"pointer", "down"}, {"x", 540}, {"y", 480}},
                       {{"frame", 40}, {"pointer", "move"}, {"x", 810}, {"y", 480}},
                       {{"frame", 58}, {"pointer", "up"}}}},
            {"probes", {{{"component", "Player"}, {"every", 30}}}},
            {"until", {{"message", "Game_GameEnded"}, {"count", 1}, {"thenFrames", 5}}}};
}

TEST_F(CombatRunsTest, ARunnerStandingInAGunnersLaneIsShotAndTheRunEndsWithBullet) {
    const RunOutput run = PlayJson(StandInTheGunnersLane(LevelNumber("FirstPunch")).dump(), kFreshDevice);
    ASSERT_EQ(run.summary.stopReason, "until");
    const auto deaths = run.Messages("Player_Msg_Death");
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(deaths[0]["fields"]["deathReason"], "Bullet");
    const auto ended = run.Messages("Game_GameEnded");
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0]["fields"]["success"], false);
    EXPECT_EQ(ended[0]["fields"]["deathReason"], "Bullet");
    EXPECT_TRUE(run.Messages("Enemy_Msg_Death").empty());
}

// A bonus level won to its end leaves nothing behind for the next session in the same
// process: the gunner's bullet still hits the runner.
TEST_F(CombatRunsTest, AfterTheBonusLevelIsWonTheNextSessionStillTakesABullet) {
    const RunOutput bonus = PlayJson(BotScript(LevelNumber("BonusBrawl"), 4000).dump(), kFreshDevice);
    ASSERT_EQ(bonus.summary.stopReason, "until");
    ASSERT_EQ(bonus.Messages("GameMode_KillAllEnemies_Msg_Completed").size(), 1u);

    const RunOutput run = PlayJson(StandInTheGunnersLane(LevelNumber("FirstPunch")).dump(), kFreshDevice);
    ASSERT_EQ(run.summary.stopReason, "until");
    const auto deaths = run.Messages("Player_Msg_Death");
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(deaths[0]["fields"]["deathReason"], "Bullet");
}

TEST_F(CombatRunsTest, TheBotTakesTheFistsAndEveryKnockOutIsReportedInOrder) {
    const int level = LevelNumber("FirstPunch");
    const std::string tag = std::to_string(level) + "-FirstPunch";
    const RunOutput run = PlayJson(BotScript(level, 4000).dump(), kFreshDevice);
    ASSERT_EQ(run.summary.stopReason, "until");
    const auto ended = run.Messages("Game_GameEnded");
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0]["fields"]["success"], true);
    EXPECT_TRUE(run.Logged("bot: answered 'WeaponPopUp_Free'"));
    // The chaser, then the gunner; nobody is left standing.
    EXPECT_EQ(Design(run, "Enemy:"), (std::vector<std::string>{"Enemy:Killed:" + tag + "-1", "Enemy:Killed:" + tag + "-2"}));
    EXPECT_EQ(Design(run, "Weapon:"),
              (std::vector<std::string>{"Weapon:Spawned:" + tag, "Weapon:Type:Spawned:Fists", "Weapon:Activated:" + tag,
                                        "Weapon:Type:Activated:Fists", "Weapon:ActivatedCount:1"}));
    // Taken in this level: it serves this one and the next.
    EXPECT_EQ(run.prefs["WeaponSystem_CurrentLevelsPerWeapon"], 1);
    EXPECT_EQ(run.prefs["WeaponSystem_PopUp_ScenarioIndex"], 1);
}

TEST_F(CombatRunsTest, TheBonusLevelUnlockedWithAVideoEndsAsAWinWhenTheLastEnemyGoesDown) {
    const int level = LevelNumber("BonusBrawl");
    const std::string tag = std::to_string(level) + "-BonusBrawl";
    const RunOutput run = PlayJson(BotScript(level, 4000).dump(), kFreshDevice);
    ASSERT_EQ(run.summary.stopReason, "until");
    EXPECT_TRUE(run.Logged("bot: answered 'BonusOffer_Rv'"));
    // The offer before the run, the unlock when the video was watched, the run the mode
    // starts itself, three knock-outs,
    // the completion and the finish it sends, the won end and the restart at once.
    EXPECT_EQ(run.MessageTypes({"GameMode_KillAllEnemies_Msg_Activated", "Ads_WatchedAd", "GameMode_KillAllEnemies_Msg_Started",
                                "GameMode_KillAllEnemies_Msg_Skipped", "Game_GameStarted", "Enemy_Msg_Death",
                                "GameMode_KillAllEnemies_Msg_Completed", "Game_GameEnded", "Game_RestartGame"}),
              (std::vector<std::string>{"GameMode_KillAllEnemies_Msg_Activated", "GameMode_KillAllEnemies_Msg_Started",
                                        "Ads_WatchedAd", "Game_GameStarted", "Enemy_Msg_Death",
                                        "Enemy_Msg_Death", "Enemy_Msg_Death", "GameMode_KillAllEnemies_Msg_Completed",
                                        "Game_GameEnded", "Game_RestartGame"}));
    const auto ended = run.Messages("Game_GameEnded");
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0]["fields"]["success"], true);
    // Completed half a second (30 frames) after the last death.
    const auto deaths = run.Messages("Enemy_Msg_Death");
    const auto completed = run.Messages("GameMode_KillAllEnemies_Msg_Completed");
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0]["frame"].get<int>() - deaths.back()["frame"].get<int>(), 30);
    EXPECT_EQ(Design(run, "Bonus:"), (std::vector<std::string>{"Bonus:Activated:" + tag, "Bonus:Started:" + tag, "Bonus:Completed:" + tag}));
}

TEST_F(CombatRunsTest, DecliningTheBonusOfferSkipsTheLevelAsAWinAndMovesOn) {
    const int level = LevelNumber("BonusBrawl");
    const std::string tag = std::to_string(level) + "-BonusBrawl";
    const nlohmann::json script = {
        {"seed", 3}, {"frames", 900}, {"size", {1080, 1920}}, {"prefs", {{"CurrentLevel", level}}},
        {"ads", {{"fill", true}, {"loadLatency", 0.2}, {"adDuration", 1.0}}},
        {"input", {{{"frame", 60}, {"tap", "Canvas/BonusOffer/Offer/BonusOffer_NoThanks"}},
                   {{"frame", 64}, {"tap", "Canvas/BonusOffer/Offer/BonusOffer_NoThanks"}}}},
        {"until", {{"message", "Game_RestartGame"}, {"count", 1}, {"thenFrames", 180}}}};
    const RunOutput run = PlayJson(script.dump(), kFreshDevice);
    ASSERT_EQ(run.summary.stopReason, "until");
    // Declined once, though tapped twice: skipped, started, won, restarted; on to the next
    // level after the interstitial. The mode's own end handler asks for the restart too;
    // the game manager ignores the second request.
    EXPECT_EQ(run.MessageTypes({"GameMode_KillAllEnemies_Msg_Skipped", "GameMode_KillAllEnemies_Msg_Started",
                                "Game_StartGame", "Game_GameEnded", "Game_RestartGame"}),
              (std::vector<std::string>{"GameMode_KillAllEnemies_Msg_Skipped", "Game_StartGame", "Game_GameEnded",
                                        "Game_RestartGame", "Game_RestartGame"}));
    EXPECT_TRUE(run.Logged("restart already under way"));
    const auto ended = run.Messages("Game_GameEnded");
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0]["fields"]["success"], true);
    EXPECT_EQ(run.prefs["CurrentLevel"], level + 1);
    EXPECT_EQ(Design(run, "Bonus:"), (std::vector<std::string>{"Bonus:Activated:" + tag, "Bonus:Skipped:" + tag}));
}

}  // namespace
}  // namespace heft::app::test
