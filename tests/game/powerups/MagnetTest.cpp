/*
 * Tests the magnet power-up over a run of level scenes: when a pickup is offered, how long a taken
 * magnet lasts, and how the player's magnet and a coin respond. Level() must come first, because
 * it builds the objects that TakePickup() and the checks use. TakePickup() then drives the item
 * through its trigger, and EndLevel() queues the message that closes the level. The activation
 * state is read through statics of PowerUps_Magnet_Manager and carries over when Level() replaces
 * the scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/analytics/PowerUps_Magnet_Events.h"
#include "game/core/GameManager.h"
#include "game/powerups/CollectibleItem_PopUp.h"
#include "game/powerups/PowerUps_Magnet_Coin.h"
#include "game/powerups/PowerUps_Magnet_DisableIfNotEnabled.h"
#include "game/powerups/PowerUps_Magnet_Manager.h"
#include "game/powerups/PowerUps_Magnet_Player.h"
#include "game/powerups/PowerUps_Magnet_Prefab.h"
#include "tests/game/economy/RunOffersFixture.h"

namespace heft::test {
namespace {

// One level scene at a time: the magnet's manager, a pickup with its stay-in-zone item,
// a hider and the player's magnet.
class MagnetTest : public RunOffersWorld {
protected:
    void SetUp() override {
        RunOffersWorld::SetUp();
        // Made without the scene as parent, so it stays when Level() destroys a scene.
        Make("Relays")->AddComponent<PowerUps_Magnet_Events>();
    }
    void Level(int level) {
        // The step between destroying the old scene and building the new one keeps two levels'
        // components from running together. On the first call scene is null and only the step
        // runs.
        if (scene) Object::Destroy(scene);
        Step();
        // Set before the components exist, so that whatever they read at startup is already the
        // new level.
        GameManager::SetCurrentLevel(level);
        scene = Make("Scene");
        Make("Manager", scene->transform())->AddComponent<PowerUps_Magnet_Manager>();
        GameObject* p = Make("Pickup", scene->transform());
        pickup = p->AddComponent<PowerUps_Magnet_Prefab>();
        item = p->AddComponent<CollectibleItem_PopUp>();
        pickup->collectibleItem = item;
        hider = Make("OnlyWithMagnet", scene->transform());
        hider->AddComponent<PowerUps_Magnet_DisableIfNotEnabled>();
        Step(4);  // the pickup reports itself a frame after it starts
    }
    // Calls the trigger handler directly instead of relying on physics. The 1.1 seconds outlast
    // the item's default stay time, which is left unchanged here.
    void TakePickup() {
        GameObject* b = Make("Body", scene->transform());
        b->SetTag("Player");
        item->OnTriggerEnter(*b->AddComponent<BoxCollider>());
        StepSeconds(1.1f);
    }
    void EndLevel(bool won) {
        // The message is queued, not sent at once; the step that follows gives it time to arrive.
        Msg::Queue<Game_GameEnded>(GameManager::CurrentLevel(), won, std::string());
        Step();
    }
    bool PickupShown() const { return pickup->gameObject()->activeSelf(); }

    GameObject* scene = nullptr;
    PowerUps_Magnet_Prefab* pickup = nullptr;
    CollectibleItem_PopUp* item = nullptr;
    GameObject* hider = nullptr;
};

// The two flags are not opposites: without videos the pickup is gone, yet the "OnlyWithMagnet"
// object stays visible. Before level 4 or when switched off, both disappear.
TEST_F(MagnetTest, NoPickupBeforeTheStartLevelNorWithoutVideosNorWhenSwitchedOff) {
    struct Case {
        const char* name;
        int level;
        const char* rv;
        const char* enabled;
        bool pickup, hidden;
    };
    for (const Case& c : {Case{"level 3", 3, "true", "true", false, true}, Case{"level 4", 4, "true", "true", true, false},
                          Case{"no videos", 5, "false", "true", false, false},
                          Case{"switched off", 5, "true", "false", false, true}}) {
        SCOPED_TRACE(c.name);
        remote.values["RV_Enabled"] = c.rv;
        remote.values["PowerUps_Magnet_Enabled"] = c.enabled;
        // Events of the previous case would otherwise satisfy or spoil the Sent() check below.
        events.clear();
        Level(c.level);
        EXPECT_EQ(PickupShown(), c.pickup);
        EXPECT_EQ(hider->activeSelf(), !c.hidden);
        EXPECT_EQ(Sent("Magnet:Spawned:" + std::to_string(c.level) + "-"), c.pickup);
    }
}

TEST_F(MagnetTest, AMagnetTakenInLevelFiveLastsThroughTheEndOfLevelSix) {
    Level(5);
    ASSERT_TRUE(PickupShown());
    TakePickup();
    EXPECT_FALSE(PickupShown());
    EXPECT_TRUE(PowerUps_Magnet_Manager::Activated());
    EXPECT_EQ(Checkpoints(), std::vector<std::string>{"Magnet_Activated"});
    EXPECT_TRUE(Sent("Magnet:Activated:5-"));
    EXPECT_TRUE(Sent("Magnet:ActivatedCount:1"));
    // The stored number runs one ahead of the number sent: the event carried 1, and 2 is kept.
    EXPECT_EQ(GamePrefs::GetInt("Magnet_ActivatedCount"), 2);
    EndLevel(true);
    EXPECT_EQ(PowerUps_Magnet_Manager::UserMagnetRemaining(), 1);
    Level(6);
    EXPECT_FALSE(PickupShown());  // held: no pickup offered
    EndLevel(false);              // a lost level counts too
    EXPECT_EQ(PowerUps_Magnet_Manager::UserMagnetRemaining(), 0);
    EXPECT_FALSE(PowerUps_Magnet_Manager::Activated());
    // Nothing is taken in level 7, so ending it must leave the remainder at 0, not push it to -1.
    Level(7);
    EXPECT_TRUE(PickupShown());
    EndLevel(true);
    EXPECT_EQ(PowerUps_Magnet_Manager::UserMagnetRemaining(), 0);
}

TEST_F(MagnetTest, ThePlayersMagnetIsOnOnlyWhileActiveAndCaughtCoinsFlyToThePlayer) {
    Level(5);
    GameObject* holder = Make("PlayerMagnet", scene->transform());
    auto* magnet = holder->AddComponent<PowerUps_Magnet_Player>();
    GameObject* visual = Make("MagnetVisual", scene->transform());
    magnet->Initialize(visual);
    EXPECT_EQ(holder->transform()->parent(), nullptr);  // stands at the scene root
    EXPECT_FALSE(holder->activeSelf());
    EXPECT_FALSE(visual->activeSelf());
    TakePickup();
    EXPECT_TRUE(holder->activeSelf());
    EXPECT_TRUE(visual->activeSelf());

    GameObject* coin = Make("Coin", scene->transform());
    coin->transform()->SetPosition({0, 0, 10});
    auto* flying = coin->AddComponent<PowerUps_Magnet_Coin>();
    GameObject* zone = Make("Zone", holder->transform());
    zone->SetTag("Player_Magnet");
    // This collider has no magnet tag, so touching it must leave the coin alone; the tagged zone
    // below is what activates it.
    auto* wrong = Make("Wrong", scene->transform())->AddComponent<BoxCollider>();
    flying->OnTriggerEnter(*wrong);
    EXPECT_FALSE(flying->activated());
    flying->OnTriggerEnter(*zone->AddComponent<BoxCollider>());
    EXPECT_TRUE(flying->activated());
}

}  // namespace
}  // namespace heft::test
