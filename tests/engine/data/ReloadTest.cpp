// Reloading a scene builds it again from its kept document into reused memory: the new
// objects are wired among themselves, nothing of the scene before is reachable, and a
// prefab that cannot be read is reported by name on every load while the rest builds.
#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/data/BuildList.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "tests/engine/data/DataFixture.h"

namespace heft::test {
namespace {

// Adds a log search to the data world, for loads that go through the engine and so hand no error
// list back to the test.
class ReloadTest : public DataWorld {
protected:
    // Searches only the lines from index from onward. A caller notes logLines().size() before a
    // load, so a matching line from an earlier load cannot satisfy the check. If nothing was
    // logged since, the loop does not run and the result is false.
    bool LoggedSince(size_t from, const std::string& text) const {
        for (size_t i = from; i < logLines().size(); ++i)
            if (logLines()[i].find(text) != std::string::npos) return true;
        return false;
    }
};

// A door whose key is its own child, a lamp it lights from another root, and a prefab instance.
const char* kLevel = R"([
  {"id": "lamp", "name": "Lamp", "components": [{"type": "Lamp"}]},
  {"id": "door", "name": "Door", "components": [{"type": "Door", "Key": "@lid", "Light": "@lamp", "Path": ["@door", "@crate"]}],
   "children": [{"id": "lid", "name": "Lid"}]},
  {"id": "crate", "prefab": "prefabs/crate.json", "name": "Crate"}
])";
// The ids here belong to the prefab alone: the level calls the instance "crate" and never sees
// "root" or "inner". The root is named CrateRoot so that a test can tell whether the instance's
// own name, Crate, replaced it.
const char* kCrate = R"([{"id": "root", "name": "CrateRoot", "components": [{"type": "Door", "Key": "@inner"}],
  "children": [{"id": "inner", "name": "Inner", "components": [{"type": "Lamp"}]}]}])";

// Handles to the objects of one load, kept after that load is gone. They are Ref and not plain
// pointers because a Ref to a destroyed object reads as null, while a plain pointer could match a
// new object placed at the same address.
struct Seen {
    Ref<GameObject> door, lid, crate;
    Ref<Door> doorComponent;
    Ref<Lamp> lamp;
};

TEST_F(ReloadTest, EachReloadIsWiredToItselfAndNothingOfTheLoadsBeforeIsReachable) {
    // All three files must exist before the first load; the build list gives level.json index 0,
    // which the loads below use.
    Write("build.json", R"({"scenes": ["scenes/level.json"]})");
    Write("scenes/level.json", kLevel);
    Write("prefabs/crate.json", kCrate);
    ASSERT_TRUE(LoadBuildList());
    ASSERT_TRUE(engine->LoadSceneNow(0));
    std::vector<Seen> loads;
    for (int load = 0; load < 4; ++load) {
        SCOPED_TRACE(load);
        if (load > 0) {
            // LoadScene only asks for the change; the Step carries it out. The first pass skips
            // this because LoadSceneNow has already built the scene.
            SceneManager::LoadScene(0);
            Step();
        }
        Scene* scene = SceneManager::GetActiveScene();
        ASSERT_NE(scene, nullptr);
        // Exactly three roots: a leftover from the load before would raise the count.
        ASSERT_EQ(scene->GetRootGameObjects().size(), 3u);
        GameObject* lampGo = scene->GetRootGameObjects()[0];
        GameObject* door = scene->GetRootGameObjects()[1];
        GameObject* crate = scene->GetRootGameObjects()[2];
        Door* d = door->GetComponent<Door>();
        ASSERT_NE(d, nullptr);
        GameObject* lid = door->transform()->GetChild(0)->gameObject();
        // The pointers are compared with objects found by walking the new scene, so a reference
        // left on an older load's object fails here.
        EXPECT_EQ(d->Key.Get(), lid);
        EXPECT_EQ(d->Light.Get(), lampGo->GetComponent<Lamp>());
        ASSERT_EQ(d->Path.size(), 2u);
        EXPECT_EQ(d->Path[0].Get(), door);
        EXPECT_EQ(d->Path[1].Get(), crate);
        EXPECT_EQ(crate->name(), "Crate");
        Door* inner = crate->GetComponent<Door>();
        ASSERT_NE(inner, nullptr);
        ASSERT_NE(inner->Key.Get(), nullptr);
        EXPECT_EQ(inner->Key->transform()->parent(), crate->transform()) << "the prefab's ids resolve in this copy";
        for (GameObject* go : {door, lid, crate, lampGo}) EXPECT_EQ(go->scene(), scene);

        // Everything seen in earlier loads is gone, whatever memory the new objects took.
        for (size_t k = 0; k < loads.size(); ++k) {
            // Load 0 has nothing to compare with, while load 3 checks the objects of loads 0, 1
            // and 2, so a handle that came back to life later would also be caught.
            SCOPED_TRACE(testing::Message() << "objects of load " << k);
            EXPECT_EQ(loads[k].door.Get(), nullptr);
            EXPECT_EQ(loads[k].lid.Get(), nullptr);
            EXPECT_EQ(loads[k].crate.Get(), nullptr);
            EXPECT_EQ(loads[k].doorComponent.Get(), nullptr);
            EXPECT_EQ(loads[k].lamp.Get(), nullptr);
            // The new door may occupy the old one's memory. The old handle must still differ from
            // a fresh one, so equality cannot rest on the address alone.
            EXPECT_FALSE(loads[k].door == Ref<GameObject>(door));
        }
        // Stored after the checks, so a load is never compared with itself. The values must follow
        // the order of the fields in Seen.
        loads.push_back({door, lid, crate, d, lampGo->GetComponent<Lamp>()});
    }
    const auto& j = DataJournal().entries;
    // One Awake for each of the four loads. The crate's lamp sits on an object named Inner, so it
    // is journalled under that name and does not add to this count.
    EXPECT_EQ(std::count(j.begin(), j.end(), "Lamp.Awake"), 4) << DataJournal().Joined();
}

TEST_F(ReloadTest, AnUnreadablePrefabIsNamedOnEveryLoadAndTheRestOfTheSceneBuilds) {
    // The first two cases fail while the file is read. The third is valid JSON holding a single
    // object, so it fails only when used as a prefab, with a different message.
    const struct {
        const char* name;
        const char* prefab;  // text of prefabs/crate.json, null: no file
        const char* reason;
    } cases[] = {
        {"corrupt JSON", "[{\"name\": \"Crate\",", "prefabs/crate.json"},
        {"missing file", nullptr, "prefabs/crate.json"},
        {"not a list of objects", R"({"type": "ItemAsset", "Price": 3})", "'prefabs/crate.json' is not a prefab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The asset path is the same in every case, so what the previous case loaded is dropped
        // before the file changes.
        AssetDatabase::UnloadAll();
        // Without this the missing file case would find the corrupt text of the case before.
        // Removing a file that does not exist is no error.
        std::filesystem::remove(root_ / "prefabs/crate.json");
        Write("build.json", R"({"scenes": ["scenes/level.json"]})");
        Write("scenes/level.json", kLevel);
        if (c.prefab) Write("prefabs/crate.json", c.prefab);
        ASSERT_TRUE(LoadBuildList());
        for (int load = 0; load < 2; ++load) {
            SCOPED_TRACE(load);
            const size_t from = logLines().size();
            // The two passes take the two ways into a scene, immediate and at the next Step. The
            // second shows that a failure already reported once is reported again.
            if (load == 0) {
                ASSERT_TRUE(engine->LoadSceneNow(0));
            } else {
                SceneManager::LoadScene(0);
                Step();
            }
            EXPECT_TRUE(LoggedSince(from, c.reason)) << "each load names the file";
            EXPECT_TRUE(LoggedSince(from, "scenes/level.json")) << "and where it is used";
            Scene* scene = SceneManager::GetActiveScene();
            // The lamp and the door remain, in file order, so the door is still root 1.
            ASSERT_EQ(scene->GetRootGameObjects().size(), 2u) << "the instance is skipped, the rest stands";
            Door* d = scene->GetRootGameObjects()[1]->GetComponent<Door>();
            ASSERT_NE(d, nullptr);
            // Key and Light do not involve the crate, so they must resolve even though "@crate" in
            // the door's Path has no object this time.
            EXPECT_NE(d->Key.Get(), nullptr);
            EXPECT_NE(d->Light.Get(), nullptr);
            Step();  // the game goes on
        }
    }
}

// A template copied twice (an object of the scene, or a kept prefab document) gives two
// hierarchies that share nothing: inside references point into each copy.
TEST_F(ReloadTest, CopiesOfOneTemplateAreIndependent) {
    Write("prefabs/crate.json", kCrate);
    // The template has the same shape as the prefab but is inactive, so it stays asleep in the
    // scene.
    DataErrors errors;
    auto roots = Load(R"([{"id": "t", "name": "CrateRoot", "active": false, "components": [{"type": "Door", "Key": "@inner"}],
        "children": [{"id": "inner", "name": "Inner", "components": [{"type": "Lamp"}]}]}])", errors);
    ASSERT_TRUE(errors.empty()) << ::testing::PrintToString(Messages(errors));
    GameObject* sceneTemplate = roots[0];
    const Prefab* prefab = AssetDatabase::Load<Prefab>("prefabs/crate.json");
    ASSERT_NE(prefab, nullptr);
    for (bool fromPrefab : {false, true}) {
        SCOPED_TRACE(fromPrefab ? "prefab" : "scene object");
        // The same checks run for both sources; only the Instantiate overload differs.
        auto copy = [&] { return fromPrefab ? Instantiate(prefab) : Instantiate(sceneTemplate); };
        GameObject* a = copy();
        GameObject* b = copy();
        ASSERT_TRUE(a && b);
        ASSERT_NE(a, b);
        // Copies of the inactive scene object start inactive too, and the activeInHierarchy check
        // below needs them on. The prefab's copies are active from the start.
        if (!fromPrefab) {
            a->SetActive(true);
            b->SetActive(true);
        }
        Door* da = a->GetComponent<Door>();
        Door* db = b->GetComponent<Door>();
        ASSERT_TRUE(da && db);
        GameObject* innerA = a->transform()->GetChild(0)->gameObject();
        GameObject* innerB = b->transform()->GetChild(0)->gameObject();
        EXPECT_EQ(da->Key.Get(), innerA);
        EXPECT_EQ(db->Key.Get(), innerB);
        // Changes a plain value and a child of the first copy. The second must keep Strength 1,
        // which neither template sets, and a child named Inner.
        da->Strength = 42;
        innerA->SetName("Changed");
        EXPECT_EQ(db->Strength, 1);
        EXPECT_EQ(innerB->name(), "Inner");
        // After the Step a, da and innerA are dead, so the checks that follow use only the second
        // copy and the template.
        Object::Destroy(a);
        Step();
        EXPECT_EQ(db->Key.Get(), innerB) << "destroying one copy leaves the other whole";
        EXPECT_TRUE(b->activeInHierarchy());
        if (!fromPrefab) {
            ASSERT_NE(sceneTemplate->GetComponent<Door>(), nullptr);
            EXPECT_EQ(sceneTemplate->GetComponent<Door>()->Key->name(), "Inner") << "the template is untouched";
        }
        Object::Destroy(b);
        Step();
    }
}

}  // namespace
}  // namespace heft::test
