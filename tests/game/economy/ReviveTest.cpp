/*
 * Checks what follows a death: about a second later either a revive offer opens and freezes time,
 * or the level ends as lost. The tests queue a death, step past the delay and answer by watching
 * the video or declining, then read the menu, the time scale, the checkpoints and the recorded end
 * requests. The player template comes from a temporary content folder that each test creates and
 * removes.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/Prefab.h"
#include "game/ads/RvVideo.h"
#include "game/economy/ReviveManager.h"
#include "game/player/PlayerMessages.h"
#include "tests/game/economy/RunOffersFixture.h"

namespace heft::test {
namespace {

// The revive offer with its menu and video; the player template is a plain object, so a
// revive can be followed without the whole character.
class ReviveTest : public RunOffersWorld {
protected:
    void SetUp() override {
        RunOffersWorld::SetUp();
        // The process id keeps test processes that run side by side from deleting each other's
        // folder.
        dir = std::filesystem::temp_directory_path() / ("heft_revive_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "Revived.json") << R"([{"id": "p", "name": "Revived"}])";
        AssetDatabase::SetContentRoot(dir.string());
    }
    void TearDown() override {
        // The time scale is global and an open offer leaves it at 0, so it is put back before the
        // next test. The folder goes last, after the world that loaded from it.
        Time::SetTimeScale(1.0f);
        RunOffersWorld::TearDown();
        std::filesystem::remove_all(dir);
    }
    ReviveManager* MakeManager(bool withPrefab = true) {
        GameObject* g = Make("Revive");
        revive = g->AddComponent<ReviveManager>();
        revive->RvMenu = Make("RvMenu");
        revive->RvMenu->SetActive(false);
        revive->rvVideo = Make("Offer")->AddComponent<RvVideo>();
        if (withPrefab) revive->PlayerPrefab = AssetDatabase::Load<Prefab>("Revived.json");
        Step();
        return revive;
    }
    void Die(const std::string& reason) {
        Msg::Queue<Player_Msg_Death>(reason);
        Step();
    }
    static GameObject* Revived() {
        // Either name is accepted, with or without the clone suffix; the result is null when no
        // player was revived.
        GameObject* g = GameObject::Find("Revived(Clone)");
        return g ? g : GameObject::Find("Revived");
    }
    // The revive's own checkpoints (the video adds its before and after ones).
    std::vector<std::string> ReviveCheckpoints() const {
        std::vector<std::string> out;
        for (const std::string& c : Checkpoints())
            if (c.rfind("Revive_", 0) == 0) out.push_back(c);
        return out;
    }

    std::filesystem::path dir;
    ReviveManager* revive = nullptr;
};

TEST_F(ReviveTest, ASecondAfterDeathTheOfferOpensOnlyWhenEnabledAndAVideoIsThere) {
    struct Case {
        const char* name;
        bool enabled, videoReady;
        bool offer;
    };
    for (const Case& c : {Case{"offer", true, true, true}, Case{"switched off", false, true, false},
                          Case{"no video", true, false, false}}) {
        SCOPED_TRACE(c.name);
        remote.values["Revive_Enabled"] = c.enabled ? "true" : "false";
        ads->rvReady = c.videoReady;
        events.clear();
        requests->ends.clear();
        MakeManager();
        Die("fallen");
        // The decision is bracketed: nothing has happened after 0.9 s, and by 1.1 s the offer is
        // open or the level has ended.
        StepSeconds(0.9f);
        EXPECT_TRUE(requests->ends.empty());
        EXPECT_FALSE(revive->RvMenu->activeSelf());
        StepSeconds(0.2f);
        EXPECT_EQ(revive->OfferOpen(), c.offer);
        EXPECT_EQ(revive->RvMenu->activeSelf(), c.offer);
        EXPECT_EQ(Time::timeScale(), c.offer ? 0.0f : 1.0f);
        EXPECT_EQ(Checkpoints(), std::vector<std::string>{c.offer ? "Revive_Open" : "Revive_Restart"});
        EXPECT_EQ(requests->ends, c.offer ? std::vector<std::string>{} : std::vector<std::string>{"loss:fallen"});
        Time::SetTimeScale(1.0f);
        // The rounds share one world. A manager left over from this round would also hear the next
        // death and add its own end or checkpoint.
        Object::Destroy(revive->gameObject());
        Step();
    }
}

TEST_F(ReviveTest, DecliningEndsWithTheReasonOfTheDeathThatOpenedTheOffer) {
    MakeManager();
    Die("Bullet");
    Die("fallen");  // the body falls through the bounds afterwards: the same death
    StepSeconds(1.1f);
    ASSERT_TRUE(revive->OfferOpen());
    StepSeconds(3.0f);  // time is frozen: the offer waits
    EXPECT_TRUE(requests->ends.empty());
    revive->Decline();
    Step();
    // The first death's reason is kept; the later fall must neither replace it nor cause a second
    // end.
    EXPECT_EQ(requests->ends, std::vector<std::string>{"loss:Bullet"});
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // The length of the physics step has to be back at 0.02 as well, not just the time scale.
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_FALSE(revive->RvMenu->activeSelf());
}

TEST_F(ReviveTest, WatchingRevivesAtTheStartAndASecondDeathGetsItsOwnOffer) {
    MakeManager();
    Die("fallen");
    StepSeconds(1.1f);
    revive->rvVideo->OnRVButtonClicked();  // the video is watched at once
    Step();
    EXPECT_EQ(ReviveCheckpoints(), (std::vector<std::string>{"Revive_Open", "Revive_Watched"}));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(revive->RvMenu->activeSelf());
    ASSERT_NE(Revived(), nullptr);
    // The template holds only an id and a name, so this position must come from the revive and not
    // from the file.
    EXPECT_EQ(Revived()->transform()->position(), (Vector3{0, 0, -5}));
    EXPECT_TRUE(requests->ends.empty());

    // The first offer must leave nothing behind: time has to run again for the 1.1 s to pass, and
    // the end must carry "Stabbed" instead of the earlier "fallen".
    Die("Stabbed");
    StepSeconds(1.1f);
    EXPECT_TRUE(revive->OfferOpen());
    revive->rvVideo->OnLoseItButtonClicked();
    Step();
    EXPECT_EQ(requests->ends, std::vector<std::string>{"loss:Stabbed"});
}

TEST_F(ReviveTest, DeathsAfterTheFinishOrTheLevelEndOpenNoOffer) {
    MakeManager();
    Msg::Queue<Player_Msg_FinishLine>();
    Step();
    Die("fallen");
    // 1.5 s is well past the delay of about 1 s. The finish has already decided the run, so the
    // fall brings no offer, no end and no checkpoint.
    StepSeconds(1.5f);
    EXPECT_FALSE(revive->OfferOpen());
    EXPECT_TRUE(requests->ends.empty());
    EXPECT_TRUE(Checkpoints().empty());
}

TEST_F(ReviveTest, AMissingPlayerTemplateEndsTheLevelInsteadOfLeavingNoPlayer) {
    MakeManager(false);
    Die("fallen");
    StepSeconds(1.1f);
    // The video is watched, but there is no template to build a player from. The level then ends
    // with the reason of the death, and time must run again although nobody was revived.
    revive->rvVideo->OnRVButtonClicked();
    Step();
    EXPECT_EQ(requests->ends, std::vector<std::string>{"loss:fallen"});
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace heft::test
