#pragma once
// The frame loop. One Engine exists at a time (Engine::current()); it owns the loaded
// scenes, the systems, the phase lists, delayed calls and coroutines.
//
// One frame (Step):
//   1. systems' FrameBegin (input)          5. delayed calls, then coroutines
//   2. pending Starts, then fixed steps:    6. systems' PostUpdate (animators), LateUpdate,
//      FixedUpdate, systems' FixedStep,        systems' PostLateUpdate, Render
//      WaitForFixedUpdate routines          7. WaitForEndOfFrame routines, destroys, a
//   3. pending Starts                          requested scene load, systems' FrameEnd
//   4. systems' PreUpdate, Update
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/Spares.h"

namespace heft {

class Scene;
class GameObject;

// Components in one per-frame phase, in the order they were enabled. Removal leaves a
// hole that is compacted after the pass, so lists may change during dispatch.
class PhaseList {
public:
    explicit PhaseList(int slot) : slot_(slot) {}
    void Add(Component* c);
    void Remove(Component* c);
    template <class F>
    void ForEach(F&& f) {
        ++depth_;
        const size_t n = items_.size();  // added during the pass: next frame
        for (size_t i = 0; i < n; ++i) {
            Component* c = items_[i];
            if (c) f(c);
        }
        if (--depth_ == 0 && holes_) Compact();
    }
    size_t size() const { return items_.size() - holes_; }
    // Room for `more` components beyond those listed (made once a scene is built).
    void KeepRoom(size_t more) {
        if (items_.capacity() < items_.size() + more) items_.reserve(items_.size() + more);
    }

private:
    void Compact();
    std::vector<Component*> items_;
    size_t holes_ = 0;
    int depth_ = 0;
    int slot_;
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* current() { return current_; }

    template <class S, class... A>
    S& AddSystem(int order, A&&... args) {
        auto s = std::make_unique<S>(std::forward<A>(args)...);
        S& ref = *s;
        AddSystem(std::move(s), order);
        return ref;
    }
    void AddSystem(std::unique_ptr<EngineSystem> system, int order);
    template <class S>
    S* GetSystem() const {
        for (const auto& e : systems_)
            if (auto* s = dynamic_cast<S*>(e.system.get())) return s;
        return nullptr;
    }

    // Builds build-list scene `index` at once (used at start-up; later loads go through
    // SceneManager::LoadScene and happen at the end of a frame).
    bool LoadSceneNow(int buildIndex);
    // An empty scene to build objects into by code (tests, benchmarks).
    Scene& CreateEmptyScene(const std::string& name = "Scene");

    // Runs one frame of `realDeltaTime` seconds.
    void Step(float realDeltaTime);
    void Quit();                 // OnApplicationQuit on every component
    void SetPaused(bool paused);  // OnApplicationPause
    bool quitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }

    Scene* activeScene() const { return activeScene_.get(); }
    Scene* dontDestroyScene() const { return persistentScene_.get(); }
    int scenesLoaded() const { return scenesLoaded_; }

    // Deferred activation: objects created inside a construction scope get Awake and
    // OnEnable when the outermost scope ends, in creation order.
    struct ConstructionScope {
        ConstructionScope();
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;
    };
    bool constructing() const { return constructionDepth_ > 0; }

    // Internals used by GameObject, Component, Behaviour and Object.
    void RefreshComponent(Component* c);
    void NoteCreated(GameObject* go);
    void QueueDestroy(Object* o, float seconds);
    void DestroyNow(Object* o);
    void MakePersistent(GameObject* go);
    void RequestSceneLoad(int buildIndex);
    bool sceneLoadPending() const { return pendingScene_ >= 0; }

    // Delayed calls live in a slot pool: a list in call order for the pass and one list
    // per owner for cancel and look-up, so neither scans every pending call.
    struct DelayedCall {
        Ref<Behaviour> owner;
        Behaviour::MethodKey key;
        Action action;
        double due = 0;
        float repeat = -1;
        bool live = false;
        int32_t prev = -1, next = -1;            // call order
        int32_t ownerPrev = -1, ownerNext = -1;  // the owner's calls
    };
    void AddDelayedCall(Behaviour* owner, Behaviour::MethodKey key, Action action, double due, float repeat);
    void CancelDelayedCalls(const Behaviour* owner, const Behaviour::MethodKey* key);
    bool HasDelayedCalls(const Behaviour* owner, const Behaviour::MethodKey* key) const;

    CoroutineHandle StartCoroutine(Behaviour* owner, Coroutine routine);
    void StopCoroutine(Behaviour* owner, CoroutineHandle handle);
    void StopAllCoroutines(const Behaviour* owner);
    size_t runningCoroutines() const;

    int sceneLoadedListener(std::function<void(Scene&)> f);
    void removeSceneLoadedListener(int handle);

private:
    struct SystemEntry {
        int order;
        std::unique_ptr<EngineSystem> system;
    };
    struct TimedDestroy {
        Ref<Object> target;
        double due;
    };

    void RunStarts();
    void RunFixedSteps();
    void RunDelayedCalls();
    void ResumeCoroutines(WaitKind pass);
    void ProcessDestroys();
    void DestroyBatch(std::span<const ObjectId> batch);
    void CollectSubtree(GameObject* go, std::vector<GameObject*>& out);
    void DoSceneLoad();
    void BuildScene(int buildIndex);
    void EndConstruction();
    template <class F>
    void ForEachSystem(F&& f) {
        for (auto& e : systems_) f(*e.system);
    }
    template <class F>
    void ForEachComponent(F&& f);

    static Engine* current_;

    std::vector<SystemEntry> systems_;
    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> persistentScene_;
    PhaseList update_{0}, fixedUpdate_{1}, lateUpdate_{2};
    std::vector<Ref<Component>> startQueue_, startWork_;
    std::vector<ObjectId> destroyQueue_;
    // Destroys work in kept lists, lent per call, so a handler that destroys more while a
    // batch runs gets lists of its own, and each keeps its room for the next one.
    struct DestroyLists {
        std::vector<GameObject*> objects;
        std::vector<ObjectId> lone;  // by id: a handler may free one with its object at once
        std::vector<Scene*> scenes;
    };
    class DestroyListsLoan;
    Spares<DestroyLists> spareDestroyLists_;
    std::vector<ObjectId> spareDestroyQueue_;
    std::vector<TimedDestroy> timedDestroys_;
    void UnlinkOwner(Behaviour* owner, int32_t slot);
    void FreeCall(int32_t slot);
    std::vector<DelayedCall> calls_;
    std::vector<int32_t> freeCalls_;
    std::vector<int32_t> deadCalls_;
    int32_t callHead_ = -1, callTail_ = -1;
    bool inCallPass_ = false;
    std::vector<std::unique_ptr<CoroutineRecord>> routines_;
    std::vector<std::unique_ptr<CoroutineRecord>> freeRoutines_;
    uint32_t nextRoutineId_ = 1;
    std::vector<Ref<GameObject>> constructed_;
    std::vector<std::vector<Ref<GameObject>>> spareBuilt_;
    size_t lastSceneObjects_ = 0, lastSceneRoots_ = 0;
    int constructionDepth_ = 0;
    double fixedAccumulator_ = 0.0;
    int pendingScene_ = -1;
    int scenesLoaded_ = 0;
    // Frames after a scene build that end by making room for play (MakeRoomForPlay): the
    // level and its Start work may be built over the first frames.
    int roomFrames_ = 0;
    void MakeRoomForPlay();
    bool quitRequested_ = false;
    bool quitSent_ = false;
    std::vector<std::pair<int, std::function<void(Scene&)>>> sceneListeners_;
    int nextListener_ = 1;
    friend class SceneManager;
    friend struct CoroutineRecord;
};

// The engine's record of one running routine (root plus the innermost awaited routine).
struct CoroutineRecord {
    uint32_t id = 0;
    Ref<Behaviour> owner;
    const Behaviour* ownerRaw = nullptr;
    Coroutine::Handle root;
    Coroutine::Handle current;
    WaitKind wait = WaitKind::None;
    double until = 0;
    int suspendedFrame = 0;
    bool whileMode = false;
    Delegate<bool()> predicate;
    bool running = false;
    bool stop = false;
    bool done = false;
};

}  // namespace heft
