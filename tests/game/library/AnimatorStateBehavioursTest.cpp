// The animator state behaviour that runs StateMachine assets, on a real animator: timed
// events fire once per entry at their normalised-time mark, vibration windows buzz on
// every update inside them, and a condition picks one of two actions.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/library/AnimatorStateMachine/StateMachine.h"
#include "game/library/AnimatorStateMachine/StateMachineRunner.h"
#include "game/utility/Vibrator.h"
#include "tests/support/TestWorld.h"
#include "tests/game/utility/BuzzLog.h"

namespace heft::test {
namespace {

namespace ASM = BrioLib::AnimatorStateMachine;

// The controller's state lists this behaviour; it hands every call to the runner under
// test, whose asset list the test fills with objects made in code.
struct RunnerHandOff : StateMachineBehaviour {
    static void Reflect(TypeBuilder<RunnerHandOff>& t) { t.Base<StateMachineBehaviour>(); }
    static inline ASM::StateMachineRunner* target = nullptr;
    void OnStateEnter(Animator& a, const AnimatorStateInfo& s, int l) override { if (target) target->OnStateEnter(a, s, l); }
    void OnStateUpdate(Animator& a, const AnimatorStateInfo& s, int l) override { if (target) target->OnStateUpdate(a, s, l); }
    void OnStateExit(Animator& a, const AnimatorStateInfo& s, int l) override { if (target) target->OnStateExit(a, s, l); }
};

struct FixedCondition : ASM::StateMachineCondition {
    bool value = false;
    bool TestCondition() override { return value; }
};
struct CountedAction : ASM::StateMachineAction {
    int calls = 0;
    void DoAction() override { ++calls; }
};

class AnimatorStateBehaviours : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        engine->AddSystem<AnimationSystem>(0);
        TypeRegistry::Instance().Add<RunnerHandOff>("StatesTest_RunnerHandOff");
        Vibrator::SetVibrate(std::make_unique<BuzzLog>(&buzzes));
        RunnerHandOff::target = &runner;
    }
    void TearDown() override {
        RunnerHandOff::target = nullptr;
        TestWorld::TearDown();
    }
    // State "Work" (a 2 s loop) and an empty "Idle"; the bool "Leave" moves Work to Idle,
    // "Back" moves Idle to Work.
    Animator* MakeAnimator() {
        using nlohmann::json;
        auto clip = [](float length) {
            return json{{"length", length}, {"loop", true},
                        {"curves", json::array({{{"path", ""}, {"property", "localPosition.x"}, {"keys", {{0, 0}}}}})}};
        };
        json ctl = {{"parameters", {{{"name", "Flag"}, {"type", "bool"}},
                                    {{"name", "Leave"}, {"type", "bool"}},
                                    {{"name", "Back"}, {"type", "bool"}}}},
                    {"layers",
                     {{{"name", "Base"},
                       {"defaultState", "Work"},
                       {"states",
                        {{{"name", "Work"},
                          {"motion", clip(2)},
                          {"behaviours", {{{"type", "StatesTest_RunnerHandOff"}}}},
                          {"transitions", {{{"to", "Idle"}, {"conditions", {{{"parameter", "Leave"}}}}}}}},
                         {{"name", "Idle"},
                          {"motion", clip(1)},
                          {"transitions", {{{"to", "Work"}, {"conditions", {{{"parameter", "Back"}}}}}}}}}}}}}};
        controller = ParseAnimatorController(ctl, "states_test.json");
        auto* a = Make("Hero")->AddComponent<Animator>();
        a->SetController(controller.get());
        return a;
    }
    ASM::StateMachineRunner runner;
    std::unique_ptr<AnimatorController> controller;
    std::vector<int64_t> buzzes;
};

TEST_F(AnimatorStateBehaviours, ATimedBoolIsSetOnceAtItsMarkAndAgainAfterReEntry) {
    ASM::SetBoolAtState setFlag;
    setFlag.At = 0.5f;  // 1 s into the 2 s state
    setFlag.BoolName = "Flag";
    setFlag.Value = true;
    runner.StateMachines = {&setFlag};
    Animator* a = MakeAnimator();
    StepSeconds(0.9f);
    EXPECT_FALSE(a->GetBool("Flag"));
    StepSeconds(0.2f);
    EXPECT_TRUE(a->GetBool("Flag"));
    a->SetBool("Flag", false);
    StepSeconds(2.0f);  // a full loop later: still the same entry, so no second firing
    EXPECT_FALSE(a->GetBool("Flag"));
    a->SetBool("Leave", true);
    Step(2);
    a->SetBool("Leave", false);
    a->SetBool("Back", true);
    Step(2);
    a->SetBool("Back", false);
    StepSeconds(1.1f);
    EXPECT_TRUE(a->GetBool("Flag")) << "re-entering the state arms the event again";
}

TEST_F(AnimatorStateBehaviours, MarksAndWindows) {
    // At 0 fires on the first update after entry; the window buzzes on every update
    // inside [From, To] and never outside it.
    ASM::VibrateAtState atStart;
    atStart.At = 0.0f;
    atStart.Vibration = 40;
    ASM::VibrateFromToState window;
    window.From = 0.25f;
    window.To = 0.5f;  // 0.5 s .. 1 s of the state, 30 updates at 60 per second
    runner.StateMachines = {&atStart, nullptr, &window};  // a missing asset is skipped
    MakeAnimator();
    Step(1);
    ASSERT_FALSE(buzzes.empty());
    EXPECT_EQ(buzzes.front(), 40);
    StepSeconds(1.9f);
    const auto windowBuzzes = std::count(buzzes.begin(), buzzes.end(), 25);
    EXPECT_NEAR(static_cast<double>(windowBuzzes), 30.0, 1.0);
    EXPECT_EQ(std::count(buzzes.begin(), buzzes.end(), 40), 1);
}

TEST_F(AnimatorStateBehaviours, AConditionPicksOneActionOncePerEntry) {
    struct Case {
        const char* label;
        bool value;
        bool withFalseAction;
        int trueCalls, falseCalls;
    };
    const Case cases[] = {
        {"true", true, true, 1, 0},
        {"false", false, true, 0, 1},
        {"false without a false action", false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        FixedCondition condition;
        condition.value = c.value;
        CountedAction yes, no;
        ASM::ConditionStateMachine pick;
        pick.TestConditionAt = 0.1f;
        pick.condition = &condition;
        pick.trueMachine = &yes;
        pick.falseMachine = c.withFalseAction ? &no : nullptr;
        runner.StateMachines = {&pick};
        Animator* a = MakeAnimator();
        StepSeconds(1.0f);
        EXPECT_EQ(yes.calls, c.trueCalls);
        EXPECT_EQ(no.calls, c.falseCalls);
        GameObject::Destroy(a->gameObject());
        Step(1);
    }
}

}  // namespace
}  // namespace heft::test
