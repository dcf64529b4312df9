/*
 * Checks how checkpoints and design events pass through the GAEvents queue to a sender that the
 * fixture replaces with a plain list. Events are held until StartSendingMsgs() opens the gate, and
 * then go out during a frame step, so tests step before reading the list. Checkpoints come from
 * the static call, from the manager, or from designer-placed components.
 */
#include <gtest/gtest.h>

#include "game/analytics/CheckPointManager.h"
#include "game/analytics/CheckPoint_Action.h"
#include "game/analytics/GAEvents.h"
#include "game/core/GameMessages.h"
#include "game/core/Level.h"
#include "tests/game/core/BusFixture.h"

namespace heft::test {
namespace {

class CheckpointsTest : public BusWorld {
protected:
    void SetUp() override {
        BusWorld::SetUp();
        GAEvents::SetSender([this](std::string_view n) { sent.emplace_back(n); });
        queue = Make("Analytics")->AddComponent<GAEvents>();
        GamePrefs::SetInt("CurrentLevel", 12);
        // Expected names contain "12-A": the number is the CurrentLevel preference set above, the
        // letter is the name of the object that holds the Level.
        Make("A")->AddComponent<Level>();
    }
    GAEvents* queue = nullptr;
    std::vector<std::string> sent;
};

TEST_F(CheckpointsTest, EventsQueuedBeforeTheGateAreSentInOrderOnTheFirstFrameAfterIt) {
    CheckPointManager::SendCheckpoint("Scene_Start");
    GAEvents::AddDesignEvent("Level:Started:12-A");
    CheckPointManager::SendCheckpoint("Wheel_Started");
    Step(5);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(queue->pendingCount(), 3u);
    GAEvents::StartSendingMsgs();
    Step();
    EXPECT_EQ(sent, (std::vector<std::string>{"CP:12-A-Scene_Start", "Level:Started:12-A", "CP:12-A-Wheel_Started"}));
    GAEvents::AddDesignEvent("later");
    Step();
    EXPECT_EQ(sent.back(), "later");
}

TEST_F(CheckpointsTest, ASecondQueueRemovesItselfAndTheFirstKeepsItsEvents) {
    GAEvents::AddDesignEvent("pending");
    // The second component removes its whole object in the next frame, and the static instance
    // keeps pointing at the first queue with its one event.
    Make("Analytics2")->AddComponent<GAEvents>();
    Step();
    EXPECT_EQ(GAEvents::instance.Get(), queue);
    EXPECT_EQ(GameObject::Find("Analytics2"), nullptr);
    EXPECT_EQ(queue->pendingCount(), 1u);
}

TEST_F(CheckpointsTest, ManagerReportsSceneStartAndGameStart) {
    GAEvents::StartSendingMsgs();
    Make("CP")->AddComponent<CheckPointManager>();
    Step(3);
    EXPECT_EQ(sent, std::vector<std::string>{"CP:12-A-Scene_Start"});
    Msg::Queue<Game_GameStarted>(12);
    Step(2);
    EXPECT_EQ(sent.back(), "CP:12-A-Game_Start");
}

TEST_F(CheckpointsTest, DesignerCheckpointsAreSentOnce) {
    GAEvents::StartSendingMsgs();
    auto* action = Make("act")->AddComponent<CheckPoint_Action>();
    action->msg = "Door";
    action->SendCheckPoint();
    action->SendCheckPoint();
    auto* trigger = Make("trig")->AddComponent<CheckPoint_Trigger>();
    trigger->msg = "Gate";
    GameObject* rock = Make("rock");
    GameObject* player = Make("player");
    player->SetTag("Player");
    // An object without the Player tag sends nothing and does not use up the trigger: the player's
    // first entry still sends "Gate", the second is ignored.
    trigger->EnteredBy(*rock);
    trigger->EnteredBy(*player);
    trigger->EnteredBy(*player);
    Step();
    EXPECT_EQ(sent, (std::vector<std::string>{"CP:12-A-Door", "CP:12-A-Gate"}));
}

}  // namespace
}  // namespace heft::test
