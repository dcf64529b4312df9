/*
 * Runs the spawn, coin and rigid-body workers inside a live test engine and checks what they leave
 * behind: copies in the scene, the coin balance, log lines, and the drag and velocity of bodies.
 * The tests share one pattern: build a host object, add a worker and fill in its fields, activate
 * the host with a life time, play it, then step time by hand. Step sizes are chosen so that ticks
 * land on or just beyond a mark, which pins down whether a worker acts on reaching a mark or only
 * after it. Tests that loop over cases clean up between them, because copies are found by scanning
 * the scene and the balance carries over.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/data/SceneLoader.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/economy/ResourceManager.h"
#include "game/manipulators/ManipulatorValueSources.h"
#include "game/manipulators/workers/M_CoinWorkers.h"
#include "game/manipulators/workers/M_RBWorkers.h"
#include "game/manipulators/workers/M_SpawnWorkers.h"
#include "tests/game/manipulators/ManipulatorFixture.h"

namespace heft::test {
namespace {

// Adds a physics world to the shared manipulator fixture, plus helpers that count copies and
// coins. A copy can be found in two ways: unparented ones by name among the scene roots, parented
// ones as children of the object they were spawned under.
class SpawnAndBodyWorkersTest : public ManipulatorWorld {
protected:
    void SetUp() override {
        ManipulatorWorld::SetUp();
        engine->AddSystem<PhysicsWorld>(100);
    }
    // A template object far away; its copies are named "<name>(Clone)".
    GameObject* Template(const std::string& name = "Tpl") {
        GameObject* t = Make(name);
        t->transform()->SetPosition({0, -50, 0});
        return t;
    }
    // Looks only at the roots of the active scene, so copies spawned under a parent don't count
    // here; use ChildCopies for those. Objects already marked for destruction are skipped.
    int Copies(const std::string& name = "Tpl") const {
        int n = 0;
        for (const GameObject* go : engine->activeScene()->GetRootGameObjects())
            if (go->name() == name + "(Clone)" && !go->IsDestroying()) ++n;
        return n;
    }
    // Returns every child without checking its name, so the parent passed in must have no children
    // of its own before the spawn.
    static std::vector<const GameObject*> ChildCopies(const Transform* parent) {
        std::vector<const GameObject*> out;
        for (const Transform* c : parent->children()) out.push_back(c->gameObject());
        return out;
    }
    // Loads a coin resource that starts at 0 and steps once before the balance is used. It has to
    // return void, since a failing ASSERT_TRUE returns from the enclosing function without a
    // value.
    void Wallet() {
        DataErrors errors;
        LoadObjectsFromText(R"([{"name": "Resources", "components": [{"type": "ResourceManager",
          "dictionary": [{"key": "Coin", "value": {"Name": "Coins", "StartValue": 0}}]}]}])",
                            "scenes/wallet.json", nullptr, errors);
        ASSERT_TRUE(errors.empty());
        Step();
    }
    // Reads through the global instance, so Wallet() must have run earlier in the same test.
    static int Coins() { return ResourceManager::instance->GetResource(ResourceType::Coin); }
};

// Workers that act each time the life time passes a multiple of their spacing (at most
// once per tick): spawning counts the mark itself as passed, coins only what lies past
// it. One second in quarter-second ticks, spacing 0.25; the run's last tick is at 1.
TEST_F(SpawnAndBodyWorkersTest, EveryMarkWorkersActOncePerMarkPassed) {
    struct Case {
        const char* name;
        bool atStart;
        int expected;
    };
    // Marks fall at 0.25, 0.5, 0.75 and 1. The last tick lands exactly on 1 and still counts,
    // giving 4 copies, or 5 with the one at start.
    const Case spawns[] = {{"spawn, with one at start", true, 5}, {"spawn", false, 4}};
    for (const Case& c : spawns) {
        SCOPED_TRACE(c.name);
        GameObject* tpl = Template();
        GameObject* go = MakeHost();
        auto* w = go->AddComponent<M_SpawnFromListEvery>();
        w->list = {tpl};
        w->SpawnEvery = 0.25f;
        w->SpawnOnStart = c.atStart;
        Activate(go, 1.0f)->Play();
        Step(4, 0.25f);
        EXPECT_EQ(Copies(), c.expected);
        // Iterates over a copy of the root list, so that destroying objects can't disturb the
        // loop. Without this cleanup the first case's 5 copies would still be there and the second
        // case would count 9.
        for (GameObject* root : std::vector<GameObject*>(engine->activeScene()->GetRootGameObjects()))
            Object::Destroy(root);
        Step();
    }
    // Loaded only now because the cleanup above destroys every root object. The coin loop below
    // destroys just its own host, so the wallet survives from case to case.
    Wallet();
    // With the same marks, the tick at 1 is not yet past the mark at 1, so only 0.25, 0.5 and 0.75
    // pay: 3 coins, or 4 with the one at start.
    const Case coins[] = {{"coins, with one at start", true, 4}, {"coins", false, 3}};
    for (const Case& c : coins) {
        SCOPED_TRACE(c.name);
        // The balance is never put back to 0 between cases, so each case checks the difference.
        const int before = Coins();
        GameObject* go = MakeHost();
        auto* w = go->AddComponent<M_CoinCreatePlusOL>();
        w->SpawnEvery = 0.25f;
        w->SpawnAtStart = c.atStart;
        Activate(go, 1.0f)->Play();
        Step(4, 0.25f);
        EXPECT_EQ(Coins() - before, c.expected) << "paid at once without a plus system";
        Object::Destroy(go);
        Step();
    }
}

TEST_F(SpawnAndBodyWorkersTest, CoinsAtPlayOneApiece) {
    Wallet();
    GameObject* go = MakeHost("Chest");
    go->AddComponent<M_CoinCreatePlus>()->NumberOfCoins = 3;
    Activate(go, 1.0f)->Play();
    // No step runs between Play() and this check, so all three coins must be paid within Play()
    // itself.
    EXPECT_EQ(Coins(), 3);
    EXPECT_TRUE(LogContains("PlusSystem: no plus system in the scene; paid at once"));
}

TEST_F(SpawnAndBodyWorkersTest, BatchesOfAShareOfTheTemplatesGoToThePositionsInTurn) {
    struct Case {
        const char* name;
        float percentage;
        int templates;
        float spawnEvery;
        int ticks;
        float dt;
        size_t perPosition;
    };
    // Half of five is 2.5 and gives two copies, one for each position; the mark at 0.5 is passed
    // at 0.75, while the one at 1 is only reached, so there is one batch. In the second case a
    // single tick to 0.25 passes 0.1 and 0.2, giving two batches of two. Half of one template is
    // 0.5 and gives none.
    const Case cases[] = {
        {"half of five templates: two a batch, one batch", 50, 5, 0.5f, 4, 0.25f, 1},
        {"two marks passed in one tick: two batches", 100, 2, 0.1f, 1, 0.25f, 2},
        {"half of one template: none", 50, 1, 0.25f, 4, 0.25f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* a = Make("A");
        GameObject* b = Make("B");
        GameObject* go = MakeHost();
        auto* w = go->AddComponent<M_SpawnFromListUsingListTransform>();
        w->Positions.value = {a->transform(), b->transform()};
        for (int i = 0; i < c.templates; ++i) w->Objects.value.push_back(Ref<GameObject>(Template()));
        w->SpawnPercentage = c.percentage;
        w->SpawnEvery = c.spawnEvery;
        Activate(go, 1.0f)->Play();
        Step(c.ticks, c.dt);
        EXPECT_EQ(ChildCopies(a->transform()).size(), c.perPosition);
        EXPECT_EQ(ChildCopies(b->transform()).size(), c.perPosition);
        for (GameObject* root : std::vector<GameObject*>(engine->activeScene()->GetRootGameObjects()))
            Object::Destroy(root);
        Step();
    }
}

TEST_F(SpawnAndBodyWorkersTest, ASpacingOfZeroIsRefusedNotSpunOn) {
    GameObject* a = Make("A");
    GameObject* go = MakeHost("Spawner");
    auto* w = go->AddComponent<M_SpawnFromListUsingListTransform>();
    w->Positions.value = {a->transform()};
    w->Objects.value = {Template()};
    // With no spacing, stepping from mark to mark would never get beyond the current time, so the
    // worker has to skip its update and log the reason with the host's name.
    w->SpawnEvery = 0.0f;
    Activate(go, 1.0f)->Play();
    Step(4, 0.25f);
    EXPECT_TRUE(ChildCopies(a->transform()).empty());
    EXPECT_TRUE(LogContains("on 'Spawner' skipped in DoUpdate: SpawnEvery must be above 0"));
}

// Puts three spawners on one host. The first two spawn during Play() and leave root copies; the
// third waits for its mark and spawns under a parent, so each result can be told apart by place.
TEST_F(SpawnAndBodyWorkersTest, OneMomentSpawnsPlaceTheirCopies) {
    GameObject* tpl = Template();
    tpl->AddComponent<Manipulator>()->LifeTime = 10.0f;
    GameObject* spot = Make("Spot");
    spot->transform()->SetPosition({1, 2, 3});
    // Turned on purpose: the copy must take the spot's position but keep an identity rotation, as
    // checked below.
    spot->transform()->SetEulerAngles({0, 90, 0});
    GameObject* parent = Make("Parent");
    parent->transform()->SetPosition({0, 10, 0});

    GameObject* go = MakeHost();
    go->transform()->SetPosition({5, 0, 0});
    auto* onPlay = go->AddComponent<M_SpawnOnPlay>();
    onPlay->PlayManipulator = true;
    go->AddComponent<M_SpawnFromListOnPlay>()->Objects = {tpl};
    auto* atMark = go->AddComponent<M_SpawnAtPosition>();
    atMark->AtTime = 0.5f;
    Manipulator* m = Activate(go, 1.0f);
    m->Set<Ref<GameObject>>("ObjectToSpawn", Ref<GameObject>(tpl));
    m->Set<Ref<Transform>>("PositionToSpawn", Ref<Transform>(spot->transform()));
    // Its field names repeat the first spawner's, so the table stops before them.
    EXPECT_EQ(m->GetData("ObjectParent"), nullptr);
    // Set on the component itself, because setting "ObjectToSpawn" by name reaches the first
    // spawner's field.
    atMark->ObjectToSpawn.value = tpl;
    atMark->ObjectParent.value = parent->transform();
    m->Play();

    std::vector<GameObject*> copies;
    for (GameObject* root : engine->activeScene()->GetRootGameObjects())
        if (root->name() == "Tpl(Clone)") copies.push_back(root);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0]->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(copies[0]->transform()->rotation(), Quaternion::identity());
    EXPECT_TRUE(copies[0]->GetComponent<Manipulator>()->IsPlaying());
    // The list spawner has no position set, so its copy appears at the host. Its copy's
    // manipulator stays idle, unlike that of the first spawner, which has PlayManipulator on.
    EXPECT_EQ(copies[1]->transform()->position(), Vector3(5, 0, 0));
    EXPECT_FALSE(copies[1]->GetComponent<Manipulator>()->IsPlaying());

    Step(2, 0.25f);
    EXPECT_TRUE(ChildCopies(parent->transform()).empty()) << "0.5 is not past the mark";
    Step(1, 0.25f);
    ASSERT_EQ(ChildCopies(parent->transform()).size(), 1u);
    // The parent sits at y 10, so the copy ends up at world y -40. Had it kept the template's
    // world position, its local y would be -60.
    EXPECT_EQ(parent->transform()->GetChild(0)->localPosition(), Vector3(0, -50, 0)) << "the template's local pose";
}

TEST_F(SpawnAndBodyWorkersTest, RandomPointsKeepTheirDistanceInTheBox) {
    struct Case {
        int minCount, maxCount;
        int expected;
    };
    // The upper count is exclusive, so 2 to 3 can only give 2, while equal bounds give that very
    // number.
    const Case cases[] = {{4, 4, 4}, {2, 3, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minCount);
        GameObject* lo = Make("Lo");
        GameObject* hi = Make("Hi");
        hi->transform()->SetPosition({10, 0, 10});
        GameObject* go = MakeHost();
        auto* w = go->AddComponent<M_SpawnFromListUsingMinMaxPoints>();
        w->Objects = {Template()};
        w->Min = lo->transform();
        w->Max = hi->transform();
        w->MinCount = c.minCount;
        w->MaxCount = c.maxCount;
        w->Radius = 1.0f;
        Activate(go, 1.0f)->Play();
        std::vector<Vector3> at;
        for (GameObject* root : engine->activeScene()->GetRootGameObjects())
            if (root->name() == "Tpl(Clone)") at.push_back(root->transform()->position());
        ASSERT_EQ(static_cast<int>(at.size()), c.expected);
        for (size_t i = 0; i < at.size(); ++i) {
            EXPECT_TRUE(at[i].x >= 0 && at[i].x <= 10 && at[i].z >= 0 && at[i].z <= 10);
            // Checks each pair once, six pairs for four points, against the Radius of 1.
            for (size_t j = 0; j < i; ++j) EXPECT_GE(Vector3::Distance(at[i], at[j]), 1.0f);
        }
        for (GameObject* root : std::vector<GameObject*>(engine->activeScene()->GetRootGameObjects()))
            Object::Destroy(root);
        Step();
    }
}

// The routine spaces its copies in game time and goes on after its short run ended.
TEST_F(SpawnAndBodyWorkersTest, PointListSpawningOutlivesItsRun) {
    GameObject* tpl = Template();
    GameObject* listHost = Make("List");
    listHost->AddComponent<M_SceneListGetter>()->list = {tpl};
    GameObject* go = MakeHost();
    auto* w = go->AddComponent<M_SpawnFromListUsingListPosition>();
    // Three points share a single template. Copies appear at 0, 0.5 and 1 second, though the run
    // itself ends at 0.25; the four steps after that show that nothing follows the last point.
    w->Points = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    w->Objects = listHost->GetComponent<M_SceneListGetter>();
    w->Rotation.value = {0, 90, 0};
    w->SpawnEvery = 0.5f;
    Manipulator* m = Activate(go, 0.25f);
    m->Play();
    EXPECT_EQ(Copies(), 1);
    Step(1, 0.25f);
    EXPECT_FALSE(m->IsPlaying());
    Step(1, 0.25f);
    EXPECT_EQ(Copies(), 2);
    Step(2, 0.25f);
    EXPECT_EQ(Copies(), 3);
    Step(4, 0.25f);
    EXPECT_EQ(Copies(), 3);
    for (GameObject* root : engine->activeScene()->GetRootGameObjects())
        if (root->name() == "Tpl(Clone)") {
            EXPECT_NEAR(root->transform()->eulerAngles().y, 90.0f, 1e-3f);
        }
}

TEST_F(SpawnAndBodyWorkersTest, BodyWorkersDriveTheTargetBody) {
    GameObject* go = MakeHost("Body");
    auto* rb = go->AddComponent<Rigidbody>();
    go->AddComponent<SphereCollider>();
    rb->SetUseGravity(false);
    rb->SetDrag(0.5f);
    auto* drag = go->AddComponent<M_RBIncreaseDragOT>();
    drag->IncreaseBy = 1.0f;
    drag->IncreaseEvery = 0.5f;
    Manipulator* m = Activate(go, 10.0f);
    m->Play();
    Step(4, 0.25f);
    // The marks at 0.5 and 1 second each add 1 to the starting drag of 0.5. The reset below must
    // bring back that starting value, not zero.
    EXPECT_FLOAT_EQ(rb->drag(), 2.5f);
    rb->SetVelocity({0, 0, 3});
    m->OnReset();
    EXPECT_FLOAT_EQ(rb->drag(), 0.5f);
    EXPECT_EQ(rb->velocity(), Vector3(0, 0, 3)) << "this reset keeps the velocity";

    GameObject* logged = MakeHost("Logged");
    logged->transform()->SetPosition({10, 0, 0});  // clear of the first body
    auto* moving = logged->AddComponent<Rigidbody>();
    logged->AddComponent<SphereCollider>();
    moving->SetUseGravity(false);
    logged->AddComponent<M_RBDebugVelocity>();
    Manipulator* lm = Activate(logged, 10.0f);
    Step(1, 0.02f);  // the body enters the simulation
    moving->SetVelocity({0, 0, 3});
    lm->Play();
    Step(1, 0.25f);
    EXPECT_TRUE(LogContains("(0.00, 0.00, 3.00)")) << ::testing::PrintToString(logLines());
    lm->OnReset();
    EXPECT_EQ(moving->velocity(), Vector3(0, 0, 0)) << "the body workers' reset stops the body";
}

TEST_F(SpawnAndBodyWorkersTest, VelocityBlendIsClampedAndForcesPushTheListedBodies) {
    GameObject* go = MakeHost("Body");
    auto* rb = go->AddComponent<Rigidbody>();
    go->AddComponent<SphereCollider>();
    rb->SetUseGravity(false);
    auto* w = go->AddComponent<M_RBVelocityOL>();
    w->To = {0, 0, 10};
    w->Curve = AnimationCurve::Linear(0, 0, 1, 2);  // clamped at 1 from half the run on
    Manipulator* m = Activate(go, 1.0f, UpdateMode::FixedUpdate);
    m->Play();
    Step(1, 0.25f);
    // At 0.24 s the curve gives 0.48, and 0.48 of the way to 10 is 4.8.
    EXPECT_NEAR(rb->velocity().z, 4.8f, 1e-3f);  // the last fixed tick at 0.24 s
    Step(2, 0.25f);
    // By now the curve has risen to nearly 1.5, so an unclamped blend would overshoot to well
    // above 10.
    EXPECT_NEAR(rb->velocity().z, 10.0f, 1e-3f);

    GameObject* other = Make("Other");
    other->transform()->SetPosition({10, 0, 0});
    auto* pushed = other->AddComponent<Rigidbody>();
    other->AddComponent<SphereCollider>();
    pushed->SetUseGravity(false);
    GameObject* pusher = MakeHost("Pusher");
    auto* push = pusher->AddComponent<M_RBAddForceToList>();
    push->bodies.value = {pushed};
    push->Force.value = {0, 50, 0};
    Manipulator* pm = Activate(pusher, 1.0f);
    Step(1, 0.02f);  // the body enters the simulation
    EXPECT_NE(pm->GetData("Bodies"), nullptr);
    EXPECT_EQ(pm->GetData("Force"), nullptr) << "only the bodies are in the table";
    pm->Play();
    Step(3, 0.02f);
    // Only the direction is checked, since the speed reached also depends on the body's mass.
    EXPECT_GT(pushed->velocity().y, 0.0f);
}

}  // namespace
}  // namespace heft::test
