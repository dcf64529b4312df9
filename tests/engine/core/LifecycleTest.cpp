// Lifecycle order across create, activate, deactivate and destroy.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "tests/support/TestWorld.h"

namespace heft::test {
namespace {

// Probe hooks can run inside AddComponent, before a test could hand the new probe a journal, so
// they find it through this global. The fixture must set it before the first probe is made.
Journal* g_journal = nullptr;

// Writes "tag.Hook" to the journal, then calls the matching callback if one is set. Because the
// entry is written first, anything the callback sets off appears after it: a.OnDestroy comes
// before the hooks of an object destroyed from there.
class Probe : public Behaviour {
public:
    // Hooks that run before a test sets its own tag are journalled under this default, which is
    // why some expected strings start with "p.".
    std::string tagName = "p";
    void Log(const char* hook) { g_journal->Add(tagName + "." + hook); }
    // The callback only takes effect if it is assigned before Awake runs, so the probe must be
    // added inside a ConstructionScope or on an inactive object.
    void Awake() override { Log("Awake"); if (onAwake) onAwake(this); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override { Log("Update"); if (onUpdate) onUpdate(this); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); if (onDestroy) onDestroy(this); }
    Delegate<void(Probe*)> onAwake;
    Delegate<void(Probe*)> onDestroy;
    Delegate<void(Probe*)> onUpdate;
};

class LifecycleTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        g_journal = &journal;
    }
    void TearDown() override {
        // The base teardown goes first so that any hook it sets off still has a journal to write
        // to; clearing the pointer earlier would make Probe::Log dereference null.
        TestWorld::TearDown();
        g_journal = nullptr;
    }
    // The tag is set after AddComponent returns. On an active object Awake and OnEnable have
    // already been logged as "p." by then; on an inactive one, or inside a ConstructionScope, they
    // run later and carry the given tag.
    Probe* AddProbe(GameObject* go, const std::string& tag) {
        auto* p = go->AddComponent<Probe>();
        p->tagName = tag;
        return p;
    }
    Journal journal;
};

TEST_F(LifecycleTest, CreateStartUpdateDestroyInOrder) {
    GameObject* go = Make("a");
    // Hooks at creation use the default tag; rename before stepping.
    go->AddComponent<Probe>();
    EXPECT_EQ(journal.Joined(), "p.Awake p.OnEnable");
    journal.Clear();
    Step();
    EXPECT_EQ(journal.Joined(), "p.Start p.Update");
    journal.Clear();
    Object::Destroy(go);
    EXPECT_EQ(journal.Joined(), "") << "Destroy is deferred to the end of the frame";
    // This one step both skips the Update of the queued object and runs its OnDisable and
    // OnDestroy.
    Step();
    EXPECT_EQ(journal.Joined(), "p.OnDisable p.OnDestroy") << "no Update after Destroy was called";
}

TEST_F(LifecycleTest, InactiveObjectAwakensOnFirstActivation) {
    GameObject* parent = Make("parent");
    parent->SetActive(false);
    GameObject* child = Make("child", parent->transform());
    // The hooks wait for activation, so the tag is in place in time and the journal later shows
    // c.Awake, not p.Awake.
    AddProbe(child, "c");
    EXPECT_EQ(journal.Joined(), "") << "no Awake while the hierarchy is inactive";
    Step();
    EXPECT_EQ(journal.Joined(), "");
    parent->SetActive(true);
    EXPECT_EQ(journal.Joined(), "c.Awake c.OnEnable");
    journal.Clear();
    Step();
    EXPECT_EQ(journal.Joined(), "c.Start c.Update");
    journal.Clear();
    parent->SetActive(false);
    EXPECT_EQ(journal.Joined(), "c.OnDisable");
    // Switching off the parent changes only the child's state in the hierarchy. Its own flag stays
    // true, which is why reactivating the parent alone brings it back.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    journal.Clear();
    Step();
    EXPECT_EQ(journal.Joined(), "") << "inactive objects get no Update";
    parent->SetActive(true);
    Step();
    EXPECT_EQ(journal.Joined(), "c.OnEnable c.Update") << "Start runs once only";
}

TEST_F(LifecycleTest, EnabledFlagTogglesEnableAndDisable) {
    GameObject* go = Make("a");
    Probe* p = AddProbe(go, "a");
    Step();
    journal.Clear();
    p->SetEnabled(false);
    // The repeated call changes nothing and must not log a second OnDisable; the expected string
    // holds just one. It holds just one Update too, as the step taken while disabled gives none.
    p->SetEnabled(false);
    Step();
    p->SetEnabled(true);
    Step();
    EXPECT_EQ(journal.Joined(), "a.OnDisable a.OnEnable a.Update");
}

TEST_F(LifecycleTest, DisabledBeforeStartStartsWhenEnabled) {
    GameObject* go = Make("a");
    Probe* p = AddProbe(go, "a");
    p->SetEnabled(false);
    // Two frames pass while the probe is disabled. They must not use up its Start, which is still
    // owed when it is enabled.
    Step(2);
    journal.Clear();
    p->SetEnabled(true);
    Step();
    EXPECT_EQ(journal.Joined(), "a.OnEnable a.Start a.Update");
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrameBeforeItsUpdate) {
    GameObject* spawner = Make("spawner");
    Probe* s = AddProbe(spawner, "s");
    journal.Clear();
    bool spawned = false;
    s->onUpdate = [&](Probe*) {
        // Update runs again in the second step, so without this flag another object would be
        // spawned there and its Awake would upset the expected order.
        if (spawned) return;
        spawned = true;
        GameObject* n = GameObject::Create("n");
        auto* p = n->AddComponent<Probe>();
        p->tagName = "n";
    };
    Step();
    // The new object's Awake and OnEnable run inside AddComponent, in the middle of s.Update and
    // before the tag becomes "n", hence the "p." entries. It gets neither Start nor Update in this
    // frame.
    EXPECT_EQ(journal.Joined(), "s.Start s.Update p.Awake p.OnEnable");
    journal.Clear();
    Step();
    // The pending Start runs before the frame's Updates, so n.Start comes ahead even of s.Update,
    // although s is the older object.
    EXPECT_EQ(journal.Joined(), "n.Start s.Update n.Update");
}

TEST_F(LifecycleTest, DestroyedDuringOwnAwakeGetsNoStartOrUpdate) {
    GameObject* g = nullptr;
    {
        Engine::ConstructionScope scope;  // sets the callback before Awake runs
        g = Make("g");
        Probe* k = AddProbe(g, "k");
        k->onAwake = [](Probe* me) { Object::Destroy(me->gameObject()); };
    }
    // Taken after the scope has closed and Awake has queued the destroy. The object is still alive
    // at this point, and the Ref turns false once it is freed.
    Ref<GameObject> ref = g;
    EXPECT_TRUE(ref) << "still there until the end of the frame";
    Step();
    EXPECT_FALSE(ref);
    // OnEnable still follows an Awake that destroyed its own object, so the OnDisable at the end
    // has its partner. Only Start and Update are dropped.
    EXPECT_EQ(journal.Joined(), "k.Awake k.OnEnable k.OnDisable k.OnDestroy");
}

TEST_F(LifecycleTest, BatchGetsEveryDisableBeforeAnyDestroy) {
    GameObject* root = Make("root");
    AddProbe(root, "root");
    GameObject* child = Make("child", root->transform());
    AddProbe(child, "child");
    Step();
    journal.Clear();
    Object::Destroy(root);
    Step();
    // Both passes go from parent to child. A child's OnDisable therefore runs before its parent's
    // OnDestroy, while the whole subtree still exists.
    EXPECT_EQ(journal.Joined(), "root.OnDisable child.OnDisable root.OnDestroy child.OnDestroy");
    EXPECT_EQ(engine->activeScene()->objectCount(), 0u);
}

// Destroys work in lists the engine keeps; a handler that destroys more mid-batch, or one
// subtree queued twice, must still give every object its hooks once and free all of them.
TEST_F(LifecycleTest, DestroysWithinOneFrameRunEachHookOnce) {
    enum class InHandler { Nothing, DestroyOther, DestroyOtherAtOnce };
    struct Case {
        const char* name;
        InHandler aDestroyedDoes;  // what a's OnDestroy does to the subtree b
        // Names passed to Destroy, in this order, within one frame.
        std::vector<const char*> queued;
        const char* hooks;
        // Five objects are made per case. Losing a, a1, b and b1 leaves 1, the one called keep;
        // losing only a and a1 leaves 3.
        size_t objectsLeft;
    };
    // An immediate destroy inside a.OnDestroy runs all of b's hooks before a1.OnDestroy. A queued
    // one waits until a's batch is done, yet still finishes in the same step. When a1 and a are
    // both queued, the one queued first leads, and a1 gets its hooks once although it is reached
    // twice.
    const Case cases[] = {
        {"handler destroys another subtree at once", InHandler::DestroyOtherAtOnce, {"a"},
         "a.OnDisable a1.OnDisable a.OnDestroy b.OnDisable b1.OnDisable b.OnDestroy b1.OnDestroy a1.OnDestroy", 1},
        {"handler queues another subtree", InHandler::DestroyOther, {"a"},
         "a.OnDisable a1.OnDisable a.OnDestroy a1.OnDestroy b.OnDisable b1.OnDisable b.OnDestroy b1.OnDestroy", 1},
        {"child queued before its parent", InHandler::Nothing, {"a1", "a"},
         "a1.OnDisable a.OnDisable a1.OnDestroy a.OnDestroy", 3},
        {"parent queued before its child", InHandler::Nothing, {"a", "a1"},
         "a.OnDisable a1.OnDisable a.OnDestroy a1.OnDestroy", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* a = Make("a");
        GameObject* a1 = Make("a1", a->transform());
        GameObject* b = Make("b");
        GameObject* b1 = Make("b1", b->transform());
        GameObject* keep = Make("keep");
        std::map<std::string, GameObject*> byName{{"a", a}, {"a1", a1}, {"b", b}, {"b1", b1}};
        Probe* pa = AddProbe(a, "a");
        for (GameObject* g : {a1, b, b1}) AddProbe(g, g->name());
        const InHandler mode = c.aDestroyedDoes;
        // Captures b and the mode by value, so the handler does not depend on the loop's local
        // variables when it runs during a later step.
        pa->onDestroy = [mode, b](Probe*) {
            if (mode == InHandler::DestroyOther) Object::Destroy(b);
            if (mode == InHandler::DestroyOtherAtOnce) Object::DestroyImmediate(b);
        };
        Step();
        journal.Clear();
        for (const char* n : c.queued) Object::Destroy(byName.at(n));
        Step();
        std::string hooks;  // the survivors' Updates left out
        // ".OnD" matches both OnDisable and OnDestroy and nothing else a probe logs, so the Update
        // lines of surviving objects fall away.
        for (const std::string& line : journal.entries)
            if (line.find(".OnD") != std::string::npos) hooks += (hooks.empty() ? "" : " ") + line;
        EXPECT_EQ(hooks, c.hooks);
        EXPECT_EQ(engine->activeScene()->objectCount(), c.objectsLeft);
        EXPECT_TRUE(Ref<GameObject>(keep));
        // Clear the scene for the next case through the same kept lists.
        for (GameObject* r : engine->activeScene()->GetRootGameObjects()) Object::Destroy(r);
        Step();
        EXPECT_EQ(engine->activeScene()->objectCount(), 0u);
        journal.Clear();
    }
}

TEST_F(LifecycleTest, DestroyComponentOnlyKeepsObject) {
    GameObject* go = Make("a");
    Probe* p = AddProbe(go, "a");
    Step();
    journal.Clear();
    Object::Destroy(p);
    // Checked before any step: the lookup already skips the component, though its hooks have not
    // run yet.
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr) << "a component being destroyed is not found";
    Step();
    EXPECT_EQ(journal.Joined(), "a.OnDisable a.OnDestroy");
    EXPECT_NE(Ref<GameObject>(go).Get(), nullptr);
    // The one component left is the transform, which an object keeps for life.
    EXPECT_EQ(go->components().size(), 1u);
}

// A component destroyed on its own whose handler destroys its object at once: the object
// (and the component with it) is freed inside the batch, which must not touch it after.
TEST_F(LifecycleTest, AComponentsHandlerThatDestroysItsObjectAtOnceEndsTheBatchCleanly) {
    for (const bool inOnDisable : {false, true}) {
        SCOPED_TRACE(inOnDisable ? "from OnDisable" : "from OnDestroy");
        GameObject* go = Make("a");
        Probe* p = AddProbe(go, "a");
        // A second probe on the same object acts as witness: its OnDestroy shows that the object
        // was torn down with its hooks, even though the batch was started for p alone.
        AddProbe(go, "a.other");
        Probe* elsewhere = AddProbe(Make("b"), "b");
        Step();
        journal.Clear();
        if (inOnDisable) {
            // b's component goes in the same batch; its OnDisable frees a before a's hooks run.
            struct Killer : Behaviour {
                GameObject* target = nullptr;
                void OnDisable() override { Object::DestroyImmediate(target); }
            };
            auto* k = elsewhere->gameObject()->AddComponent<Killer>();
            k->target = go;
            Step();
            journal.Clear();
            // The order matters. Killer is queued first, so its OnDisable frees the target while p
            // is still waiting in the same batch; queued the other way round, p's OnDisable would
            // come first.
            Object::Destroy(k);
            Object::Destroy(p);
        } else {
            p->onDestroy = [go](Probe*) { Object::DestroyImmediate(go); };
            Object::Destroy(p);
        }
        Step();
        EXPECT_NE(journal.Joined().find("a.other.OnDestroy"), std::string::npos) << journal.Joined();
        // Only b remains. It is removed below so that the second round starts from an empty scene
        // and journal.
        EXPECT_EQ(engine->activeScene()->objectCount(), 1u);
        Object::Destroy(elsewhere->gameObject());
        Step();
        journal.Clear();
    }
}

TEST_F(LifecycleTest, TimedDestroyWaitsScaledSeconds) {
    GameObject* go = Make("a");
    Ref<GameObject> ref = go;
    Object::Destroy(go, 0.5f);
    StepSeconds(0.45f);
    EXPECT_TRUE(ref);
    // At 0.45 s the object must still exist. These four steps have to cover the remaining 0.05 s,
    // so the test relies on a default step longer than 0.0125 s.
    Step(4);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyImmediateRunsHooksAtOnce) {
    GameObject* go = Make("a");
    AddProbe(go, "a");
    Ref<GameObject> ref = go;
    // Drops the "p.Awake p.OnEnable" logged at creation, so that only what DestroyImmediate causes
    // is compared. No step follows: the hooks and the freeing must both happen within the call.
    journal.Clear();
    Object::DestroyImmediate(go);
    EXPECT_EQ(journal.Joined(), "a.OnDisable a.OnDestroy");
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, TransformCannotBeDestroyed) {
    GameObject* go = Make("a");
    // Destroying a transform is refused with a log line, and the object it belongs to survives the
    // step.
    Object::Destroy(go->transform());
    Step();
    EXPECT_TRUE(Ref<GameObject>(go));
    EXPECT_TRUE(LogContains("not allowed"));
}

}  // namespace
}  // namespace heft::test

namespace heft::test {
namespace {

// Appends a word for each application event to the list behind out, which has to be set before the
// engine sends one.
class AppHooks : public Behaviour {
public:
    std::vector<std::string>* out = nullptr;
    void OnApplicationPause(bool paused) override { out->push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { out->push_back("quit"); }
};

TEST_F(TestWorld, ApplicationPauseAndQuitReachActiveBehavioursOnce) {
    std::vector<std::string> seen, off;
    auto* on = Make("on")->AddComponent<AppHooks>();
    on->out = &seen;
    auto* disabled = Make("off")->AddComponent<AppHooks>();
    disabled->out = &off;
    disabled->SetEnabled(false);
    engine->SetPaused(true);
    engine->SetPaused(false);
    engine->Quit();
    // The second Quit must send nothing, so "quit" appears once in the list. The disabled
    // component's list stays empty throughout.
    engine->Quit();
    EXPECT_EQ(seen, (std::vector<std::string>{"pause", "resume", "quit"}));
    EXPECT_TRUE(off.empty());
}

TEST_F(TestWorld, LogLinesCarryTheFrameNumber) {
    Step(3);
    Debug::LogWarning("careful");
    ASSERT_FALSE(logLines().empty());
    // Three steps bring the frame count to 3, and the line carries that number in brackets ahead
    // of its level and text.
    EXPECT_EQ(logLines().back(), "[3] warning: careful");
}

}  // namespace
}  // namespace heft::test
