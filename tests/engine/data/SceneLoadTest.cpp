// Scene files: references across objects and components, prefab instances with
// overrides at depth, and the build list.
#include "engine/core/Engine.h"
#include "engine/data/BuildList.h"
#include "engine/data/Prefab.h"
#include "tests/engine/data/DataFixture.h"

namespace heft::test {
namespace {

using SceneLoadTest = DataWorld;

// The door comes first in the file and refers to objects listed after it, so references can only
// be settled once the whole list has been read.
TEST_F(SceneLoadTest, ReferencesAcrossObjectsAndComponentsResolve) {
    Write("assets/key_item.json", R"({"type": "ItemAsset", "Price": 250})");
    DataErrors errors;
    // The type of the field decides what a reference yields: "@lamp" gives the Lamp component in
    // Light but the object itself in Path. "@key/Transform" names the component outright. The two
    // asset paths are spelled differently on purpose.
    auto roots = Load(R"([
      {"id": "door", "name": "Door", "tag": "Gate", "layer": 3,
       "transform": {"localPosition": [0, 1, 5], "localRotation": [0, 90, 0], "localScale": [2, 2, 2]},
       "components": [{"type": "Door", "Strength": 4, "Key": "@key", "Anchor": "@key/Transform",
                       "Light": "@lamp", "Path": ["@lamp", "@bulb", null],
                       "Range": {"To": 5, "Marker": "@bulb"},
                       "Item": "assets/key_item.json", "RawItem": "assets/./key_item.json"}]},
      {"id": "key", "name": "Key", "active": false},
      {"id": "lamp", "name": "Lamp", "components": [{"type": "Lamp", "enabled": false}],
       "children": [{"id": "bulb", "name": "Bulb"}]}
    ])", errors);
    ASSERT_TRUE(errors.empty()) << ::testing::PrintToString(Messages(errors));
    ASSERT_EQ(roots.size(), 3u);
    GameObject* doorGo = roots[0];
    GameObject* key = roots[1];
    GameObject* lamp = roots[2];
    auto* door = doorGo->GetComponent<Door>();
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(doorGo->tag(), "Gate");
    EXPECT_EQ(doorGo->layer(), 3);
    EXPECT_EQ(doorGo->transform()->localPosition(), Vector3(0, 1, 5));
    // Compared with a tolerance, to leave room for rounding between the angles in the file and the
    // stored rotation.
    EXPECT_NEAR(doorGo->transform()->localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(doorGo->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(door->Strength, 4);
    EXPECT_EQ(door->Key.Get(), key);
    EXPECT_FALSE(key->activeSelf());
    EXPECT_EQ(door->Anchor.Get(), key->transform());
    EXPECT_EQ(door->Light.Get(), lamp->GetComponent<Lamp>());
    EXPECT_FALSE(lamp->GetComponent<Lamp>()->enabled());
    GameObject* bulb = lamp->transform()->GetChild(0)->gameObject();
    ASSERT_EQ(door->Path.size(), 3u);
    EXPECT_EQ(door->Path[0].Get(), lamp);
    EXPECT_EQ(door->Path[1].Get(), bulb);
    // A null in a list keeps its place as an empty reference, which is why the size is 3 and not
    // 2.
    EXPECT_FALSE(door->Path[2]);
    EXPECT_EQ(door->Range.To, 5.0f);
    EXPECT_EQ(door->Range.Marker.Get(), bulb);
    ASSERT_TRUE(door->Item);
    EXPECT_EQ(door->Item->Price, 250);
    // The asset text has no name, so it takes the file's name without folder or extension.
    EXPECT_EQ(door->Item->name(), "key_item");
    // "assets/./key_item.json" and "assets/key_item.json" lead to the same object, so a path is
    // brought to one form before the asset is looked up.
    EXPECT_EQ(door->RawItem, door->Item.Get()) << "an asset is loaded once and shared";
}

TEST_F(SceneLoadTest, PrefabInstancesTakeOverridesAtAnyDepthAndAddedParts) {
    // The inner prefab: a Frame with a Door, and a Glass child with a Lamp. It knows nothing of
    // the files that use it.
    Write("prefabs/pane.json", R"([{"id": "frame", "name": "Frame", "components": [{"type": "Door", "Strength": 2}],
                                    "children": [{"id": "glass", "name": "Glass", "components": [{"type": "Lamp"}]}]}])");
    // The wall holds the pane as a child with the id "inner", and its own door reaches through
    // that id to "glass" inside the nested prefab.
    Write("prefabs/wall.json", R"([{"id": "wall", "name": "Wall", "components": [{"type": "Door", "Light": "@inner/glass"}],
                                    "children": [{"id": "inner", "prefab": "prefabs/pane.json", "name": "Pane"}]}])");
    DataErrors errors;
    // Override keys are id paths from the instance: "." is its root, and "inner/frame" goes into
    // the nested instance and picks the object there. Name, transform, components and children
    // written beside the overrides apply to the root, and the last two add to what the prefab
    // brings.
    auto roots = Load(R"([
      {"id": "w", "prefab": "prefabs/wall.json", "name": "Wall A", "transform": {"localPosition": [3, 0, 0]},
       "overrides": {
         ".": {"Door": {"Strength": 7, "Range": {"From": 2}}},
         "inner/frame": {"tag": "Inner", "Door": {"Strength": 9, "Key": "@player"}},
         "inner/glass": {"active": false}},
       "components": [{"type": "Lamp"}],
       "children": [{"id": "extra", "name": "Extra"}]},
      {"id": "player", "name": "Player", "components": [{"type": "Door", "Light": "@w/inner/glass/Lamp", "Key": "@w/inner"}]}
    ])", errors);
    ASSERT_TRUE(errors.empty()) << ::testing::PrintToString(Messages(errors));
    ASSERT_EQ(roots.size(), 2u);
    GameObject* wall = roots[0];
    GameObject* player = roots[1];
    EXPECT_EQ(wall->name(), "Wall A") << "instances in files keep their name";
    EXPECT_EQ(wall->transform()->localPosition(), Vector3(3, 0, 0));
    auto* wallDoor = wall->GetComponent<Door>();
    EXPECT_EQ(wallDoor->Strength, 7);
    EXPECT_EQ(wallDoor->Range.From, 2.0f);
    // The override gives only From, so To keeps its default of 1 and the record is not replaced as
    // a whole.
    EXPECT_EQ(wallDoor->Range.To, 1.0f) << "a partial record override keeps the other fields";
    EXPECT_NE(wall->GetComponent<Lamp>(), nullptr) << "added component";
    // The prefab's own child comes first and the one added by the scene after it, so the indexes 0
    // and 1 below are fixed.
    ASSERT_EQ(wall->transform()->childCount(), 2);
    GameObject* pane = wall->transform()->GetChild(0)->gameObject();
    // Three names meet on this object: the pane file says Frame, the wall file renames it Pane,
    // and the scene overrides only its tag and door.
    EXPECT_EQ(pane->name(), "Pane");
    EXPECT_EQ(pane->tag(), "Inner");
    EXPECT_EQ(wall->transform()->GetChild(1)->gameObject()->name(), "Extra");
    auto* paneDoor = pane->GetComponent<Door>();
    EXPECT_EQ(paneDoor->Strength, 9);
    // "@player" exists only in the scene file, not in either prefab, and is listed after the
    // instance that uses it.
    EXPECT_EQ(paneDoor->Key.Get(), player) << "override values resolve in the outer file";
    GameObject* glass = pane->transform()->GetChild(0)->gameObject();
    EXPECT_FALSE(glass->activeSelf());
    EXPECT_EQ(wallDoor->Light.Get(), glass->GetComponent<Lamp>()) << "the prefab's own reference into its nested prefab";
    // "@w/inner/glass/Lamp" is read step by step: the instance, the nested instance, the object,
    // then its component. It must meet the same lamp the wall's door found from inside.
    EXPECT_EQ(player->GetComponent<Door>()->Light.Get(), glass->GetComponent<Lamp>());
    // A path that ends at a nested instance gives the root object of that instance.
    EXPECT_EQ(player->GetComponent<Door>()->Key.Get(), pane);
}

TEST_F(SceneLoadTest, EachLoadResolvesOnlyItsOwnIds) {
    // The loader keeps its readers between loads: ids, pending references and paths of one
    // load must not be seen by the next, at the top level or inside prefab instances.
    Write("prefabs/pane.json", R"([{"id": "frame", "name": "Frame", "components": [{"type": "Door"}],
                                    "children": [{"id": "glass", "name": "Glass", "components": [{"type": "Lamp"}]}]}])");
    Write("prefabs/wall.json", R"([{"id": "wall", "name": "Wall", "components": [{"type": "Door", "Light": "@inner/glass"}],
                                    "children": [{"id": "inner", "prefab": "prefabs/pane.json"}]}])");
    DataErrors first;
    // This load makes "player" and "inner/frame" known. Both are valid here and are the names the
    // second load then asks for in vain.
    auto a = Load(R"([{"id": "w", "prefab": "prefabs/wall.json"}, {"id": "player", "name": "P1"}])", first);
    ASSERT_TRUE(first.empty()) << ::testing::PrintToString(Messages(first));
    DataErrors second;
    second.quiet = true;
    // Here pane.json is used directly, so there is no "inner" level. The override path and
    // "@player" could resolve only through ids left over from the first load, while
    // "@pane/glass/Lamp" is correct for this file.
    auto b = Load(R"([
      {"id": "pane", "prefab": "prefabs/pane.json", "overrides": {"inner/frame": {"active": false}}},
      {"name": "P2", "components": [{"type": "Door", "Key": "@player", "Light": "@pane/glass/Lamp"}]}
    ])", second);
    // Exactly two messages: the valid Light reference beside the broken Key adds none.
    EXPECT_EQ(Messages(second),
              (std::vector<std::string>{
                  "t.json: $[0].overrides.inner/frame: override target 'inner/frame': no object with that id in prefabs/pane.json",
                  "t.json: $[1].components[0].Key: broken reference '@player': no object with id 'player'"}));
    ASSERT_EQ(b.size(), 2u);
    auto* door = b[1]->GetComponent<Door>();
    EXPECT_FALSE(door->Key.Get()) << "the first load's player is not this file's";
    // The broken Key did not stop the other field of the same component from being wired, and it
    // found this load's glass, not the first's.
    EXPECT_EQ(door->Light.Get(), b[0]->transform()->GetChild(0)->gameObject()->GetComponent<Lamp>());
    // The first load's own wiring is untouched by the second.
    GameObject* glassA = a[0]->transform()->GetChild(0)->GetChild(0)->gameObject();
    // Found by walking wall, pane, glass in the first load's objects, which are still alive beside
    // the second's.
    EXPECT_EQ(a[0]->GetComponent<Door>()->Light.Get(), glassA->GetComponent<Lamp>());
}

TEST_F(SceneLoadTest, BuildListWiresScenesIntoTheSceneManager) {
    // The list takes two forms of entry: a plain path, whose scene is named after the file, and an
    // object that gives the name itself. That is why entry 0 is "boot" and entry 1 "Level", not
    // "level".
    Write("build.json", R"({"scenes": ["scenes/boot.json", {"name": "Level", "path": "scenes/level.json"}]})");
    Write("scenes/boot.json", R"([{"name": "Boot"}])");
    Write("scenes/level.json", R"([{"name": "Ground", "components": [{"type": "Lamp"}]}, {"name": "Sky"}])");
    ASSERT_TRUE(LoadBuildList());
    ASSERT_EQ(SceneManager::sceneCountInBuildSettings(), 2);
    EXPECT_EQ(SceneManager::GetBuildEntry(0)->name, "boot");
    // Loads the second entry directly, by its place in the list; the first need not have been
    // loaded.
    ASSERT_TRUE(engine->LoadSceneNow(1));
    Scene* s = SceneManager::GetActiveScene();
    EXPECT_EQ(s->name(), "Level");
    ASSERT_EQ(s->GetRootGameObjects().size(), 2u);
    EXPECT_EQ(s->GetRootGameObjects()[0]->name(), "Ground");
    // Only Ground has a Lamp, so Sky leaves no trace here. The single pair also shows that the
    // scene was built and woken once.
    EXPECT_EQ(DataJournal().Joined(), "Ground.Awake Ground.OnEnable");
}

}  // namespace
}  // namespace heft::test
