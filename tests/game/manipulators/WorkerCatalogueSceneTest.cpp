/*
 * Checks a scene file from two sides: it is read as plain JSON to learn which workers it should
 * hold, then loaded by the scene loader into the active scene and compared with that list. After
 * that the scene runs for three seconds, while a debug listener set up before the load gathers the
 * lines that aren't ordinary log lines. Load errors, missing workers and gathered lines each
 * become a test failure of their own.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/data/DataError.h"
#include "engine/data/SceneLoader.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/ValueOps.h"
#include "tests/game/core/GameRunWorld.h"

namespace heft::test {
namespace {

// content/scenes/worker_catalogue.json (tools/make_worker_catalogue.py): every listed
// worker loads from the file onto its own object and plays without an error.
class WorkerCatalogueSceneTest : public GameRunWorld {
protected:
    void SetUp() override {
        GameRunWorld::SetUp();
        engine->AddSystem<PhysicsWorld>(100);
        UseShippedContent();
        listener_ = Debug::AddListener([this](LogType type, std::string_view line) {
            if (type != LogType::Log) problems.emplace_back(line);
        });
    }
    void TearDown() override {
        // Comes before the base teardown, because the listener writes to this fixture through the
        // pointer it captured.
        Debug::RemoveListener(listener_);
        GameRunWorld::TearDown();
    }
    std::vector<std::string> problems;

private:
    int listener_ = 0;
};

// The worker of each catalogue object: the component named like the object.
std::vector<std::string> ListedWorkers(const nlohmann::json& doc) {
    std::vector<std::string> names;
    for (const nlohmann::json& o : doc) {
        const std::string name = o.value("name", "");
        // rfind with position 0 is a prefix test: objects whose names don't begin with M_ are
        // passed over.
        if (name.rfind("M_", 0) != 0) continue;
        for (const nlohmann::json& c : o["components"])
            if (c.value("type", "") == name) names.push_back(name);
    }
    return names;
}

TEST_F(WorkerCatalogueSceneTest, EveryListedWorkerLoadsAndPlays) {
    const std::string file = "scenes/worker_catalogue.json";
    std::ifstream in(SourceDir() + "/content/" + file);
    ASSERT_TRUE(in) << file;
    const nlohmann::json doc = nlohmann::json::parse(in);
    const std::vector<std::string> listed = ListedWorkers(doc);
    // With an empty list the loop below would check nothing and the test would pass.
    ASSERT_FALSE(listed.empty());

    DataErrors errors;
    EXPECT_TRUE(LoadSceneFile(file, *engine->activeScene(), &errors));
    for (const auto& e : errors.list()) ADD_FAILURE() << e.ToString();

    for (const std::string& name : listed) {
        SCOPED_TRACE(name);
        const GameObject* go = GameObject::Find(name);
        ASSERT_NE(go, nullptr);
        bool created = false;
        for (const auto& c : go->components()) created = created || detail::DynamicTypeName(*c) == name;
        EXPECT_TRUE(created) << "no " << name << " on its object";
    }

    StepSeconds(3.0f);
    for (const std::string& line : problems) ADD_FAILURE() << line;
}

}  // namespace
}  // namespace heft::test
