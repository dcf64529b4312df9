/*
 * Loads the obstacle prefabs from their JSON files into a physics world, sends the player's ball
 * into them and checks the state they end up in. The fixture registers the component types first,
 * since the loader has to build them by name. A test then makes the runner, loads its prefabs and
 * flies the ball, so that contacts come from real physics steps and not from direct calls. Sizes
 * are chosen on either side of a prefab's threshold, or equal to a door's target.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/audio/AudioTypes.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/SceneLoader.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITypes.h"
#include "game/library/LibraryTypes.h"
#include "game/manipulators/ManipulatorsTypes.h"
#include "game/manipulators/workers/WorkersTypes.h"
#include "game/obstacles/Bar.h"
#include "game/obstacles/Scale_Door.h"
#include "game/obstacles/Wall.h"
#include "game/obstacles/Wall_Bar.h"
#include "tests/game/obstacles/ObstacleFixture.h"

namespace heft::test {
namespace {

// The shipped obstacle prefabs, placed 2 m ahead of a player who runs into them.
class ObstaclePrefabTest : public ObstacleWorld {
protected:
    void SetUp() override {
        ObstacleWorld::SetUp();
        TypeRegistry& r = TypeRegistry::Instance();
        RegisterRenderTypes(r);
        RegisterAudioTypes(r);
        RegisterLibraryTypes(r);
        RegisterManipulatorsTypes(r);
        RegisterManipulatorWorkerTypes(r);
        RegisterUITypes(r);  // the size door's world-space texts
        AssetDatabase::SetContentRoot(SourceDir() + "/content");
    }
    // A file that cannot be opened is not detected here; it reaches the loader as empty text.
    // Loader errors become test failures, and anything but exactly one root object returns null,
    // so callers assert the result before using it.
    GameObject* Load(const std::string& prefab, Vector3 at) {
        const std::string file = "prefabs/obstacles/" + prefab + ".json";
        std::ifstream in(SourceDir() + "/content/" + file);
        std::stringstream text;
        text << in.rdbuf();
        DataErrors errors;
        std::vector<GameObject*> roots;
        EXPECT_TRUE(LoadObjectsFromText(text.str(), file, nullptr, errors, &roots));
        for (const auto& e : errors.list()) ADD_FAILURE() << e.ToString();
        if (roots.size() != 1) return nullptr;
        roots[0]->transform()->SetPosition(at);
        return roots[0];
    }
    // The player's ball at running height, `size` big, 2 m before z = 0.
    void Runner(float size) {
        // With a radius of 0.5 m, a centre at z = -2.5 puts the front of the ball at z = -2.
        MakePlayer(size, {0, 1, -2.5f});
        ball->transform()->SetPosition({0, 1, -2.5f});
    }
};

TEST_F(ObstaclePrefabTest, GlassShattersForABigBodyAndBouncesASmallOne) {
    for (float size : {0.4f, 0.9f}) {
        SCOPED_TRACE(size);
        // gtest sets up once per test, so each size rebuilds the world by hand; ending on SetUp
        // leaves one TearDown for gtest itself.
        TearDown();
        SetUp();
        Runner(size);
        GameObject* glass = Load("GlassWall", {0, 0, 0});
        ASSERT_TRUE(glass);
        // 30 steps of 0.02 s at 5 m/s cover 3 m, enough for the 2 m gap to the glass.
        Fly({0, 0, 5}, 30);
        const bool big = size > 0.7f;
        EXPECT_EQ(glass->transform()->Find("Shards")->gameObject()->activeSelf(), big);
        EXPECT_EQ(glass->transform()->Find("Pane")->gameObject()->activeSelf(), !big);
        EXPECT_EQ(Pushes(), big ? 0 : 1);
    }
}

TEST_F(ObstaclePrefabTest, BrickWallCollapsesOnlyForABigBody) {
    for (float size : {0.4f, 0.9f}) {
        SCOPED_TRACE(size);
        TearDown();
        SetUp();
        Runner(size);
        GameObject* wall = Load("BrickWall", {0, 0, 0});
        ASSERT_TRUE(wall);
        Fly({0, 0, 5}, 30);
        const bool big = size > 0.6f;
        BreackableWall* bricks = wall->GetComponent<BreackableWall>();
        // With no pieces the loop below would pass without checking anything.
        ASSERT_FALSE(bricks->Pieces.empty());
        EXPECT_EQ(bricks->myCollider->isTrigger(), big) << "a collapsed wall lets the player through";
        // The pieces swap roles with the wall: they turn solid when it collapses and stay triggers
        // while it stands.
        for (const Ref<Collider>& p : bricks->Pieces) EXPECT_EQ(p->isTrigger(), !big);
        EXPECT_EQ(Pushes(), big ? 0 : 1);
    }
}

TEST_F(ObstaclePrefabTest, SizeDoorShowsItsTargetAndOpensAtThatSize) {
    Runner(0.5f);
    GameObject* door = Load("SizeDoor", {0, 0, 1});
    ASSERT_TRUE(door);
    // The flight covers 1.5 m, so the ball's front ends near z = -0.5; the door reacts well before
    // its own origin at z = 1.
    Fly({0, 0, 3}, 25);
    EXPECT_EQ(door->transform()->Find("Sign/Target")->gameObject()->GetComponent<Text>()->text(), "50");
    EXPECT_TRUE(door->transform()->Find("Door")->gameObject()->GetComponent<Wall>()->IsOpen());
    StepSeconds(1.0f);
    EXPECT_LT(door->transform()->Find("Door/Panel")->position().y, 0.0f) << "the panel sank into the floor";
}

TEST_F(ObstaclePrefabTest, KeyFromThePickUpOpensTheKeyDoor) {
    Runner(0.5f);
    GameObject* pick = Load("Key", {0, -0.3f, 0});
    GameObject* door = Load("KeyDoor", {0, 0, 3});
    ASSERT_TRUE(pick && door);
    Fly({0, 0, 5}, 60);
    EXPECT_FALSE(pick->activeSelf());
    Wall* wall = door->GetComponent<Wall>();
    EXPECT_TRUE(wall->IsOpen());
    EXPECT_FALSE(wall->KeyObject->activeInHierarchy());
    // The pick-up is gone and the door is open, so an empty hand here means that the key was used
    // up.
    EXPECT_FALSE(key->HasKey());
}

TEST_F(ObstaclePrefabTest, FloorButtonRaisesTheBars) {
    Runner(0.5f);
    GameObject* barred = Load("BarredWall", {0, 0, 4});  // its button lies 3 m before it
    ASSERT_TRUE(barred);
    Fly({0, 0, 4}, 35);
    Wall_Bar* w = barred->GetComponent<Wall_Bar>();
    StepSeconds(0.6f);
    ASSERT_FALSE(w->bars.empty());
    // The bars open by shrinking in height, so their local y scale is what tells.
    for (const Ref<Bar>& b : w->bars) EXPECT_LT(b->transform()->localScale().y, 0.1f);
}

}  // namespace
}  // namespace heft::test
