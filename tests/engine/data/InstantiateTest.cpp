// Instantiate: internal references remap to the copies, external ones stay, the copy is
// named "(Clone)" and is awake at once; prefab assets instantiate the same way.
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "tests/engine/data/DataFixture.h"

namespace heft::test {
namespace {

using InstantiateTest = DataWorld;

// Outside is a root of its own, so Crate's references fall into two groups: "@root" and "@child"
// lie within the copied hierarchy, "@outside" does not. Key, Anchor, Path, the record's Marker and
// the event targets each carry a reference, so each kind of holder is covered.
const char* kHierarchy = R"([
  {"id": "outside", "name": "Outside", "components": [{"type": "Lamp"}]},
  {"id": "root", "name": "Crate", "layer": 4, "transform": {"localPosition": [1, 2, 3]},
   "components": [{"type": "Door", "Strength": 6, "Key": "@child", "Anchor": "@child/Transform",
                   "Light": "@outside", "Path": ["@root", "@outside"], "Range": {"Marker": "@child"},
                   "OnOpened": [{"target": "@child/Lamp", "method": "Toggle"}, {"target": "@outside/Lamp", "method": "Toggle"}]}],
   "children": [{"id": "child", "name": "Lid", "components": [{"type": "Lamp"}]},
                {"name": "Hidden", "active": false, "components": [{"type": "Lamp"}]}]}
])";

TEST_F(InstantiateTest, CopyRemapsInsideReferencesAndKeepsOutsideOnes) {
    DataErrors errors;
    auto roots = Load(kHierarchy, errors);
    ASSERT_TRUE(errors.empty()) << ::testing::PrintToString(Messages(errors));
    GameObject* outside = roots[0];
    GameObject* crate = roots[1];
    // Empties the journal so that the later check sees only what Instantiate itself woke.
    DataJournal().Clear();

    // The position given here takes the place of the template's (1, 2, 3).
    GameObject* copy = Instantiate(crate, Vector3(10, 0, 0), Quaternion::identity());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Crate(Clone)");
    EXPECT_EQ(copy->layer(), 4);
    EXPECT_EQ(copy->transform()->position(), Vector3(10, 0, 0));
    // Lid keeps its plain name because only the copied root gets "(Clone)". The order also shows
    // Awake running before OnEnable.
    EXPECT_EQ(DataJournal().Joined(), "Lid.Awake Lid.OnEnable") << "awake at once; the inactive child waits";
    ASSERT_EQ(copy->transform()->childCount(), 2);
    GameObject* lid = copy->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(lid->name(), "Lid");
    EXPECT_FALSE(copy->transform()->GetChild(1)->gameObject()->activeSelf());

    auto* d = copy->GetComponent<Door>();
    auto* original = crate->GetComponent<Door>();
    ASSERT_NE(d, nullptr);
    EXPECT_NE(d, original);
    EXPECT_EQ(d->Strength, 6);
    EXPECT_EQ(d->Key.Get(), lid);
    EXPECT_EQ(d->Anchor.Get(), lid->transform());
    EXPECT_EQ(d->Light.Get(), outside->GetComponent<Lamp>()) << "outside the copy: unchanged";
    ASSERT_EQ(d->Path.size(), 2u);
    // A reference to the template's own root becomes the copy's root, while the next element, in
    // the same list, stays on Outside.
    EXPECT_EQ(d->Path[0].Get(), copy);
    EXPECT_EQ(d->Path[1].Get(), outside);
    EXPECT_EQ(d->Range.Marker.Get(), lid) << "references inside records remap too";
    EXPECT_EQ(original->Key.Get(), crate->transform()->GetChild(0)->gameObject()) << "the template is untouched";

    // The copy's event has two entries: the first toggles the copied Lid, the second the shared
    // Outside lamp. The template's Lid staying at 0 shows that the first was remapped and not
    // merely fired twice.
    d->OnOpened.Invoke();
    EXPECT_EQ(lid->GetComponent<Lamp>()->toggles, 1) << "event targets inside the copy remap";
    EXPECT_EQ(crate->transform()->GetChild(0)->gameObject()->GetComponent<Lamp>()->toggles, 0);
    EXPECT_EQ(outside->GetComponent<Lamp>()->toggles, 1);

    // Instantiating a component copies the whole object that owns it and returns the matching
    // component on the copy, hence the check on the owner's name.
    Lamp* lampCopy = Instantiate(outside->GetComponent<Lamp>());
    ASSERT_NE(lampCopy, nullptr);
    EXPECT_EQ(lampCopy->gameObject()->name(), "Outside(Clone)");
}

TEST_F(InstantiateTest, PrefabAssetInstantiatesFreshCopiesUnderAParent) {
    // The object text is wrapped in brackets because a prefab file holds a list, as a scene does.
    Write("prefabs/crate.json", std::string("[") + R"({"id": "root", "name": "Crate",
        "components": [{"type": "Door", "Key": "@child"}], "children": [{"id": "child", "name": "Lid", "components": [{"type": "Lamp"}]}]})" + "]");
    auto* prefab = AssetDatabase::Load<Prefab>("prefabs/crate.json");
    ASSERT_NE(prefab, nullptr);
    GameObject* holder = Make("Holder");
    holder->transform()->SetPosition(Vector3(0, 5, 0));
    // With a parent and no position, the copy keeps the prefab's local placement. The prefab sets
    // none, so the copy sits at the holder's (0, 5, 0).
    GameObject* a = Instantiate(prefab, holder->transform());
    GameObject* b = Instantiate(prefab, Vector3(1, 0, 0), Quaternion::identity());
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->name(), "Crate(Clone)");
    EXPECT_EQ(a->transform()->parent(), holder->transform());
    EXPECT_EQ(a->transform()->position(), Vector3(0, 5, 0));
    EXPECT_EQ(b->transform()->position(), Vector3(1, 0, 0));
    // Both copies come from one asset, yet "@child" leads each door to the Lid below it.
    EXPECT_EQ(a->GetComponent<Door>()->Key.Get(), a->transform()->GetChild(0)->gameObject());
    EXPECT_EQ(b->GetComponent<Door>()->Key.Get(), b->transform()->GetChild(0)->gameObject());
    // The journal was not cleared in this test, so two Awake and OnEnable pairs mean one per copy
    // and none from loading the asset.
    EXPECT_EQ(DataJournal().Joined(), "Lid.Awake Lid.OnEnable Lid.Awake Lid.OnEnable");
}

}  // namespace
}  // namespace heft::test
