/*
 * Runs the game frame by frame. Step moves the clock, then goes through starts, fixed steps,
 * updates, delayed calls, coroutines, late updates, rendering and destruction in a fixed order.
 * RefreshComponent feeds the phase lists and the start queue that Step works through, and
 * DestroyBatch is the shared way out for queued destroys, immediate destroys and scene changes.
 * Hooks may create, disable or destroy things while a list is being walked, so the code sets its
 * state flags before calling a hook, holds ids or weak references across calls, and puts off
 * freeing until a walk has ended.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/ComponentCast.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectStorage.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace heft {

Engine* Engine::current_ = nullptr;

// ---------------------------------------------------------------- phase lists

void PhaseList::Add(Component* c) {
    // phaseIndex_ is the component's place in this list, or -1 when it is not listed, so a second
    // Add does nothing.
    if (c->phaseIndex_[slot_] >= 0) return;
    c->phaseIndex_[slot_] = static_cast<int32_t>(items_.size());
    items_.push_back(c);
}

void PhaseList::Remove(Component* c) {
    int32_t i = c->phaseIndex_[slot_];
    if (i < 0) return;
    // Leaves a hole instead of shifting the rest, so positions hold while depth_ is above 0.
    items_[static_cast<size_t>(i)] = nullptr;
    c->phaseIndex_[slot_] = -1;
    ++holes_;
    if (depth_ == 0) Compact();
}

// Closes the holes in place and keeps the order: [A, null, C] becomes [A, C], and C's stored index
// goes from 2 to 1.
void PhaseList::Compact() {
    size_t w = 0;
    for (size_t r = 0; r < items_.size(); ++r) {
        if (Component* c = items_[r]) {
            c->phaseIndex_[slot_] = static_cast<int32_t>(w);
            items_[w++] = c;
        }
    }
    items_.resize(w);
    holes_ = 0;
}

// ---------------------------------------------------------------- engine

Engine::Engine() {
    // The engine built last is the current one; the destructor clears the pointer only if it still
    // names this engine.
    current_ = this;
    Time::Reset();
    calls_.reserve(256);
    // Every slot can be free or dead at once: freeing one never grows a list.
    freeCalls_.reserve(calls_.capacity());
    deadCalls_.reserve(calls_.capacity());
    routines_.reserve(256);
    // Records for the routines a level starts while it plays (pop-ups, effects), so the
    // first of them makes none; more are made as needed and kept.
    freeRoutines_.reserve(256);
    for (int i = 0; i < 32; ++i) freeRoutines_.push_back(std::make_unique<CoroutineRecord>());
    startQueue_.reserve(256);
    startWork_.reserve(256);
}

Engine::~Engine() {
    // Objects first (their components may talk to systems), then the systems.
    std::vector<GameObject*> all;
    for (Scene* s : {activeScene_.get(), persistentScene_.get()}) {
        if (!s) continue;
        for (const auto& o : s->objects()) all.push_back(o.get());
    }
    // All objects are marked before the first hook runs, so each hook finds the whole world in the
    // same state.
    for (GameObject* g : all) g->destroying_ = true;
    // Deliver hooks, then free scenes wholesale.
    for (GameObject* g : all)
        for (auto& c : g->components_) {
            if (c->enabledState_) {
                c->enabledState_ = false;
                update_.Remove(c.get());
                fixedUpdate_.Remove(c.get());
                lateUpdate_.Remove(c.get());
                if (auto* b = ComponentCast<Behaviour>::Of(c.get())) StopAllCoroutines(b);
                c->OnDisable();
            }
        }
    for (GameObject* g : all)
        for (auto& c : g->components_)
            if (c->awoken_ && !c->destroyed_) {
                // Set before the call, so OnDestroy can't be delivered twice. Components that
                // never had Awake get no OnDestroy.
                c->destroyed_ = true;
                c->OnDestroy();
            }
    for (auto& r : routines_)
        if (r && r->root) {
            // Frames go before the scenes, because their locals may still refer to objects there.
            r->root.destroy();
            r->root = {};
        }
    activeScene_.reset();
    persistentScene_.reset();
    // Every system is shut down, last in order first, before the first one is freed, so a Shutdown
    // may still use another system.
    for (auto it = systems_.rbegin(); it != systems_.rend(); ++it) it->system->Shutdown();
    while (!systems_.empty()) systems_.pop_back();
    if (current_ == this) current_ = nullptr;
}

void Engine::AddSystem(std::unique_ptr<EngineSystem> system, int order) {
    // Finds the place after equal orders, so systems of the same order run as they were added:
    // with 10, 20, 20 present, another 20 goes last and a 15 goes second.
    auto it = std::upper_bound(systems_.begin(), systems_.end(), order,
                               [](int o, const SystemEntry& e) { return o < e.order; });
    systems_.insert(it, SystemEntry{order, std::move(system)});
}

Scene& Engine::CreateEmptyScene(const std::string& name) {
    if (activeScene_) {
        std::vector<ObjectId> batch;
        // Ids rather than pointers, since a hook of one root may free another. The old scene's
        // hooks run here at once, not at the end of the frame.
        for (GameObject* r : activeScene_->GetRootGameObjects()) batch.push_back(r->GetObjectId());
        DestroyBatch(batch);
    }
    activeScene_ = std::make_unique<Scene>(name, -1);
    return *activeScene_;
}

bool Engine::LoadSceneNow(int buildIndex) {
    // Checked before anything is torn down, so a bad index leaves the active scene as it was.
    if (!SceneManager::GetBuildEntry(buildIndex)) {
        Debug::LogError(Str("Scene with build index ", buildIndex, " is not in the build list"));
        return false;
    }
    pendingScene_ = buildIndex;
    DoSceneLoad();
    return true;
}

// A later request in the same frame replaces an earlier one, and a negative index leaves none
// pending. The index is not checked here: one without a build entry ends in an empty scene named
// "Missing".
void Engine::RequestSceneLoad(int buildIndex) { pendingScene_ = buildIndex; }

// ---------------------------------------------------------------- construction

Engine::ConstructionScope::ConstructionScope() {
    // Scopes nest; objects are held back until the outermost one ends.
    if (Engine* e = Engine::current()) ++e->constructionDepth_;
}

Engine::ConstructionScope::~ConstructionScope() {
    Engine* e = Engine::current();
    // The depth is already 0 when the hooks run, so objects that an Awake creates are not held
    // back in turn.
    if (e && --e->constructionDepth_ == 0) e->EndConstruction();
}

void Engine::NoteCreated(GameObject* go) {
    if (constructionDepth_ > 0) {
        // RefreshComponent ignores a deferred object, so no Awake sees it half built.
        go->deferred_ = true;
        constructed_.push_back(go);
    }
}

void Engine::EndConstruction() {
    // The list goes back to a shelf afterwards (a hook may build and end a scope of its own).
    std::vector<Ref<GameObject>> built;
    if (!spareBuilt_.empty()) {
        built.swap(spareBuilt_.back());
        spareBuilt_.pop_back();
    }
    // Takes the collected objects and leaves an empty list behind, which a scope opened inside a
    // hook can fill without disturbing this walk.
    built.swap(constructed_);
    // Every flag is cleared before the first refresh. Otherwise an Awake that activates a later
    // object of the same scope would have no effect on it.
    for (auto& r : built)
        if (GameObject* g = r.Get()) g->deferred_ = false;
    for (auto& r : built)
        if (GameObject* g = r.Get()) g->RefreshComponents();
    built.clear();
    spareBuilt_.push_back(std::move(built));
}

// ---------------------------------------------------------------- lifecycle

void Engine::RefreshComponent(Component* c) {
    // Brings one component in line with its object's active state and its own enabled flag. It may
    // be called at any time and again from inside a hook; when nothing has changed it does
    // nothing.
    if (c->destroyed_) return;
    GameObject* go = c->gameObject_;
    if (go->deferred_) return;
    if (!go->activeInHierarchy_) {
        // On an inactive object only an enabled component has work to do, its OnDisable; one that
        // never woke stays asleep.
        if (!c->enabledState_) return;
    } else if (!c->awoken_) {
        // Set first, so a refresh from inside Awake doesn't call Awake again.
        c->awoken_ = true;
        c->Awake();
        if (c->destroyed_) return;
    }
    // Worked out after Awake, which may have switched the component or its object off.
    bool should = go->activeInHierarchy_ && c->enabledSelf();
    if (should && !c->enabledState_) {
        c->enabledState_ = true;
        if (c->hookMask_ & hooks::Update) update_.Add(c);
        if (c->hookMask_ & hooks::FixedUpdate) fixedUpdate_.Add(c);
        if (c->hookMask_ & hooks::LateUpdate) lateUpdate_.Add(c);
        // Enabled, disabled and enabled again before its Start, a component still has a single
        // entry in the queue.
        if (!c->started_ && !c->startQueued_) {
            c->startQueued_ = true;
            startQueue_.push_back(c);
        }
        // Called last, with the lists already filled, so an OnEnable that disables the component
        // takes it out of them again.
        c->OnEnable();
    } else if (!should && c->enabledState_) {
        c->enabledState_ = false;
        update_.Remove(c);
        fixedUpdate_.Remove(c);
        lateUpdate_.Remove(c);
        // Coroutines end with the disable, while delayed calls stay pending.
        if (auto* b = ComponentCast<Behaviour>::Of(c)) StopAllCoroutines(b);
        c->OnDisable();
    }
}

void Engine::RunStarts() {
    // Components enabled during Start get theirs in the same pass.
    for (int guard = 0; !startQueue_.empty() && guard < 64; ++guard) {
        // Start may enable more components; they go into the other list and are taken in the next
        // round. After 64 rounds the rest waits for the next call.
        startWork_.swap(startQueue_);
        for (auto& r : startWork_) {
            Component* c = r.Get();
            if (!c) continue;
            c->startQueued_ = false;
            if (c->started_ || c->IsDestroying()) continue;
            if (!c->enabledState_) continue;  // queued again when enabled
            // Set before the call, so a component switched off and on inside its own Start isn't
            // queued again.
            c->started_ = true;
            c->Start();
        }
        startWork_.clear();
    }
}

// ---------------------------------------------------------------- the frame

void Engine::Step(float realDeltaTime) {
    Time::State& t = Time::state();
    // A clock fault must not poison time: NaN or a step back is no time at all, infinity
    // the longest frame.
    if (std::isnan(realDeltaTime) || realDeltaTime < 0.0f) realDeltaTime = 0.0f;
    if (std::isinf(realDeltaTime)) realDeltaTime = t.maximumDeltaTime;
    // With a cap of 0.1 and a time scale of 0.5, a hitch of 0.5 s moves unscaled time by 0.1 and
    // game time by 0.05, while realtime moves by the full 0.5.
    float unscaled = std::min(realDeltaTime, t.maximumDeltaTime);
    t.unscaledDeltaTime = unscaled;
    t.deltaTime = unscaled * t.timeScale;
    t.time += t.deltaTime;
    t.unscaledTime += unscaled;
    t.realtime += realDeltaTime;
    t.inFrame = true;

    ForEachSystem([](EngineSystem& s) { s.FrameBegin(); });

    // Before the fixed steps, so components made since the last frame can take part in them.
    RunStarts();
    RunFixedSteps();
    // Once more for components enabled during the fixed steps, so that they get their Start before
    // Update.
    RunStarts();

    ForEachSystem([](EngineSystem& s) { s.PreUpdate(); });
    update_.ForEach([](Component* c) {
        // A component enabled during this walk has had no Start yet and waits for the next frame;
        // one already marked for destruction is passed over.
        if (c->started_ && !c->IsDestroying()) c->Update();
    });

    RunDelayedCalls();
    ResumeCoroutines(WaitKind::NextFrame);

    ForEachSystem([](EngineSystem& s) { s.PostUpdate(); });
    lateUpdate_.ForEach([](Component* c) {
        if (c->started_ && !c->IsDestroying()) c->LateUpdate();
    });
    ForEachSystem([](EngineSystem& s) { s.PostLateUpdate(); });
    ForEachSystem([](EngineSystem& s) { s.Render(); });

    ResumeCoroutines(WaitKind::EndOfFrame);
    // After the end-of-frame coroutines, so what they destroy still goes in this frame.
    ProcessDestroys();
    // Tops the room up again for the first frames after a scene load.
    if (roomFrames_ > 0) {
        --roomFrames_;
        MakeRoomForPlay();
    }
    // Loads only here, when no component's update is on the stack and this frame's destroys are
    // done.
    if (pendingScene_ >= 0) DoSceneLoad();
    ForEachSystem([](EngineSystem& s) { s.FrameEnd(); });
    t.inFrame = false;
    // Raised after inFrame is cleared, so between frames the count already names the coming frame.
    // The coroutine code subtracts one for a wait begun there.
    ++t.frameCount;
}

void Engine::RunFixedSteps() {
    Time::State& t = Time::state();
    double& accumulator = fixedAccumulator_;
    // A paused game takes no fixed steps and keeps the time it has saved up.
    if (t.timeScale <= 0.0f) return;
    accumulator += t.deltaTime;
    // The lower limit keeps a fixed step of 0 from looping forever.
    const double step = std::max(t.fixedDeltaTime, 0.0001f);
    // Bounded by maximumDeltaTime per frame; the epsilon absorbs float drift of 1/60 frames.
    while (accumulator + 1e-7 >= step) {
        // What is left carries over: with a step of 0.02, a frame of 0.05 runs two steps and saves
        // 0.01 for the next frame.
        accumulator -= step;
        t.fixedTime += step;
        t.inFixedTimeStep = true;
        fixedUpdate_.ForEach([](Component* c) {
            if (c->started_ && !c->IsDestroying()) c->FixedUpdate();
        });
        // Systems step after the components and so see what FixedUpdate changed in this same step.
        for (auto& e : systems_) e.system->FixedStep(static_cast<float>(step));
        t.inFixedTimeStep = false;
        // Once per step, so a routine waiting for the fixed update may resume several times in one
        // frame, or not at all.
        ResumeCoroutines(WaitKind::FixedUpdate);
    }
}

// ---------------------------------------------------------------- delayed calls

void Engine::AddDelayedCall(Behaviour* owner, Behaviour::MethodKey key, Action action, double due, float repeat) {
    // Each call sits in two linked lists: the run list, oldest first, and its owner's list, newest
    // first. The links are slot numbers, not pointers, because the pool moves its entries when it
    // grows.
    int32_t slot;
    if (!freeCalls_.empty()) {
        slot = freeCalls_.back();
        freeCalls_.pop_back();
    } else {
        slot = static_cast<int32_t>(calls_.size());
        calls_.emplace_back();
        // Growing the free and dead lists together with the pool means that freeing a slot never
        // allocates.
        if (freeCalls_.capacity() < calls_.capacity()) freeCalls_.reserve(calls_.capacity());
        if (deadCalls_.capacity() < calls_.capacity()) deadCalls_.reserve(calls_.capacity());
    }
    DelayedCall& d = calls_[static_cast<size_t>(slot)];
    d.owner = owner;
    d.key = key;
    d.action = std::move(action);
    d.due = due;
    d.repeat = repeat;
    d.live = true;
    d.prev = callTail_;
    d.next = -1;
    if (callTail_ >= 0) calls_[static_cast<size_t>(callTail_)].next = slot;
    else callHead_ = slot;
    callTail_ = slot;
    d.ownerPrev = -1;
    d.ownerNext = owner->invokeHead_;
    if (owner->invokeHead_ >= 0) calls_[static_cast<size_t>(owner->invokeHead_)].ownerPrev = slot;
    owner->invokeHead_ = slot;
}

// Takes the call out of its owner's list only; the run list keeps it until FreeCall. The owner may
// be null when it no longer exists, and then there is no head to update.
void Engine::UnlinkOwner(Behaviour* owner, int32_t slot) {
    DelayedCall& d = calls_[static_cast<size_t>(slot)];
    if (d.ownerPrev >= 0) calls_[static_cast<size_t>(d.ownerPrev)].ownerNext = d.ownerNext;
    else if (owner) owner->invokeHead_ = d.ownerNext;
    if (d.ownerNext >= 0) calls_[static_cast<size_t>(d.ownerNext)].ownerPrev = d.ownerPrev;
    d.ownerPrev = d.ownerNext = -1;
}

// Returns a slot to the pool. The call must already be out of its owner's list, since only the run
// list is mended here.
void Engine::FreeCall(int32_t slot) {
    DelayedCall& d = calls_[static_cast<size_t>(slot)];
    if (d.prev >= 0) calls_[static_cast<size_t>(d.prev)].next = d.next;
    else callHead_ = d.next;
    if (d.next >= 0) calls_[static_cast<size_t>(d.next)].prev = d.prev;
    else callTail_ = d.prev;
    d.prev = d.next = -1;
    // Drops whatever the callable holds now, not when the slot is next used.
    d.action.Reset();
    d.owner = nullptr;
    freeCalls_.push_back(slot);
}

void Engine::CancelDelayedCalls(const Behaviour* owner, const Behaviour::MethodKey* key) {
    auto* o = const_cast<Behaviour*>(owner);
    for (int32_t s = o->invokeHead_; s >= 0;) {
        DelayedCall& d = calls_[static_cast<size_t>(s)];
        // Read before UnlinkOwner, which sets it to -1.
        int32_t next = d.ownerNext;
        // Calls made from a plain callable carry a key that isn't valid, so no method's key
        // matches them; only a null key does.
        if (!key || d.key == *key) {
            d.live = false;
            UnlinkOwner(o, s);
            // The call list is being walked by the pass: free after it.
            if (inCallPass_) deadCalls_.push_back(s);
            else FreeCall(s);
        }
        s = next;
    }
}

// Looks through the owner's calls alone, so the cost doesn't grow with those of other behaviours.
bool Engine::HasDelayedCalls(const Behaviour* owner, const Behaviour::MethodKey* key) const {
    for (int32_t s = owner->invokeHead_; s >= 0; s = calls_[static_cast<size_t>(s)].ownerNext) {
        const DelayedCall& d = calls_[static_cast<size_t>(s)];
        if (d.live && (!key || d.key == *key)) return true;
    }
    return false;
}

void Engine::RunDelayedCalls() {
    if (callHead_ < 0) return;
    const double now = Time::state().time;
    const int32_t last = callTail_;  // calls added now wait for the next pass
    inCallPass_ = true;
    // Calls run in the order they were added, not by due time. No slot is freed during the walk,
    // so even a cancelled call still leads on to the next one.
    for (int32_t s = callHead_; s >= 0;) {
        const bool isLast = s == last;
        DelayedCall* d = &calls_[static_cast<size_t>(s)];
        if (d->live && d->due <= now) {
            Behaviour* owner = d->owner.Get();
            if (!owner || owner->IsDestroying()) {
                d->live = false;
                UnlinkOwner(owner, s);
                deadCalls_.push_back(s);
            } else {
                // A copy, because the callback may add calls and move the pool, or cancel the very
                // call that is running.
                Action action = d->action;
                if (d->repeat > 0.0f) {
                    // Counted from the due time, not from now, so lateness doesn't add up: due at
                    // 1.0 with a repeat of 0.5 and run at 1.1, it is next due at 1.5. It runs at
                    // most once per pass, however far behind it is.
                    d->due += d->repeat;
                } else {
                    d->live = false;  // IsInvoking is false inside the call
                    // Out of the owner's list before it runs, so a CancelInvoke inside the
                    // callback can't put the slot in deadCalls_ a second time.
                    UnlinkOwner(owner, s);
                    deadCalls_.push_back(s);
                }
                action();
                d = &calls_[static_cast<size_t>(s)];  // the pool may have grown
            }
        }
        if (isLast) break;
        s = d->next;
    }
    inCallPass_ = false;
    // The walk is over, so slots can be reused from here on.
    for (int32_t s : deadCalls_) FreeCall(s);
    deadCalls_.clear();
}

// ---------------------------------------------------------------- coroutines

CoroutineHandle Engine::StartCoroutine(Behaviour* owner, Coroutine routine) {
    if (!routine.valid()) return {};
    std::unique_ptr<CoroutineRecord> rec;
    if (!freeRoutines_.empty()) {
        rec = std::move(freeRoutines_.back());
        freeRoutines_.pop_back();
        *rec = CoroutineRecord{};
    } else {
        rec = std::make_unique<CoroutineRecord>();
    }
    CoroutineRecord* r = rec.get();
    // Ids are never 0, which CoroutineHandle keeps for "no routine"; the next line steps over it
    // when the counter wraps.
    r->id = nextRoutineId_++;
    if (nextRoutineId_ == 0) nextRoutineId_ = 1;
    r->owner = owner;
    r->ownerRaw = owner;
    // The record now owns the frame and must destroy it; the Coroutine passed in is left empty.
    r->root = routine.Release();
    r->current = r->root;
    // Must be set before the first resume, because a wait finds its record through the promise.
    // Records are allocated one by one, so the pointer holds when routines_ grows.
    r->root.promise().record = r;
    // Listed before it runs, so a stop called from inside its first stretch finds it.
    routines_.push_back(std::move(rec));
    CoroutineHandle h{r->id};
    // Runs until its first wait now, like a plain call.
    r->running = true;
    r->current.resume();
    r->running = false;
    // It ended or was stopped before its first wait. The empty record stays in the list until a
    // coroutine pass collects it.
    if (r->done || r->stop) {
        r->root.destroy();
        r->root = {};
    }
    // The handle is non-zero even if the routine has already ended; stopping it then finds
    // nothing.
    return h;
}

void Engine::StopCoroutine(Behaviour* owner, CoroutineHandle handle) {
    for (auto& r : routines_) {
        if (!r->root || r->ownerRaw != owner || r->id != handle.id) continue;
        if (r->running) {
            // A running frame can't be destroyed under its own feet. It goes on to its next wait
            // or its end, and the code that resumed it destroys it then.
            r->stop = true;
        } else {
            // Nested routines held in the frame are destroyed with it.
            r->root.destroy();
            r->root = {};
        }
    }
}

// Marks or destroys each routine of this owner in the same way as StopCoroutine, without looking
// at the id.
void Engine::StopAllCoroutines(const Behaviour* owner) {
    for (auto& r : routines_) {
        if (!r->root || r->ownerRaw != owner) continue;
        if (r->running) {
            r->stop = true;
        } else {
            r->root.destroy();
            r->root = {};
        }
    }
}

// Counts records that still hold a frame, leaving out ended ones not yet collected.
size_t Engine::runningCoroutines() const {
    size_t n = 0;
    for (const auto& r : routines_)
        if (r->root) ++n;
    return n;
}

void Engine::ResumeCoroutines(WaitKind pass) {
    const Time::State& t = Time::state();
    // Fixed before the walk, so routines started during this pass are not resumed in it.
    const size_t n = routines_.size();
    bool anyDead = false;
    for (size_t i = 0; i < n; ++i) {
        CoroutineRecord* r = routines_[i].get();
        if (!r->root) {
            anyDead = true;
            continue;
        }
        bool ready = false;
        switch (r->wait) {
            case WaitKind::FixedUpdate: ready = pass == WaitKind::FixedUpdate; break;
            case WaitKind::EndOfFrame: ready = pass == WaitKind::EndOfFrame; break;
            default:
                // The time, frame and predicate waits belong to the NextFrame pass, and not in the
                // frame they began: suspended in frame 10, a routine resumes in 11 at the
                // earliest. One suspended between frames, with the count already at 11, is stored
                // as 10 and may also resume in 11.
                if (pass != WaitKind::NextFrame || t.frameCount <= r->suspendedFrame) break;
                switch (r->wait) {
                    case WaitKind::NextFrame: ready = true; break;
                    // The small margin lets a wait end on the frame it is due when rounding leaves
                    // the clock just short.
                    case WaitKind::Seconds: ready = t.time >= r->until - 1e-9; break;
                    case WaitKind::SecondsRealtime: ready = t.realtime >= r->until - 1e-9; break;
                    // WaitUntil stores false in whileMode and resumes when the predicate is true;
                    // WaitWhile stores true and resumes when it is false. An empty predicate is
                    // never ready.
                    case WaitKind::Until: ready = r->predicate && (r->predicate() != r->whileMode); break;
                    default: ready = false; break;
                }
        }
        if (!ready) continue;
        Behaviour* owner = r->owner.Get();
        if (!owner || owner->IsDestroying()) {
            r->root.destroy();
            r->root = {};
            anyDead = true;
            continue;
        }
        // Cleared before resuming, since the routine fills in its next wait while it runs.
        r->wait = WaitKind::None;
        r->predicate.Reset();
        r->running = true;
        r->current.resume();
        r = routines_[i].get();  // the vector may have grown; the record did not move
        r->running = false;
        if (r->done || r->stop) {
            r->root.destroy();
            r->root = {};
            anyDead = true;
        }
    }
    if (anyDead) {
        // Ended records move to the free list for StartCoroutine to reuse, then the emptied places
        // are closed up in order.
        for (auto& r : routines_)
            if (!r->root) freeRoutines_.push_back(std::move(r));
        std::erase_if(routines_, [](const std::unique_ptr<CoroutineRecord>& r) { return !r; });
    }
}

// ---------------------------------------------------------------- destruction

// A kept DestroyLists for one destroy call, given back empty (its room kept) when the call ends.
class Engine::DestroyListsLoan {
public:
    // A handler that destroys something during a batch takes lists of its own, so nested calls
    // don't mix their objects.
    explicit DestroyListsLoan(Engine& engine) : engine_(engine), lists_(engine.spareDestroyLists_.Take()) {
        if (!lists_) lists_ = std::make_unique<DestroyLists>();
    }
    ~DestroyListsLoan() {
        lists_->objects.clear();
        lists_->lone.clear();
        lists_->scenes.clear();
        engine_.spareDestroyLists_.Give(std::move(lists_));
    }
    DestroyListsLoan(const DestroyListsLoan&) = delete;
    DestroyListsLoan& operator=(const DestroyListsLoan&) = delete;
    DestroyLists& operator*() { return *lists_; }

private:
    Engine& engine_;
    std::unique_ptr<DestroyLists> lists_;
};

void Engine::QueueDestroy(Object* o, float seconds) {
    if (o->IsDestroying()) return;
    if (seconds > 0.0f) {
        // Held weakly and not marked yet: until the delay is over the object goes on as usual, and
        // it may be freed earlier by other means.
        timedDestroys_.push_back({Ref<Object>(o), Time::state().time + seconds});
        return;
    }
    if (auto* c = dynamic_cast<Component*>(o); c && dynamic_cast<Transform*>(c)) {
        Debug::LogError(Str("Destroying the Transform of '", c->gameObject()->name(), "' is not allowed; destroy the game object instead"));
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(o)) {
        DestroyListsLoan loan(*this);
        std::vector<GameObject*>& subtree = (*loan).objects;
        CollectSubtree(go, subtree);
        // The whole subtree is marked now, so updates pass over it for the rest of the frame. Only
        // the root is queued; DestroyBatch collects the children again when it runs.
        for (GameObject* g : subtree) {
            g->destroying_ = true;
            for (auto& c : g->components_) c->destroying_ = true;
        }
    } else {
        o->destroying_ = true;
    }
    destroyQueue_.push_back(o->GetObjectId());  // by id: a scene load may free it first
}

void Engine::DestroyNow(Object* o) {
    if (auto* c = dynamic_cast<Transform*>(o)) {
        Debug::LogError(Str("Destroying the Transform of '", c->gameObject()->name(), "' is not allowed"));
        return;
    }
    // Hooks run and memory is freed before this returns. If the object was also queued, its id
    // later resolves to nothing and is skipped.
    const ObjectId id = o->GetObjectId();
    DestroyBatch({&id, 1});
}

void Engine::CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    size_t start = out.size();
    out.push_back(go);
    // The list being filled is also the work queue, so parents come before their children: A with
    // children B and C, and D under B, gives A, B, C, D. Entries already in the list are not
    // expanded.
    for (size_t i = start; i < out.size(); ++i)
        for (Transform* c : out[i]->transform()->children()) out.push_back(c->gameObject());
}

void Engine::ProcessDestroys() {
    if (!timedDestroys_.empty()) {
        const double now = Time::state().time;
        for (size_t i = 0; i < timedDestroys_.size();) {
            TimedDestroy& d = timedDestroys_[i];
            Object* o = d.target.Get();
            if (!o) {
                timedDestroys_.erase(timedDestroys_.begin() + static_cast<std::ptrdiff_t>(i));
            } else if (d.due <= now + 1e-9) {
                // Erased first, since the next entry moves into its place; that is why i only
                // advances for an entry that stays.
                timedDestroys_.erase(timedDestroys_.begin() + static_cast<std::ptrdiff_t>(i));
                QueueDestroy(o, 0.0f);
            } else {
                ++i;
            }
        }
    }
    // OnDestroy may destroy more; a bounded number of rounds.
    // The queue becomes the round's batch and the kept spare the new queue, so neither list
    // is freed; what the round's handlers destroy fills the new queue.
    for (int round = 0; !destroyQueue_.empty() && round < 16; ++round) {
        std::vector<ObjectId> batch = std::move(spareDestroyQueue_);
        batch.clear();
        batch.swap(destroyQueue_);
        DestroyBatch(batch);
        batch.clear();
        spareDestroyQueue_ = std::move(batch);
    }
}

void Engine::DestroyBatch(std::span<const ObjectId> batch) {
    DestroyListsLoan loan(*this);
    // Works in stages: mark everything, run the OnDisable hooks, run the OnDestroy hooks, remove
    // lone components, then free the objects. Nothing of this batch is freed before its hooks are
    // done, so they can still reach each other's objects.
    DestroyLists& lists = *loan;
    // Resolve through the table: an entry may have been freed with its parent or its scene.
    std::vector<GameObject*>& objects = lists.objects;
    std::vector<ObjectId>& lone = lists.lone;
    // A lone component is looked up again before each use: a handler that destroys its
    // object at once frees it with that object.
    auto eachLone = [&](auto&& f) {
        for (ObjectId id : lone)
            if (Object* o = ObjectTable::Resolve(id)) f(static_cast<Component*>(o));
    };
    for (ObjectId id : batch) {
        Object* o = ObjectTable::Resolve(id);
        if (!o) continue;
        if (auto* go = dynamic_cast<GameObject*>(o)) {
            // Already taken by this batch through a listed parent, or by an outer batch that is
            // still running its hooks.
            if (go->dying_) continue;
            size_t from = objects.size();
            CollectSubtree(go, objects);
            for (size_t i = from; i < objects.size(); ++i) {
                objects[i]->dying_ = true;
                objects[i]->destroying_ = true;
            }
        } else if (auto* c = dynamic_cast<Component*>(o)) {
            c->destroying_ = true;
            lone.push_back(id);
        }
    }
    auto disable = [&](Component* c) {
        c->destroying_ = true;
        // Components that were already off get no second OnDisable.
        if (!c->enabledState_) return;
        c->enabledState_ = false;
        update_.Remove(c);
        fixedUpdate_.Remove(c);
        lateUpdate_.Remove(c);
        if (auto* b = ComponentCast<Behaviour>::Of(c)) StopAllCoroutines(b);
        c->OnDisable();
    };
    auto destroy = [&](Component* c) {
        if (auto* b = ComponentCast<Behaviour>::Of(c)) {
            StopAllCoroutines(b);
            // Delayed calls outlive a disable, so they are cancelled here, ahead of the Awake
            // check: a behaviour that never woke may still have some.
            CancelDelayedCalls(b, nullptr);
        }
        if (!c->awoken_ || c->destroyed_) return;
        c->destroyed_ = true;
        c->OnDestroy();
    };
    // Every OnDisable of the batch, then every OnDestroy.
    for (GameObject* g : objects)
        for (size_t i = 0; i < g->components_.size(); ++i) disable(g->components_[i].get());
    eachLone(disable);
    for (GameObject* g : objects)
        for (size_t i = 0; i < g->components_.size(); ++i) destroy(g->components_[i].get());
    eachLone(destroy);

    eachLone([](Component* c) {
        GameObject* g = c->gameObject_;
        // The component of a dying object is freed together with that object.
        if (g->dying_) return;
        auto& v = g->components_;
        auto it = std::find_if(v.begin(), v.end(), [&](const auto& p) { return p.get() == c; });
        if (it != v.end()) v.erase(it);
    });
    if (objects.empty()) return;
    // Unhook subtree roots from surviving parents, then free per scene in one pass.
    std::vector<Scene*>& scenes = lists.scenes;
    for (GameObject* g : objects) {
        Transform* t = g->transform();
        // Only the top of a subtree can have a surviving parent; links further down go away with
        // both their ends.
        if (t->parent() && !t->parent()->gameObject()->dying_) {
            auto& siblings = t->parent()->children_;
            siblings.erase(std::find(siblings.begin(), siblings.end(), t));
            t->parent_ = nullptr;
        }
        if (std::find(scenes.begin(), scenes.end(), g->scene_) == scenes.end()) scenes.push_back(g->scene_);
    }
    // Free this batch's objects only: an outer batch whose handler destroyed these at once
    // still holds its own dying objects and frees them when its hooks are done.
    std::sort(objects.begin(), objects.end(), std::less<GameObject*>());
    auto inBatch = [&](GameObject* g) {
        return g->dying_ && std::binary_search(objects.begin(), objects.end(), g, std::less<GameObject*>());
    };
    for (Scene* s : scenes) {
        // The roots go first, because the test reads the objects that the next line frees.
        std::erase_if(s->roots_, inBatch);
        std::erase_if(s->objects_, [&](const std::unique_ptr<GameObject>& g) { return inBatch(g.get()); });
        // sceneIndex_ is the object's place in objects_: after the second of three is removed, the
        // third changes from 2 to 1.
        for (size_t k = 0; k < s->objects_.size(); ++k) s->objects_[k]->sceneIndex_ = k;
    }
}

void Engine::MakePersistent(GameObject* go) {
    if (!persistentScene_) persistentScene_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    if (go->scene_ == persistentScene_.get()) return;
    std::vector<GameObject*> subtree;
    // The scene owns every object separately, so the children have to be moved along with their
    // parent.
    CollectSubtree(go, subtree);
    for (GameObject* g : subtree) {
        Scene* from = g->scene_;
        auto owned = from->Release(g);
        if (owned) persistentScene_->Adopt(std::move(owned));
    }
}

// ---------------------------------------------------------------- scenes

void Engine::DoSceneLoad() {
    int index = pendingScene_;
    // Cleared first, so a load requested by a hook or by the new scene's objects stays pending.
    pendingScene_ = -1;
    if (activeScene_) {
        lastSceneObjects_ = activeScene_->objects_.size();
        lastSceneRoots_ = activeScene_->roots_.size();
        std::vector<ObjectId> batch;
        for (GameObject* r : activeScene_->GetRootGameObjects()) batch.push_back(r->GetObjectId());
        // Only the active scene's roots are listed; objects in the persistent scene live on.
        DestroyBatch(batch);
        activeScene_.reset();
    }
    BuildScene(index);
}

void Engine::MakeRoomForPlay() {
    // What play makes after a load (bullets, effects, pop-ups, a first key in a fresh settings
    // store) finds room made here: free blocks of every size class in use, 64 more entries in
    // each update list, and the component cast every refresh does sized for every class.
    ObjectStorage::KeepSpare();
    for (PhaseList* list : {&update_, &fixedUpdate_, &lateUpdate_}) list->KeepRoom(64);
    // The table is kept at most half full, so 512 classes take it from 64 slots to 1024.
    ComponentCast<Behaviour>::Reserve(512);
    // Room for destroys in play: a batch of 64 subtree objects, and a handler's nested batch.
    destroyQueue_.reserve(64);
    spareDestroyQueue_.reserve(64);
    while (spareDestroyLists_.size() < 2) {
        auto lists = std::make_unique<DestroyLists>();
        lists->objects.reserve(64);
        lists->lone.reserve(16);
        lists->scenes.reserve(4);
        spareDestroyLists_.Give(std::move(lists));
    }
}

void Engine::BuildScene(int buildIndex) {
    const SceneEntry* entry = SceneManager::GetBuildEntry(buildIndex);
    activeScene_ = std::make_unique<Scene>(entry ? entry->name : "Missing", buildIndex);
    // A reload holds about as many objects as the scene it replaces.
    activeScene_->objects_.reserve(lastSceneObjects_);
    activeScene_->roots_.reserve(lastSceneRoots_);
    Time::state().levelLoadTime = Time::state().time;
    if (entry && entry->build) {
        // Awake and OnEnable run when this scope ends: after the whole scene is built, but before
        // the systems and listeners hear of it.
        ConstructionScope scope;
        // A failed build is reported, yet the scene stays active and is announced like any other.
        if (!entry->build(*activeScene_)) Debug::LogError(Str("Scene '", entry->name, "' was built with errors"));
    }
    ++scenesLoaded_;
    MakeRoomForPlay();
    roomFrames_ = 5;
    ForEachSystem([&](EngineSystem& s) { s.SceneLoaded(*activeScene_); });
    // A copy, so a listener may add or remove listeners, itself included, while they are being
    // called.
    auto listeners = sceneListeners_;
    for (auto& [h, f] : listeners) f(*activeScene_);
}

int Engine::sceneLoadedListener(std::function<void(Scene&)> f) {
    int h = nextListener_++;
    sceneListeners_.emplace_back(h, std::move(f));
    return h;
}

void Engine::removeSceneLoadedListener(int handle) {
    std::erase_if(sceneListeners_, [&](const auto& p) { return p.first == handle; });
}

// ---------------------------------------------------------------- application

template <class F>
void Engine::ForEachComponent(F&& f) {
    // Weak references taken up front: hooks may create or destroy objects. New components are not
    // visited and freed ones are skipped.
    std::vector<Ref<Component>> all;
    for (Scene* s : {activeScene_.get(), persistentScene_.get()}) {
        if (!s) continue;
        for (const auto& o : s->objects())
            for (const auto& c : o->components()) all.emplace_back(c.get());
    }
    for (auto& r : all)
        if (Component* c = r.Get()) f(c);
}

void Engine::Quit() {
    // The quit notice goes out once, to components first and then to systems; further calls do
    // nothing.
    if (quitSent_) return;
    quitSent_ = true;
    ForEachComponent([](Component* c) {
        if (c->isActiveAndEnabled()) c->OnApplicationQuit();
    });
    ForEachSystem([](EngineSystem& s) { s.ApplicationQuit(); });
}

void Engine::SetPaused(bool paused) {
    // Passed on at every call, even when the state is the same as before.
    ForEachComponent([paused](Component* c) {
        if (c->isActiveAndEnabled()) c->OnApplicationPause(paused);
    });
    ForEachSystem([paused](EngineSystem& s) { s.ApplicationPause(paused); });
}

}  // namespace heft
