// Scene loads at the end of the frame, DontDestroyOnLoad, and hook order on unload.
#include "engine/core/Behaviour.h"
#include "tests/support/TestWorld.h"

namespace heft::test {
namespace {

Journal* g_log = nullptr;

class Named : public Behaviour {
public:
    void Awake() override { g_log->Add(gameObject()->name() + ".Awake"); }
    void Start() override { g_log->Add(gameObject()->name() + ".Start"); }
    void Update() override { g_log->Add(gameObject()->name() + ".Update"); }
    void OnDisable() override { g_log->Add(gameObject()->name() + ".OnDisable"); }
    void OnDestroy() override { g_log->Add(gameObject()->name() + ".OnDestroy"); }
};

class SceneTest : public TestWorld {
protected:
    Journal journal;
    void SetUp() override {
        TestWorld::SetUp();
        g_log = &journal;
        SceneManager::SetBuildList({
            {"Boot", [](Scene&) {
                 GameObject* keep = GameObject::Create("keep");
                 keep->AddComponent<Named>();
                 Object::DontDestroyOnLoad(keep);
                 GameObject::Create("boot")->AddComponent<Named>();
                 return true;
             }},
            {"Level", [](Scene&) {
                 GameObject* a = GameObject::Create("a");
                 a->AddComponent<Named>();
                 GameObject::Create("b", a->transform())->AddComponent<Named>();
                 return true;
             }},
        });
    }
};

TEST_F(SceneTest, LoadKeepsPersistentObjectsAndOrdersHooks) {
    ASSERT_TRUE(engine->LoadSceneNow(0));
    EXPECT_EQ(journal.Joined(), "keep.Awake boot.Awake");
    Step();
    journal.Clear();
    SceneManager::LoadScene(1);
    EXPECT_TRUE(SceneManager::loadPending());
    Step();
    // The frame runs, then the old scene goes (every OnDisable before any OnDestroy), then the new one wakes.
    EXPECT_EQ(journal.Joined(), "keep.Update boot.Update boot.OnDisable boot.OnDestroy a.Awake b.Awake");
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Level");
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 1);
    journal.Clear();
    Step();
    EXPECT_EQ(journal.Joined(), "a.Start b.Start keep.Update a.Update b.Update");
    EXPECT_NE(GameObject::Find("keep"), nullptr);
    EXPECT_EQ(GameObject::Find("boot"), nullptr);
    EXPECT_EQ(engine->scenesLoaded(), 2);
}

TEST_F(SceneTest, UnknownSceneIndexIsAnErrorAndNothingChanges) {
    ASSERT_TRUE(engine->LoadSceneNow(1));
    SceneManager::LoadScene(7);
    Step();
    EXPECT_TRUE(LogContains("build index 7"));
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 1);
}

TEST_F(SceneTest, ObjectsBuiltInAConstructionScopeAwakeTogether) {
    // Every object of a scene exists before the first Awake.
    int seen = 0;
    struct Counter : Behaviour {
        int* seen = nullptr;
        void Awake() override {}
    };
    {
        Engine::ConstructionScope scope;
        GameObject::Create("x")->AddComponent<Named>();
        GameObject::Create("y")->AddComponent<Named>();
        EXPECT_EQ(journal.Joined(), "");
    }
    EXPECT_EQ(journal.Joined(), "x.Awake y.Awake");
    (void)seen;
}

}  // namespace
}  // namespace heft::test

namespace heft::test {
namespace {

TEST_F(SceneTest, PendingDestroyDoesNotHitTheNextScenesObjects) {
    ASSERT_TRUE(engine->LoadSceneNow(1));
    Object::Destroy(GameObject::Find("a"));
    // Loading at once frees the old scene; its queued destroy must not reach whatever
    // the new scene puts in the freed memory.
    ASSERT_TRUE(engine->LoadSceneNow(1));
    Step();
    EXPECT_NE(GameObject::Find("a"), nullptr);
    EXPECT_NE(GameObject::Find("b"), nullptr);
}

}  // namespace
}  // namespace heft::test
