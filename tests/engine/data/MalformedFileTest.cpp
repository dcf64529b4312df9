// Bad content never crashes: each problem is reported with file, JSON path and reason,
// the bad object or field is skipped, and the rest of the file still loads.
#include "tests/engine/data/DataFixture.h"

namespace heft::test {
namespace {

using MalformedFileTest = DataWorld;

// One bad scene text with everything it must produce. The errors are the complete set of messages,
// so an extra or missing one fails the case, and roots counts the top-level objects that survive.
struct Case {
    const char* name;
    const char* scene;
    std::vector<std::string> errors;
    size_t roots;  // objects still built
};

TEST_F(MalformedFileTest, EachProblemIsReportedExactlyAndSkipped) {
    // These two prefabs contain each other. A scene that uses a.json goes on to b.json, whose
    // child asks for a.json again; the error is therefore reported in b.json, and only that
    // innermost instance is dropped.
    Write("prefabs/a.json", R"([{"id": "a", "name": "A", "children": [{"prefab": "prefabs/b.json"}]}])");
    Write("prefabs/b.json", R"([{"id": "b", "name": "B", "children": [{"prefab": "prefabs/a.json"}]}])");
    // This prefab loads well and has a Door but no Lamp, which the bad override case needs. The
    // wrong asset type case uses it as an asset that is not an ItemAsset.
    Write("prefabs/one.json", R"([{"id": "one", "name": "One", "components": [{"type": "Door"}]}])");
    // The second comma is the 15th character of the text, which is the column the invalid prefab
    // case expects.
    Write("prefabs/broken.json", R"([{"name": "X",,}])");
    // The root counts show how far a fault reaches. Text that does not parse, or is not a list,
    // builds nothing. A bad component or field leaves its object standing, so the count stays 1. A
    // duplicate id drops the later object, leaving 2 of 3. A prefab that cannot be loaded drops
    // its instance, so only "After" remains in the unreadable case. In the cycle case the outer
    // instance stands, because the fault lies deeper.
    const Case cases[] = {
        {"invalid JSON", "[{\"name\": \"A\"},\n {\"name\": }]",
         {"t.json: invalid JSON at line 2, column 11: syntax error while parsing value - unexpected '}'; expected '[', '{', or a literal"}, 0},
        {"not a list", R"({"name": "A"})", {"t.json: wrong value type: expected a list of objects, got object"}, 0},
        {"unknown type", R"([{"components": [{"type": "Nope"}, {"type": "Door"}]}])",
         {"t.json: $[0].components[0].type: unknown type 'Nope'"}, 1},
        {"component without type", R"([{"components": [{"Strength": 2}]}])",
         {"t.json: $[0].components[0].type: component has no \"type\""}, 1},
        {"not a component", R"([{"components": [{"type": "ItemAsset"}]}])",
         {"t.json: $[0].components[0].type: type 'ItemAsset' is not a component"}, 1},
        {"unknown field", R"([{"components": [{"type": "Door", "Strenght": 2}]}])",
         {"t.json: $[0].components[0].Strenght: unknown field 'Strenght' on Door"}, 1},
        {"unknown object field", R"([{"name": "A", "colour": 1}])", {"t.json: $[0].colour: unknown field 'colour' on an object"}, 1},
        {"wrong value type", R"([{"components": [{"type": "Door", "Strength": "high"}]}])",
         {"t.json: $[0].components[0].Strength: wrong value type: expected an integer, got string"}, 1},
        {"out-of-range enum", R"([{"components": [{"type": "Door", "Mode": "Ajar"}, {"type": "Door", "Mode": 2}]}])",
         {"t.json: $[0].components[0].Mode: out-of-range enum: 'Ajar' is not a DoorMode",
          "t.json: $[0].components[1].Mode: out-of-range enum: 2 is not a DoorMode"}, 1},
        {"layer out of range", R"([{"layer": 40}])", {"t.json: $[0].layer: value 40 is out of range (0..31)"}, 1},
        {"broken reference", R"([{"components": [{"type": "Door", "Key": "@gone", "Light": "@a", "Anchor": "key"}]}, {"id": "a"}])",
         {"t.json: $[0].components[0].Anchor: wrong value type: expected an object reference \"@id\" or \"@id/Type\", got string",
          "t.json: $[0].components[0].Key: broken reference '@gone': no object with id 'gone'",
          "t.json: $[0].components[0].Light: broken reference '@a': object has no Lamp"}, 2},
        {"reference to a missing or wrong component", R"([{"id": "a", "components": [{"type": "Door", "Key": "@a/Lamp", "Light": "@a/Door"}]}])",
         {"t.json: $[0].components[0].Key: broken reference '@a/Lamp': object has no Lamp component",
          "t.json: $[0].components[0].Light: broken reference '@a/Door': not a Lamp"}, 1},
        {"duplicate id", R"([{"id": "a", "name": "First"}, {"id": "a", "name": "Second"}, {"name": "Third"}])",
         {"t.json: $[1].id: duplicate id 'a' (first at $[0]); object skipped"}, 2},
        {"prefab cycle", R"([{"prefab": "prefabs/a.json"}])",
         {"prefabs/b.json: $[0].children[0].prefab: reference cycle in prefabs: t.json -> prefabs/a.json -> prefabs/b.json -> prefabs/a.json; instance skipped"}, 1},
        {"unreadable prefab", R"([{"prefab": "prefabs/none.json"}, {"name": "After"}])",
         {"prefabs/none.json: unreadable file (No such file or directory)",
          "t.json: $[0].prefab: prefab 'prefabs/none.json' did not load"}, 1},
        {"invalid prefab", R"([{"prefab": "prefabs/broken.json"}])",
         {"prefabs/broken.json: invalid JSON at line 1, column 15: syntax error while parsing object key - unexpected ','; expected string literal",
          "t.json: $[0].prefab: prefab 'prefabs/broken.json' did not load"}, 0},
        {"path outside content", R"([{"prefab": "../secret.json"}, {"components": [{"type": "Door", "Item": "/etc/passwd"}]}])",
         {"t.json: $[0].prefab: prefab '../secret.json': path may not leave content/ ('..')",
          "t.json: $[1].components[0].Item: asset '/etc/passwd': path must be relative to content/"}, 1},
        {"bad override", R"([{"prefab": "prefabs/one.json", "overrides": {"two": {"active": false}, "one": {"Lamp": {}, "Door": {"Strenght": 1}}}}])",
         {"t.json: $[0].overrides.one.Lamp: object 'one' has no Lamp component",
          "t.json: $[0].overrides.one.Door.Strenght: unknown field 'Strenght' on Door",
          "t.json: $[0].overrides.two: override target 'two': no object with that id in prefabs/one.json"}, 1},
        {"wrong asset type", R"([{"components": [{"type": "Door", "Item": "prefabs/one.json"}]}])",
         {"t.json: $[0].components[0].Item: asset 'prefabs/one.json' is a Prefab, expected ItemAsset"}, 1},
    };
    // The cases share one world and the prefab files written above, so each must leave no objects
    // behind for the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataErrors errors;
        auto roots = Load(c.scene, errors);
        auto got = Messages(errors);
        // Both lists are sorted, so the order of reports is not tested and the table may list
        // messages in any order. The bad override case, for one, lists the Lamp message before the
        // Door one, although Door sorts first.
        std::sort(got.begin(), got.end());
        auto want = c.errors;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want);
        EXPECT_EQ(roots.size(), c.roots);
        // The objects go at once, with no Step between cases. Cases reuse ids such as "a", and
        // nothing built for one scene should still stand when the next is loaded.
        for (GameObject* r : roots) Object::DestroyImmediate(r);
    }
}

TEST_F(MalformedFileTest, SceneFileErrorsNameTheFile) {
    // Layer -1 is just below the lowest allowed value; the table above tests the upper side with
    // 40.
    Write("scenes/bad.json", "[{\"name\": \"A\", \"layer\": -1}]");
    DataErrors errors;
    errors.quiet = true;
    // The result is false although the object was built: any reported error makes the load count
    // as failed, even when its only effect is a skipped field.
    EXPECT_FALSE(LoadSceneFile("scenes/bad.json", *engine->activeScene(), &errors));
    EXPECT_FALSE(LoadSceneFile("scenes/missing.json", *engine->activeScene(), &errors));
    // Both calls add to the same list, so the messages stand in call order and are compared
    // unsorted.
    EXPECT_EQ(Messages(errors), (std::vector<std::string>{"scenes/bad.json: $[0].layer: value -1 is out of range (0..31)",
                                                          "scenes/missing.json: unreadable file (No such file or directory)"}));
    // The single root is A from bad.json, kept without its layer. The missing file added nothing.
    EXPECT_EQ(engine->activeScene()->GetRootGameObjects().size(), 1u);
}

}  // namespace
}  // namespace heft::test
