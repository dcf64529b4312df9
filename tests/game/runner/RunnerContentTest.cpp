#include <gtest/gtest.h>

#include "engine/data/AssetDatabase.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "game/AllTypes.h"
#include "game/core/BotRoute.h"
#include "game/runner/Obstacle.h"
#include "game/runner/PathBotRoute.h"
#include "tests/game/runner/RunnerFixture.h"

namespace heft::test {
namespace {

// The shipped runner levels, built as the level scene builds them.
class RunnerContentTest : public RunnerWorld {
protected:
    void SetUp() override {
        RunnerWorld::SetUp();
        RegisterAllTypes(TypeRegistry::Instance());
        AssetDatabase::SetContentRoot(SourceDir() + "/content");
        engine->AddSystem<PhysicsWorld>(100);
    }
    GameObject* Load(const std::string& name) {
        const Prefab* p = AssetDatabase::Load<Prefab>("levels/" + name + ".json");
        EXPECT_NE(p, nullptr) << name;
        return p ? Instantiate(p) : nullptr;
    }
    std::vector<GameObject*> Roads() const {
        std::vector<GameObject*> out;
        for (const auto& go : engine->activeScene()->objects())
            if (go->name().rfind("Road Mesh Holder", 0) == 0 && !go->IsDestroying()) out.push_back(go.get());
        return out;
    }
};

struct LevelCase {
    const char* name;
    std::vector<std::string> sections;
    size_t roads;  // track, split routes and border pieces
};

TEST_F(RunnerContentTest, EachLevelBuildsItsTrackOnceInTheDesignedOrder) {
    const LevelCase cases[] = {
        // Two track roads around the bridge; each border likewise in two.
        {"RunnerBends", {"Straight", "TurnRight", "Bridge", "TurnLeft", "Straight", "Finish"}, 2 + 4},
        // Two track roads around the fork, its two routes, two borders in two.
        {"RunnerFork", {"Straight", "TurnLeft", "Split", "TurnRight", "Straight", "Finish"}, 2 + 2 + 4},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        GameObject* level = Load(c.name);
        ASSERT_NE(level, nullptr);
        Step(30);
        PathManager* m = PathManager::instance.Get();
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(m->SpawnedSections().size(), c.sections.size());
        for (size_t i = 0; i < c.sections.size(); ++i) {
            PathSection* s = m->SpawnedSections()[i].Get();
            EXPECT_EQ(BaseName(s->gameObject()), c.sections[i]) << i;
            EXPECT_TRUE(s->ObstaclesDone()) << i;
            // Turns take the obstacles fit for curves, straights those for straight stretches.
            const bool turn = c.sections[i].rfind("Turn", 0) == 0;
            for (const Ref<Obstacle>& o : s->SpawnedObstacles()) {
                EXPECT_EQ(o->obstacleTag, turn ? ObstacleTags::Curve : ObstacleTags::Straight) << c.sections[i];
            }
            if (turn || c.sections[i] == "Straight") {
                EXPECT_FALSE(s->SpawnedObstacles().empty()) << i;
            }
        }
        EXPECT_TRUE(m->SpawnedSections().back()->IsLastSection());
        // The level's end marker (for the progress bar) stands where the track ends.
        const Transform* end = level->transform()->Find("TrackEnd");
        ASSERT_NE(end, nullptr);
        EXPECT_LT(Vector3::Distance(end->position(), m->lastPointOnPath()), 0.05f);
        // Roads are built once, at load, each with a collider made from its own mesh.
        const auto roads = Roads();
        EXPECT_EQ(roads.size(), c.roads);
        for (GameObject* road : roads) {
            const Mesh* mesh = road->GetComponent<MeshFilter>()->mesh();
            const MeshCollider* collider = road->GetComponent<MeshCollider>();
            ASSERT_TRUE(mesh && collider);
            EXPECT_EQ(collider->vertices(), mesh->vertices);
            EXPECT_EQ(collider->triangles().size(), mesh->indexCount());
        }
        Step(120);
        EXPECT_EQ(Roads().size(), c.roads);
        // The bot's route runs the whole track and beyond its end.
        const PathBotRoute* bot = level->GetComponentInChildren<PathBotRoute>();
        ASSERT_TRUE(bot && bot->built());
        const BotRoute* route = bot->route.Get();
        ASSERT_GT(route->waypoints.size(), 20u);
        EXPECT_GT(Vector3::Dot(route->PositionOf(route->waypoints.size() - 1) - m->lastPointOnPath(),
                               m->GetTangent(m->GetMaxDistanceOnPath())),
                  4.0f);
    }
}

}  // namespace
}  // namespace heft::test
