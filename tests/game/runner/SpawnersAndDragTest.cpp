/*
 * Runs the level spawners and the sideways drag in a small game world and checks what they leave
 * behind. The spawner tests build objects, step the engine and read the copies from the spawner's
 * list or the scene. The drag test sends pointer events, steps so the frame picks them up, then
 * calls Move by hand, since the drag object is a plain local attached to no game object.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/GameManager.h"
#include "game/runner/LeftRightMovement.h"
#include "game/runner/Object_Area_Spawner.h"
#include "game/runner/Spawner.h"
#include "tests/game/runner/RunnerFixture.h"

namespace heft::test {
namespace {

class SpawnersTest : public RunnerWorld {};

TEST_F(SpawnersTest, AreaSpawnerMakesFromMinUpToButExcludingMaxAndDropsOntoTheGround) {
    engine->AddSystem<PhysicsWorld>(100);
    GameObject* ground = Make("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    // The box is 1 high and centred at y -0.5, so its top lies at y 0, the height expected of each
    // dropped copy.
    ground->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
    GameObject* rock = Make("Rock", templates->transform());
    std::set<size_t> counts;
    for (int seed = 0; seed < 40; ++seed) {
        Random::InitState(seed);
        GameObject* go = Make("Area");
        // The object stays off until its points, counts and ray length are filled in, so the step
        // after switching it on works with the full setup.
        go->SetActive(false);
        auto* area = go->AddComponent<Object_Area_Spawner>();
        area->ObjectsToSpawn.emplace_back(rock);
        area->MinPoint = Make("Min")->transform();
        area->MaxPoint = Make("Max")->transform();
        area->MinPoint->SetPosition({-3, 2, -3});
        area->MaxPoint->SetPosition({3, 3, 3});
        area->MinCount = 2;
        area->MaxCount = 5;
        area->raycaster.distance = 10;
        go->SetActive(true);
        Step();
        counts.insert(area->Spawned().size());
        for (const Ref<GameObject>& o : area->Spawned()) {
            const Vector3 p = o->transform()->position();
            EXPECT_NEAR(p.y, 0, 1e-3f);
            EXPECT_LE(std::fabs(p.x), 3.0f);
        }
    }
    // Comparing whole sets checks both sides: the 40 seeds must give each of 2, 3 and 4 at least
    // once, and no 5.
    EXPECT_EQ(counts, (std::set<size_t>{2, 3, 4}));
}

TEST_F(SpawnersTest, FallbackSpawnerCyclesThroughItsLevels) {
    struct Case {
        int level, count, index;
    };
    // Levels count from 1 and wrap: level 7 of 3 gives (7 - 1) % 3 = 0. Level 0 wraps back to the
    // last index, 2, and an empty list gives -1.
    for (Case c : {Case{7, 3, 0}, Case{1, 3, 0}, Case{3, 3, 2}, Case{4, 1, 0}, Case{0, 3, 2}, Case{5, 0, -1}})
        EXPECT_EQ(heft::Spawner::IndexFor(c.level, c.count), c.index) << c.level << " of " << c.count;
    GameManager::SetCurrentLevel(7);
    auto* spawner = Make("Spawner")->AddComponent<heft::Spawner>();
    for (const char* n : {"First", "Second", "Third"}) spawner->Levels.emplace_back(Make(n, templates->transform()));
    Step();
    int copies = 0;
    for (const auto& go : engine->activeScene()->objects()) copies += go->name() == "First(Clone)";
    EXPECT_EQ(copies, 1);
}

class DragTest : public RunnerWorld {};

TEST_F(DragTest, NoPressLeavesTheCharacterAndADragShiftsItWithinTheRoad) {
    GameObject* character = Make("Character");
    LeftRightMovement drag;
    drag.character = character->transform();
    drag.SetMinMax(1.0f);
    EXPECT_FLOAT_EQ(drag.MaxX(), 0.565f);
    EXPECT_FLOAT_EQ(drag.MinX(), -0.565f);
    Step(1, 0.02f);
    EXPECT_EQ(drag.Move(), 0.0f);
    EXPECT_EQ(character->transform()->localPosition().x, 0.0f);

    input->InjectPointerDown(300, 500);
    Step(1, 0.02f);
    EXPECT_EQ(drag.Move(), 0.0f);  // the press itself moves nothing
    input->InjectPointerMove(500, 500);
    Step(1, 0.02f);
    EXPECT_NEAR(drag.Move(), 0.04f, 1e-5f);
    EXPECT_NEAR(character->transform()->localPosition().x, 0.04f, 1e-5f);
    // A long drag stops at the road's edge.
    input->InjectPointerMove(100000, 500);
    Step(1, 0.02f);
    drag.Move();
    EXPECT_FLOAT_EQ(character->transform()->localPosition().x, 0.565f);
    input->InjectPointerUp(100000, 500);
    Step(1, 0.02f);
    // This call lets the drag see the release before the pointer jumps from 100000 to 0, a move
    // that would shift the character if it still counted as held.
    drag.Move();
    input->InjectPointerMove(0, 500);
    Step(1, 0.02f);
    EXPECT_EQ(drag.Move(), 0.0f);  // released: no longer held
}

}  // namespace
}  // namespace heft::test
