// Small scene behaviours: the corner positioner, the looping scale pulse, the name
// generator's no-repeat rule across restarts, and the random and indexed switches.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Transform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "game/library/Deform.h"
#include "game/library/Generators.h"
#include "game/library/Movers.h"
#include "game/library/Positioner.h"
#include "game/library/SceneSwitches.h"
#include "game/library/TriangleExplosion.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/TestWorld.h"

namespace heft::test {
namespace {

// Clears the stored settings on both sides of each test, because the name generator keeps its
// state there: a leftover list of names would change which names the next test is still owed.
class SmallBehaviours : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        PlayerPrefs::DeleteAll();
    }
    void TearDown() override {
        PlayerPrefs::DeleteAll();
        TestWorld::TearDown();
    }
};

TEST_F(SmallBehaviours, PositionerCornersOfAnOrthographicView) {
    struct Case {
        Position where;
        Vector3 expected;
    };
    // Orthographic size 5, aspect 0.5: half width 2.5.
    const Case cases[] = {
        {Position::TopLeft, {-2.5f, 5, 0}},    {Position::TopRight, {2.5f, 5, 0}},
        {Position::BottomLeft, {-2.5f, -5, 0}}, {Position::BottomRight, {2.5f, -5, 0}},
        {Position::Middle, {0, 0, 0}},
    };
    GameObject* camObject = Make("Main Camera");
    camObject->SetTag("MainCamera");
    auto* cam = camObject->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 5;
    cam->SetAspect(0.5f);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.where));
        // The static calculation is checked for exact equality first; the same corner is then
        // checked through a component in the scene, with a small tolerance.
        EXPECT_EQ(Positioner::Corner(c.where, 5, 0.5f), c.expected);
        GameObject* go = Make("Marker");
        // The marker starts away from every expected corner. Without this the Middle case, which
        // expects the origin, could pass even if the component never moved the object.
        go->transform()->SetPosition({9, 9, 9});
        go->AddComponent<Positioner>()->position = c.where;
        Step(1);
        EXPECT_NEAR((go->transform()->position() - c.expected).magnitude(), 0.0f, 1e-5f);
    }
}

// Each case runs one pulse of 1 s for 150 frames and tracks the smallest and largest scale seen
// after the first run. With the loop on, the scale goes 1 to 2 in the first second, back to 1 in
// the second, and is halfway up again at 2.5 s, hence 1.5. With it off, the scale stays at 2.
TEST_F(SmallBehaviours, AScalerWithLoopPulsesBetweenItsScalesForEver) {
    struct Case {
        bool loop;
        float afterTwoAndAHalfRuns;  // x scale
    };
    for (const Case c : {Case{true, 1.5f}, Case{false, 2.0f}}) {
        SCOPED_TRACE(c.loop);
        GameObject* go = Make("Pulse");
        // The object is inactive while the fields are set, so the scaler is first enabled with its
        // final values and not with its defaults.
        go->SetActive(false);
        auto* s = go->AddComponent<Scaler>();
        s->Loop = c.loop;
        s->scaleLerp.SetValues({1, 1, 1}, {2, 2, 2});
        s->scaleLerp.Timer.duration = 1.0f;
        go->SetActive(true);
        // Both starting values lie outside the range 1 to 2, so the first sample taken replaces
        // them.
        float lowest = 9, highest = 0;
        for (int f = 0; f < 150; ++f) {  // 2.5 s
            Step(1);
            // Frame 66 is about 1.1 s in. Sampling from the start would include the first rise
            // from 1, and the case without a loop could then not require a lowest value near 2.
            if (f > 65) {  // past the first run
                lowest = std::min(lowest, go->transform()->localScale().x);
                highest = std::max(highest, go->transform()->localScale().x);
            }
        }
        EXPECT_NEAR(go->transform()->localScale().x, c.afterTwoAndAHalfRuns, 0.05f);
        if (c.loop) {
            EXPECT_LT(lowest, 1.05f) << "back down to the start scale";
            EXPECT_GT(highest, 1.95f);
        } else {
            EXPECT_GT(lowest, 1.99f) << "stays at the end scale";
        }
        GameObject::Destroy(go);
        Step(1);
    }
}

TEST_F(SmallBehaviours, NamesAreAllHandedOutBeforeAnyRepeatsAcrossRestarts) {
    const std::vector<std::string> names = {"Brutus", "Clank", "Moss"};
    // Makes a generator on an inactive object and shows it only when the list and the save flag
    // are set, so it wakes with both in place. Calling it a second time plays the part of a
    // restart.
    auto makeGenerator = [&] {
        GameObject* go = Make("Names");
        go->SetActive(false);
        auto* g = go->AddComponent<NameGenerator>();
        g->SaveNames = true;
        g->namesList = names;
        go->SetActive(true);
        return go;
    };
    GameObject* first = makeGenerator();
    // A multiset keeps duplicates, so a name handed out twice makes the comparison with the full
    // list fail; a plain set would hide the repeat.
    std::multiset<std::string> seen{NameGenerator::GetANewName(), NameGenerator::GetANewName()};
    GameObject::Destroy(first);
    // The step lets the destruction go through, so the static call below finds no generator and
    // returns an empty string.
    Step(1);
    EXPECT_EQ(NameGenerator::GetANewName(), "") << "no generator";
    makeGenerator();  // a restart: the third name is the one still owed
    seen.insert(NameGenerator::GetANewName());
    EXPECT_EQ(seen, std::multiset<std::string>(names.begin(), names.end()));
    // This is the fourth draw from three names. The list has been used up, so any of the three is
    // a valid answer and only membership can be checked.
    EXPECT_NE(std::find(names.begin(), names.end(), NameGenerator::GetANewName()), names.end())
        << "then the list starts again";
}

TEST_F(SmallBehaviours, ADamagedNameSettingIsReportedAndStartsFromEveryName) {
    // The three values are damaged in different ways: text that does not parse, an array where an
    // object is expected, and an object whose field is a number and not a list. All must lead to
    // the same report.
    for (const char* stored : {"{not json", "[1, 2]", "{\"namesList\": 3}"}) {
        SCOPED_TRACE(stored);
        PlayerPrefs::SetString(NameGenerator::kKey, stored);
        GameObject* go = Make("Names");
        go->SetActive(false);
        auto* g = go->AddComponent<NameGenerator>();
        g->SaveNames = true;
        // With a single name in the list the random draw has one possible result, so the test can
        // compare it exactly.
        g->namesList = {"Only"};
        go->SetActive(true);
        EXPECT_TRUE(LogContains("NameGenerator: setting \"BossNames\": field namesList:"));
        EXPECT_EQ(NameGenerator::GetANewName(), "Only");
        GameObject::Destroy(go);
        Step(1);
    }
}

TEST_F(SmallBehaviours, RandomAndIndexedSwitches) {
    // An empty TurnOnRandom has nothing to switch.
    Make("Empty")->AddComponent<TurnOnRandom>();
    StepSeconds(2.5f);

    std::vector<GameObject*> objs;
    std::vector<Ref<GameObject>> refs;
    for (int i = 0; i < 3; ++i) {
        objs.push_back(Make("Item" + std::to_string(i)));
        objs.back()->SetActive(false);
        refs.emplace_back(objs.back());
    }
    // Time is counted from here: nothing is on at 0.9 s, and the later checks fall at 1.9, 2.9,
    // 3.9 and 4.9 s. Keeping them away from the whole seconds stops frame rounding from deciding
    // which side of a switch they see.
    Make("Random")->AddComponent<TurnOnRandom>()->objects = refs;
    StepSeconds(0.9f);
    EXPECT_TRUE(std::none_of(objs.begin(), objs.end(), [](GameObject* o) { return o->activeSelf(); }));
    for (int second = 0; second < 4; ++second) {
        StepSeconds(1.0f);
        EXPECT_EQ(std::count_if(objs.begin(), objs.end(), [](GameObject* o) { return o->activeSelf(); }), 1)
            << "exactly one on at a time";
    }

    // No time is stepped from here on, so the random switch above cannot change the objects and
    // the selector must act within the Select call itself.
    auto* selector = Make("Selector")->AddComponent<GameObjectSelector>();
    selector->objects = refs;
    selector->Select(2);
    EXPECT_FALSE(objs[0]->activeSelf());
    EXPECT_FALSE(objs[1]->activeSelf());
    EXPECT_TRUE(objs[2]->activeSelf());
    // Index 7 is past the three entries: nothing is switched on, and the object that was on is
    // switched off.
    selector->Select(7);
    EXPECT_FALSE(objs[2]->activeSelf());
}

TEST_F(SmallBehaviours, DentsMoveNearVerticesInUpToMaxDeformAndLeaveTheSharedMeshAlone) {
    Mesh shared;
    shared.vertices = {{1, 1, 1}, {0.95f, 1, 1}, {-1, -1, -1}};
    shared.SetTriangles({0, 1, 2});
    GameObject* go = Make("Can");
    go->AddComponent<MeshFilter>()->SetSharedMesh(&shared);
    auto* d = go->AddComponent<Deform>();
    Step(1);
    d->DentAt({{1, 1, 1}});
    // The vertex at the point moves in by min(p x 1, maxDeform) per axis; the one 0.05
    // away by p x 0.75 clamped to maxDeform; the far one stays.
    const std::vector<Vector3>& v = d->currentVertices();
    // Both vertices reach the clamp of 0.1: 1 - 0.1 = 0.9 here, and 0.95 - 0.1 = 0.85 for the
    // neighbour.
    EXPECT_NEAR(v[0].x, 0.9f, 1e-5f);
    EXPECT_NEAR(v[1].x, 0.85f, 1e-5f);
    EXPECT_EQ(v[2], Vector3(-1, -1, -1));
    // The second point is where the first dent left the vertex, so repeated hits still land close
    // to it. However many calls are made, x must stay above about 0.8.
    for (int i = 0; i < 10; ++i) d->DentAt({{1, 1, 1}, {0.9f, 0.9f, 0.9f}});
    EXPECT_GT(d->currentVertices()[0].x, 1.0f - 0.1f - 0.1f - 1e-4f) << "stops once it is maxDeform in";
    EXPECT_EQ(shared.vertices[0], Vector3(1, 1, 1)) << "the asset is not dented";
    // The filter must hold the dented copy as well; if only the component had it, the dents would
    // not be drawn.
    EXPECT_EQ(go->GetComponent<MeshFilter>()->sharedMesh()->vertices, d->currentVertices());
}

TEST_F(SmallBehaviours, ShatteringMakesAPieceOfEverySecondTriangleAndHidesTheObject) {
    // Five triangles: pieces of the first and the third; the fifth has an index past the
    // vertices and is skipped.
    Mesh shared;
    shared.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    // Read in threes, the fifth triangle is 9, 1, 0, and there are only four vertices. Triangles
    // 0, 2 and 4 are due a piece, and dropping 4 leaves the two children expected below.
    shared.SetTriangles({0, 1, 2, 1, 3, 2, 2, 3, 1, 0, 3, 1, 9, 1, 0});
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy);
        GameObject* go = Make("Vase");
        const Ref<GameObject> vase(go);  // taken while alive: it must tell when the object is gone
        go->AddComponent<MeshFilter>()->SetSharedMesh(&shared);
        auto* renderer = go->AddComponent<MeshRenderer>();
        auto* split = go->AddComponent<TriangleExplosion>();
        Step(1);
        split->SplitMesh(destroy);
        Step(2);  // a mesh filter without a skinned renderer waits a frame first
        // Fetched now because the component goes away with its object in the destroy case, while
        // the holder is still needed afterwards.
        GameObject* holder = split->pieces();
        ASSERT_NE(holder, nullptr);
        ASSERT_EQ(holder->transform()->childCount(), 2);
        EXPECT_EQ(holder->transform()->GetChild(0)->gameObject()->name(), "Triangle 0");
        EXPECT_EQ(holder->transform()->GetChild(1)->gameObject()->name(), "Triangle 2");
        EXPECT_FALSE(renderer->enabled());
        StepSeconds(1.2f);
        EXPECT_EQ(holder->transform()->childCount(), 0) << "every piece is gone within a second";
        EXPECT_EQ(static_cast<bool>(vase), !destroy);
        // In the destroy case the object is already gone and go no longer points at anything, so
        // it must not be destroyed again. The holder outlives the object in both cases and is
        // removed separately.
        if (!destroy) GameObject::Destroy(go);
        GameObject::Destroy(holder);
        Step(1);
    }
}

}  // namespace
}  // namespace heft::test
