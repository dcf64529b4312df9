/*
 * Checks how weapons are offered, equipped and used, from the pickup in a level to the enemy that
 * is struck. The progression tests go through Play, which builds a level's scene, ends the level
 * by message and destroys the scene, so what carries over to the next level has to live outside
 * those scene objects. The other tests set up a manager, a holder or a weapon directly and call
 * the holder's range and attack methods by hand, in place of colliders and animation events. The
 * fixture owns the weapons, and managers and holders are given plain pointers to them.
 */
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "game/player/PlayerAnimator.h"

#include "game/combat/WeaponSystemMessages.h"
#include "game/combat/WeaponSystem_Collider.h"
#include "game/combat/WeaponSystem_Manager.h"
#include "game/combat/WeaponSystem_Player.h"
#include "game/combat/WeaponSystem_Prefab.h"
#include "game/combat/WeaponSystem_Weapon_Empty.h"
#include "game/combat/WeaponSystem_Weapon_Punch.h"
#include "game/core/GameManager.h"
#include "game/core/GameMessages.h"
#include "game/economy/CollectibleItem.h"
#include "tests/game/combat/CombatFixture.h"

namespace heft::test {
namespace {

// A pickup taken by hand: Take() runs the owner's callback as a completed item would.
class HandItem final : public CollectibleItem {
public:
    void Initialize(Action onCollected) override { collected = std::move(onCollected); }
    void TimerComplete() override { Take(); }
    void Take() {
        if (collected) collected();
    }
    Action collected;
};

// Plays levels one scene at a time: each has a catalogue, the player's weapon holder and
// a weapon pickup, as a level from the weapon levels on does.
class WeaponTest : public CombatWorld {
protected:
    // Makes three weapons, Fists0 to Fists2. Play hands the manager the first two by default, so
    // offers wrap after Fists1, while the index test uses all three.
    void SetUp() override {
        CombatWorld::SetUp();
        for (int i = 0; i < 3; ++i) {
            auto w = std::make_unique<WeaponSystem_Weapon_Punch>();
            w->WeaponName = "Fists" + std::to_string(i);
            catalogue.push_back(std::move(w));
        }
    }

    struct Level {
        bool pickupShown = false;
        std::string offered;   // weapon on the pickup
        std::string equipped;  // weapon in the holder at the start ("" = the empty one)
    };
    // Runs one level from building its scene to destroying it and reports what the player saw. The
    // calls in a test share the progress left by earlier ones, so their order is part of the test.
    Level Play(int number, bool take, size_t catalogueSize = 2) {
        GameManager::SetCurrentLevel(number);
        GameObject* scene = Make("Level" + std::to_string(number));
        auto* manager = Make("Weapons", scene->transform())->AddComponent<WeaponSystem_Manager>();
        for (size_t i = 0; i < catalogueSize; ++i) manager->weapons.push_back(catalogue[i].get());
        manager->emptyWeapon = &empty;
        MakePlayer(0.5f);
        root->transform()->SetParent(scene->transform());
        auto* holder = root->AddComponent<WeaponSystem_Player>();
        holder->player = player;
        player->weapon = holder;
        GameObject* pickupObject = Make("Pickup", scene->transform());
        auto* item = pickupObject->AddComponent<HandItem>();
        auto* pickup = pickupObject->AddComponent<WeaponSystem_Prefab>();
        pickup->collectibleItem = item;
        // The links between manager, holder, player and pickup are all in place before the first
        // step, because the components' start-up work runs in these frames and decides what is
        // shown.
        Steps(2);
        Level l;
        // Read before Take runs below, so it tells what the level began with and not what its own
        // pickup gave.
        l.equipped = holder->weapon && holder->weapon != &empty ? holder->weapon->WeaponName : "";
        l.pickupShown = pickupObject->activeSelf();
        if (l.pickupShown) {
            // The "?" marks a pickup that is shown without a weapon. It matches no expected name,
            // so that state fails the test instead of passing for a hidden pickup, which leaves
            // the text empty.
            l.offered = pickup->myWeapon ? pickup->myWeapon->WeaponName : "?";
            if (take) item->Take();
        }
        // The end is announced while the scene still exists, and the two steps let the message be
        // delivered before its listeners are destroyed.
        Msg::Queue<Game_GameEnded>(number, true, "");
        Steps(2);
        Object::Destroy(scene);
        // Gives the destruction a frame to finish, so the next Play does not start beside the old
        // scene's objects.
        Steps(1);
        return l;
    }

    std::vector<std::unique_ptr<WeaponSystem_Weapon_Punch>> catalogue;
    WeaponSystem_Weapon_Empty empty;
};

TEST_F(WeaponTest, DefaultProgressionOffersFromLevelFiveAndAWeaponServesTwoLevels) {
    struct Case {
        int level;
        bool take;
        bool shown;
        const char* offered;
        const char* equipped;
    };
    // The rows run in order on shared progress: taking Fists0 in level 5 is what makes level 6
    // start with it and hide the pickup, and that second use is what brings Fists1 in level 7.
    const Case cases[] = {
        {1, false, false, "", ""},     {4, false, false, "", ""},
        {5, true, true, "Fists0", ""},  // taken: used once in this level
        {6, false, false, "", "Fists0"},  // starts with it, its last level
        {7, false, true, "Fists1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Level l = Play(c.level, c.take);
        EXPECT_EQ(l.pickupShown, c.shown);
        EXPECT_EQ(l.offered, c.offered);
        EXPECT_EQ(l.equipped, c.equipped);
    }
}

// With two weapons in the catalogue, the untaken offers go through index 0, then 1, and the next
// step to 2 is past the end and comes back to 0.
TEST_F(WeaponTest, PickupLeftUntakenMakesTheNextLevelOfferTheNextWeapon) {
    EXPECT_EQ(Play(5, false).offered, "Fists0");
    EXPECT_EQ(Play(6, false).offered, "Fists1");
    EXPECT_EQ(Play(7, false).offered, "Fists0") << "wraps past the end";
}

TEST_F(WeaponTest, SelectedIndexWrapsAndTheCountIsClamped) {
    GameObject* g = Make("Weapons");
    auto* manager = g->AddComponent<WeaponSystem_Manager>();
    for (auto& w : catalogue) manager->weapons.push_back(w.get());
    // Index 2 is the last of three weapons, so one advance would reach 3 and gives 0 instead.
    manager->SetSelectedWeapon(2);
    WeaponSystem_Manager::AdvanceWeapon();
    EXPECT_EQ(manager->SelectedWeapon(), 0);
    // The count is held between 0 and 2: 9 is stored as 2, and -1 as 0.
    WeaponSystem_Manager::SetCurrentLevelsPerWeapon(9);
    EXPECT_EQ(WeaponSystem_Manager::CurrentLevelsPerWeapon(), 2);
    WeaponSystem_Manager::SetCurrentLevelsPerWeapon(-1);
    EXPECT_EQ(WeaponSystem_Manager::CurrentLevelsPerWeapon(), 0);
}

TEST_F(WeaponTest, PunchThrowsAwayFromExactlyPointThreeAndPullsInBelow) {
    struct Case {
        float size;
        float dirZ;  // enemy stands at +z from the player
    };
    // The limit belongs to the outward side: 0.3 gives +z, while 0.29 gives -z and pulls the enemy
    // towards the player.
    for (const Case c : {Case{0.3f, 1.0f}, Case{0.29f, -1.0f}, Case{0.8f, 1.0f}}) {
        SCOPED_TRACE(c.size);
        Vector3 d = WeaponSystem_Weapon_Punch::PunchDirection(c.size, {0, 0, 0}, {0, 0, 2});
        // The result keeps the length of the offset between the two positions. The enemy is 2
        // away, so z is 2 or -2, not a unit vector.
        EXPECT_FLOAT_EQ(d.z, 2.0f * c.dirZ);
    }
    MakePlayer(0.3f);
    Enemy* e = MakeEnemy("Grunt", {0, 0.6f, 2});
    Steps(1);
    // The hit is applied directly, without a holder or a hit window, so the checks below see the
    // effect of the weapon alone.
    catalogue[0]->OnHitEnemy(player, e);
    EXPECT_TRUE(e->IsDead());
    EXPECT_TRUE(e->IsOverKill());
    EXPECT_GT(Limb(e)->velocity().z, 0.0f) << "thrown away from the player";
    EXPECT_NEAR(Limb(e)->velocity().y, 0.0f, 1e-4f) << "a punch has no lift";
}

TEST_F(WeaponTest, AttackRangeBlendsItsDimensionsBySize) {
    EXPECT_FLOAT_EQ(WeaponSystem_Collider::Blend(1.0f, 2.0f, 5.0f, 0.0f), 1.0f);
    EXPECT_FLOAT_EQ(WeaponSystem_Collider::Blend(1.0f, 2.0f, 5.0f, 0.5f), (1.0f + 4.0f + 5.0f) / 4.0f);
    EXPECT_FLOAT_EQ(WeaponSystem_Collider::Blend(1.0f, 2.0f, 5.0f, 1.0f), 5.0f);
}

TEST_F(WeaponTest, HolderHitsListedEnemiesOnlyInTheHitWindowAndDropsTheDead) {
    MakePlayer(0.5f);
    auto* holder = root->AddComponent<WeaponSystem_Player>();
    holder->player = player;
    holder->forceWeapon = true;
    holder->weapon = catalogue[0].get();
    Enemy* a = MakeEnemy("A", {0, 0.6f, 2});
    Enemy* b = MakeEnemy("B", {3, 0.6f, 2});
    Steps(1);
    // A repeated enemy is listed once, null is not listed, and b leaves again, so a single entry
    // for a remains.
    holder->EnemyInRange(a);
    holder->EnemyInRange(a);
    holder->EnemyInRange(nullptr);
    holder->EnemyInRange(b);
    holder->EnemyOutOfRange(b);
    ASSERT_EQ(holder->Enemies().size(), 1u);
    Steps(3);
    EXPECT_FALSE(a->IsDead()) << "outside the hit window";
    // This event opens the hit window. The enemy was already listed during the three steps before
    // it, so being in range is not enough to be struck.
    holder->OnAttackEvents("Check_Started");
    Steps(1);
    EXPECT_TRUE(a->IsDead());
    Steps(6);  // past the clean-up interval
    EXPECT_TRUE(holder->Enemies().empty());
    holder->OnAttackEvents("Check_Finished");
    EXPECT_FALSE(holder->IsChecking());
    holder->EnemyInRange(a);
    EXPECT_TRUE(holder->Enemies().empty()) << "dead enemies are not taken in";
}

// The attack's hit window opens once per entry into the attack state, so the attack must
// stop when the range empties, however it empties: a killed enemy's collider switches off
// and simply leaves the range, and the clean-up never runs with nobody in range.
TEST_F(WeaponTest, AttackStopsWhenTheLastEnemyLeavesTheRangeSoTheNextOneIsStruckAfresh) {
    RegisterAnimTypes(TypeRegistry::Instance());
    // The controller has the two parameters and a single state without transitions. That is enough
    // here, since the test reads the Attacking parameter and not the state being played.
    auto controller = ParseAnimatorController(nlohmann::json::parse(R"({"type": "AnimatorController",
        "parameters": [{"name": "Attacking", "type": "bool"}, {"name": "AttackType", "type": "int"}],
        "layers": [{"name": "Base", "defaultState": "Idle", "states": [{"name": "Idle"}]}]})"), "test controller");
    ASSERT_TRUE(controller);
    MakePlayer(0.5f);
    Animator* animator = root->AddComponent<Animator>();
    animator->SetController(controller.get());
    auto* driver = root->AddComponent<PlayerAnimator>();
    driver->animator = animator;
    player->animator = driver;
    auto* holder = root->AddComponent<WeaponSystem_Player>();
    holder->player = player;
    holder->forceWeapon = true;
    holder->weapon = catalogue[0].get();
    Enemy* a = MakeEnemy("A", {0, 0.6f, 2});
    Enemy* b = MakeEnemy("B", {1, 0.6f, 2});
    Steps(1);
    holder->EnemyInRange(a);
    holder->EnemyInRange(b);
    holder->EnemyOutOfRange(a);
    // No step runs between the range calls and these checks, so the flag has to change within
    // EnemyInRange and EnemyOutOfRange themselves.
    EXPECT_TRUE(animator->GetBool("Attacking")) << "one still in range";
    holder->EnemyOutOfRange(b);
    EXPECT_FALSE(animator->GetBool("Attacking"));
    // The flag has to drop to false before it rises again. Had it stayed true when the range
    // emptied, the attack state would not be entered anew and b would meet no fresh hit window.
    holder->EnemyInRange(b);
    EXPECT_TRUE(animator->GetBool("Attacking"));
}

}  // namespace
}  // namespace heft::test
