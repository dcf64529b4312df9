// The state, runner and effector toolkit: state switches in order, completion callbacks,
// contact forwarding by flag, and effectors adding and removing effectors inside a pass.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "game/library/Effector/EffectorRunner.h"
#include "game/library/ScriptableStateMachine/StateMachineRunner.h"
#include "game/library/StateMachine/StateMachineRunner.h"
#include "game/library/Staters/Effector/EffectorRunner.h"
#include "game/library/Staters/EffectorStateMachineRunnerScriptable/EffectorStateMachineRunner.h"
#include "game/library/Staters/StateMachine/StateMachineRunner.h"
#include "tests/support/TestWorld.h"

namespace heft::test {
namespace {

namespace SM = BrioLib::StateMachine;
namespace SSM = BrioLib::ScriptableStateMachine;
namespace XSM = BrioLib::Staters::StateMachine;
namespace FX = BrioLib::Effector;
namespace XFX = BrioLib::Staters::Effector;
namespace ESM = BrioLib::Staters::EffectorStateMachineRunnerScriptable;

// ---- plain states --------------------------------------------------------------------

struct PlainRunner;
// Writes each call it receives to a shared journal, so a test can compare a whole sequence as one
// string. The runner must already be set when OnInitialize is called: otherwise the entry gains a
// suffix and the comparison fails. Done lets a test report completion from outside the state.
struct PlainState : SM::State<PlainRunner> {
    PlainState(std::string n, Journal* j) : name(std::move(n)), journal(j) {}
    std::string name;
    Journal* journal;
    void OnInitialize() override { journal->Add(name + ".OnInitialize" + (runner ? "" : "(no runner)")); }
    void Start() override { journal->Add(name + ".Start"); }
    void Update() override { journal->Add(name + ".Update"); }
    void Exit() override { journal->Add(name + ".Exit"); }
    void OnTriggerEnter(Collider&) override { journal->Add(name + ".OnTriggerEnter"); }
    void Done() { Finished(); }
};
// State and runner name each other as template arguments, which is why the runner is declared
// ahead of the state and defined after it.
struct PlainRunner : SM::StateMachineRunner<PlainState> {
    int steps = 0;
};

using StateMachinesTest = TestWorld;

TEST_F(StateMachinesTest, SwitchingExitsTheOldStateThenInitialisesAndStartsTheNew) {
    Journal j;
    auto* runner = Make("Runner")->AddComponent<PlainRunner>();
    auto a = std::make_shared<PlainState>("A", &j);
    auto b = std::make_shared<PlainState>("B", &j);
    int bDone = 0;
    runner->SetState(a, {});
    // Drops the entries from starting A, so that the string below holds the switch alone.
    j.Clear();
    runner->SetState(b, [&] { ++bDone; });
    EXPECT_EQ(j.Joined(), "A.Exit B.OnInitialize B.Start");
    EXPECT_EQ(b->runner, runner) << "the state reaches its own runner, typed";
    // Completion is reported while the callback given with B is still the current one; setting B
    // again below passes an empty callback.
    b->Done();
    EXPECT_EQ(bDone, 1);
    // The same state set again is exited and started anew.
    j.Clear();
    runner->SetState(b, {});
    EXPECT_EQ(j.Joined(), "B.Exit B.OnInitialize B.Start");
}

TEST_F(StateMachinesTest, ACompletionCallbackChainsStatesAndTheRunnerNeverMovesOnByItself) {
    Journal j;
    auto* runner = Make("Runner")->AddComponent<PlainRunner>();
    auto a = std::make_shared<PlainState>("A", &j);
    auto b = std::make_shared<PlainState>("B", &j);
    // The closure holds its own shared reference to b, so B stays alive until A finishes, whatever
    // happens to the local variable.
    runner->SetState(a, [runner, b] { runner->SetState(b, {}); });
    // Two passes without a call to Done leave A in place: a state that does not report completion
    // is simply updated again.
    Step(2);
    EXPECT_EQ(runner->currentState, a);
    // A.Exit, B.OnInitialize and B.Start all happen inside this call, before Done returns. The
    // local a keeps the old state alive meanwhile, even though the runner has moved on to B. The
    // step that follows then adds B.Update and nothing more from A.
    a->Done();  // the closure sets B from inside A's call
    Step(1);
    EXPECT_EQ(runner->currentState, b);
    EXPECT_EQ(j.Joined(), "A.OnInitialize A.Start A.Update A.Update A.Exit B.OnInitialize B.Start B.Update");
}

TEST_F(StateMachinesTest, ContactsReachTheStateOnlyWhenItsFlagIsSet) {
    Journal j;
    GameObject* go = Make("Runner");
    auto* runner = go->AddComponent<PlainRunner>();
    auto* other = Make("Other")->AddComponent<BoxCollider>();
    runner->OnTriggerEnter(*other);  // no state yet: nothing, and no crash
    Step(1);
    auto a = std::make_shared<PlainState>("A", &j);
    runner->SetState(a, {});
    // The contact is sent by calling the runner directly, with no physics involved, so the journal
    // shows just what the runner forwards.
    j.Clear();
    runner->OnTriggerEnter(*other);
    // The flag is off unless a state sets it, so this contact is dropped without reaching the
    // state.
    EXPECT_EQ(j.Joined(), "");
    a->_ShouldTriggerEnter = true;
    runner->OnTriggerEnter(*other);
    EXPECT_EQ(j.Joined(), "A.OnTriggerEnter");
}

// ---- Staters states: a second callback for failure -------------------------------------

struct FailingRunner;
// Opens the two ways of reporting an outcome to the test, which calls them from outside the state.
struct FailingState : XSM::State<FailingRunner> {
    void Succeed() { Finished(); }
    void Fail() { Failed(); }
};
struct FailingRunner : XSM::StateMachineRunner<FailingState> {};

TEST_F(StateMachinesTest, StatersStatesReportSuccessAndFailureSeparately) {
    auto* runner = Make("Runner")->AddComponent<FailingRunner>();
    Step(1);  // passes without a state are checked
    auto s = std::make_shared<FailingState>();
    std::string heard;
    // The first callback is for success and the second for failure. Both append to one string, so
    // it shows the order as well as which of them ran.
    runner->SetState(s, [&] { heard += "finished "; }, [&] { heard += "failed "; });
    // Failure is reported first and success after it, and both are heard: reporting one outcome
    // neither clears the other callback nor takes the state off the runner.
    s->Fail();
    s->Succeed();
    EXPECT_EQ(heard, "failed finished ");
}

// ---- asset states are shared: the runner that set one last owns its callback -----------

struct AssetRunner;
// Passed to its runners by plain address, unlike the shared pointers used for the plain states, so
// whoever creates one must keep it alive for as long as a runner uses it.
struct AssetState : SSM::State<AssetRunner> {
    void Done() { Finished(); }
};
struct AssetRunner : SSM::StateMachineRunner<AssetState> {};

TEST_F(StateMachinesTest, ASharedAssetStateBelongsToTheRunnerThatSetItLast) {
    auto* first = Make("First")->AddComponent<AssetRunner>();
    auto* second = Make("Second")->AddComponent<AssetRunner>();
    AssetState shared;
    std::string heard;
    first->SetState(&shared, [&] { heard += "first "; });
    // The state has room for one runner and one callback. This call replaces both, so the closure
    // given by the first runner is not called when the state finishes.
    second->SetState(&shared, [&] { heard += "second "; });
    EXPECT_EQ(shared.runner, second);
    shared.Done();
    EXPECT_EQ(heard, "second ");
}

// ---- effectors over the plain list ---------------------------------------------------

struct ListRunner;
// Journals its calls like the plain state does. The onUpdate hook lets a test change the runner's
// list from inside a pass, which is the situation these tests are about.
struct ListEffector : FX::Effector<ListRunner> {
    ListEffector(std::string n, Journal* j) : name(std::move(n)), journal(j) {}
    std::string name;
    Journal* journal;
    std::function<void()> onUpdate;  // what this effector does to the runner when ticked
    void Start() override { journal->Add(name + ".Start"); }
    void End() override { journal->Add(name + ".End"); }
    void Interrupt() override { journal->Add(name + ".Interrupt"); }
    void Update() override {
        journal->Add(name + ".Update");
        if (onUpdate) onUpdate();
    }
};
// The journal is optional here, so the runner can also be updated in tests that do not attach one.
struct ListRunner : FX::EffectorRunner<ListEffector> {
    Journal* journal = nullptr;
    void OnUpdate() override { if (journal) journal->Add("runner.OnUpdate"); }
};

// Writes an empty slot as "-", so a slot left behind by a removal makes the comparison fail
// instead of being passed over.
std::vector<std::string> NamesOf(const std::vector<std::shared_ptr<ListEffector>>& list) {
    std::vector<std::string> out;
    for (const auto& e : list) out.push_back(e ? e->name : "-");
    return out;
}

TEST_F(StateMachinesTest, PlainListEffectorsRemovedOrAddedDuringAPass) {
    // Three effectors a, b, c; in the first pass `actor` does `what` to `target`.
    struct Case {
        const char* label;
        const char* actor;
        const char* what;  // "remove", "interrupt", "add"
        const char* target;
        const char* firstPass;
        std::vector<std::string> after;
    };
    // A pass goes from first to last. End and Start are called at once, inside the Update of the
    // effector that asked for the change, so they appear directly after its entry. A later
    // effector that was removed is not updated any more: with c removed by a, the pass goes on to
    // b and stops. An added one is still reached in the same pass, so d is updated after c.
    const Case cases[] = {
        {"removes itself", "b", "remove", "b", "a.Update b.Update b.End c.Update runner.OnUpdate", {"a", "c"}},
        {"removes a later one", "a", "remove", "c", "a.Update c.End b.Update runner.OnUpdate", {"a", "b"}},
        {"removes an earlier one", "c", "remove", "a", "a.Update b.Update c.Update a.End runner.OnUpdate", {"b", "c"}},
        {"interrupts itself", "a", "interrupt", "a", "a.Update a.Interrupt a.End b.Update c.Update runner.OnUpdate",
         {"b", "c"}},
        {"adds one", "a", "add", "d", "a.Update d.Start b.Update c.Update d.Update runner.OnUpdate",
         {"a", "b", "c", "d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Journal j;
        auto* runner = Make("Runner")->AddComponent<ListRunner>();
        runner->journal = &j;
        std::map<std::string, std::shared_ptr<ListEffector>> e;
        // All four are created for every case, but only a, b and c are put in the list; d waits
        // for the case that adds it.
        for (const char* n : {"a", "b", "c", "d"}) e[n] = std::make_shared<ListEffector>(n, &j);
        for (const char* n : {"a", "b", "c"}) runner->AddEffector(e[n]);
        const std::string what = c.what;
        ListEffector* actor = e[c.actor].get();
        // The closure must not own its target. With a shared pointer here, erasing the map entry
        // below would not leave the runner's list as the last owner, and an effector that removes
        // itself would hold a reference to itself through its own onUpdate.
        std::weak_ptr<ListEffector> target = e[c.target];
        bool once = false;
        actor->onUpdate = [&once, runner, target, what] {
            // The change is made in the first pass only, so any further update of the runner
            // repeats nothing.
            if (once) return;
            once = true;
            if (what == "remove") runner->RemoveEffector(target.lock());
            if (what == "interrupt") runner->InterruptEffector(target.lock());
            if (what == "add") runner->AddEffector(target.lock());
        };
        // A running effector's last owner is the runner's list: removing it inside its
        // own Update must not free it under the call.
        if (what != "add") e.erase(c.target);
        j.Clear();
        runner->Update();
        EXPECT_EQ(j.Joined(), c.firstPass);
        EXPECT_EQ(NamesOf(runner->effectors), c.after) << "no empty slot is left after the pass";
        // The runner and its effectors point at this case's journal, so the runner is destroyed
        // and a step is run before the journal goes out of scope.
        GameObject::Destroy(runner->gameObject());
        Step(1);
    }
}

TEST_F(StateMachinesTest, PlainListRemovingAnEffectorThatIsNotRunningChangesNothing) {
    Journal j;
    auto* runner = Make("Runner")->AddComponent<ListRunner>();
    auto a = std::make_shared<ListEffector>("a", &j);
    auto stranger = std::make_shared<ListEffector>("x", &j);
    runner->AddEffector(a);
    // This list accepts the same effector more than once, and each entry gets its own Update in a
    // pass.
    runner->AddEffector(a);  // twice: it runs twice
    j.Clear();
    runner->RemoveEffector(stranger);
    runner->Update();
    EXPECT_EQ(j.Joined(), "a.Update a.Update");
    // Removal takes out one entry per call, not every entry that matches, so one "a" is left.
    runner->RemoveEffector(a);  // the first of the two
    runner->Update();
    EXPECT_EQ(NamesOf(runner->effectors), std::vector<std::string>{"a"});
    EXPECT_FALSE(j.Joined().find("x.End") != std::string::npos) << "a stranger is not ended";
}

// ---- effectors over the Staters list ---------------------------------------------------

struct TolerantRunner;
// The counterpart of the list effector above for the Staters runner, with Done added because
// effectors of this kind carry a completion callback.
struct TolerantEffector : XFX::Effector<TolerantRunner> {
    TolerantEffector(std::string n, Journal* j) : name(std::move(n)), journal(j) {}
    std::string name;
    Journal* journal;
    std::function<void()> onUpdate;
    void Start() override { journal->Add(name + ".Start"); }
    void End() override { journal->Add(name + ".End"); }
    void Update() override {
        journal->Add(name + ".Update");
        if (onUpdate) onUpdate();
    }
    void Done() { Finished(); }
};
struct TolerantRunner : XFX::EffectorRunner<TolerantEffector> {};

TEST_F(StateMachinesTest, StatersEffectorsWalkLastToFirstAndTakeEachEffectorOnce) {
    Journal j;
    auto* runner = Make("Runner")->AddComponent<TolerantRunner>();
    auto a = std::make_shared<TolerantEffector>("a", &j);
    auto b = std::make_shared<TolerantEffector>("b", &j);
    auto c = std::make_shared<TolerantEffector>("c", &j);
    int aDone = 0;
    runner->AddEffector(a, [&] { ++aDone; });
    // The steps of 1 and 100 tell the outcomes apart: 1 means that only the first callback was
    // kept, 100 that the second replaced it, and 101 that both ran.
    runner->AddEffector(a, [&] { aDone += 100; });  // already running: ignored
    runner->AddEffector(b, {});
    a->Done();
    EXPECT_EQ(aDone, 1);
    // b removes itself and adds c: c is first called in the next pass.
    bool once = false;
    // Everything is captured by reference, so b's own hook holds no shared reference to b. The
    // once flag keeps later passes from removing and adding again.
    b->onUpdate = [&] {
        if (once) return;
        once = true;
        runner->RemoveEffector(b);
        runner->AddEffector(c, {});
    };
    j.Clear();
    // The list is a, b and the walk starts at b. Removing b and adding c leaves a, c, yet the walk
    // goes on to a, so c is started in this pass but not updated. The next pass begins at the end
    // again and calls c before a.
    runner->Update();
    EXPECT_EQ(j.Joined(), "b.Update b.End c.Start a.Update");
    j.Clear();
    runner->Update();
    EXPECT_EQ(j.Joined(), "c.Update a.Update");
    // The journal was not cleared, so the same string as before proves that this call added no
    // second b.End.
    runner->RemoveEffector(b);  // not running any more: not ended again
    EXPECT_EQ(j.Joined(), "c.Update a.Update");
}

// ---- the combined runner -------------------------------------------------------------

struct BothRunner;
// Interrupt and Exit write different entries, so the journal shows which way the state was left.
struct BothState : ESM::EffectorStateMachine_StateOf<BothRunner> {
    Journal* journal = nullptr;
    void Start() override { journal->Add("state.Start"); }
    void Update() override { journal->Add("state.Update"); }
    void Exit() override { journal->Add("state.Exit"); }
    void Interrupt() override { journal->Add("state.Interrupt"); }
};
// Update is only declared here. Its body calls RemoveEffector on the runner, and that needs the
// complete runner type, which in turn needs this one.
struct BothEffector : ESM::EffectorStateMachine_EffectorOf<BothRunner> {
    Journal* journal = nullptr;
    BothRunner* removeFrom = nullptr;
    void Update() override;
    void End() override { journal->Add("effector.End"); }
};
// Records its three hooks next to the calls of its state and effector, which puts their relative
// order in one string.
struct BothRunner : ESM::EffectorStateMachineRunner<BothEffector, BothState> {
    Journal* journal = nullptr;
    void OnUpdate() override { journal->Add("runner.OnUpdate"); }
    void OnSetState(BothState*, const Action&) override { journal->Add("runner.OnSetState"); }
    void OnRemoveEffector(BothEffector*) override { journal->Add("runner.OnRemoveEffector"); }
};

void BothEffector::Update() {
    journal->Add("effector.Update");
    if (removeFrom) removeFrom->RemoveEffector(this);
}

TEST_F(StateMachinesTest, CombinedRunnerCallsStateThenEffectorsThenItsHook) {
    Journal j;
    auto* runner = Make("Runner")->AddComponent<BothRunner>();
    // Must come before SetState and AddEffector: the hooks write through this pointer without
    // checking it, and OnSetState is called as soon as a state is set.
    runner->journal = &j;
    BothState state;
    state.journal = &j;
    BothEffector effector;
    effector.journal = &j;
    runner->SetState(&state, {});
    runner->AddEffector(&effector);
    EXPECT_EQ(state.runner, runner);
    EXPECT_EQ(effector.runner, runner);
    j.Clear();
    // Makes the effector take itself off the list inside its own Update. End and the removal hook
    // therefore come right after effector.Update, and the runner's OnUpdate still closes the pass.
    effector.removeFrom = runner;
    runner->Update();
    EXPECT_EQ(j.Joined(), "state.Update effector.Update effector.End runner.OnRemoveEffector runner.OnUpdate");
    EXPECT_TRUE(runner->effectors.empty());
    // Interrupting the state drops it without Exit; the runner is idle again.
    j.Clear();
    runner->InterruptState(&state);
    runner->Update();
    // The effector left in the pass before and the state is now gone, so the runner's own hook is
    // all that is left for this update to call.
    EXPECT_EQ(j.Joined(), "state.Interrupt runner.OnUpdate");
    EXPECT_EQ(runner->currentState, nullptr);
}

}  // namespace
}  // namespace heft::test
