#pragma once
// Designer assets that an animator state's StateMachineRunner calls on state enter, on
// every animator update in the state and on exit. Assets are shared: every animator state
// (and every character) listing the same asset uses the same object and its flags.
#include <cstdint>
#include <string>

#include "engine/data/Asset.h"

namespace heft {
class Animator;
struct AnimatorStateInfo;
template <class T>
class TypeBuilder;
}  // namespace heft

namespace heft::BrioLib::AnimatorStateMachine {

class StateMachine : public Asset {
public:
    static void Reflect(TypeBuilder<StateMachine>& t);

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void ResetState() {}
    virtual void Activate() {}
};

// Fires once per entry into the state, on the first update at or past `At` (normalised
// time); a looping state fires again only after it is re-entered.
class StateMachineTimedEvent : public StateMachine {
public:
    static void Reflect(TypeBuilder<StateMachineTimedEvent>& t);

    float At = 0.0f;

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    virtual void TimedEvent(Animator& animator, const AnimatorStateInfo& state, int layer) = 0;

    bool done() const { return done_; }

private:
    bool done_ = false;
};

// The same timing with a firing that needs no animator.
class TimedEventState : public StateMachine {
public:
    static void Reflect(TypeBuilder<TimedEventState>& t);

    float At = 0.0f;

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    virtual void FireEvent() = 0;

private:
    bool done_ = false;
};

class SetBoolAtState final : public StateMachineTimedEvent {
public:
    static void Reflect(TypeBuilder<SetBoolAtState>& t);
    std::string BoolName;
    bool Value = false;
    void TimedEvent(Animator& animator, const AnimatorStateInfo& state, int layer) override;
};

class SetBoolOnEnterState final : public StateMachine {
public:
    static void Reflect(TypeBuilder<SetBoolOnEnterState>& t);
    std::string BoolName;
    bool Value = false;
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
};

class VibrateAtState final : public TimedEventState {
public:
    static void Reflect(TypeBuilder<VibrateAtState>& t);
    int64_t Vibration = 0;
    void FireEvent() override;
};

// A buzz on every animator update while From <= normalised time <= To.
class VibrateFromToState final : public StateMachine {
public:
    static void Reflect(TypeBuilder<VibrateFromToState>& t);
    float From = 0.0f;
    float To = 0.0f;
    int64_t Vibration = 25;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override;
};

// Extension points: no concrete condition or action ships with the game.
class StateMachineCondition : public Asset {
public:
    static void Reflect(TypeBuilder<StateMachineCondition>& t);
    virtual bool TestCondition() { return false; }
};

class StateMachineAction : public Asset {
public:
    static void Reflect(TypeBuilder<StateMachineAction>& t);
    virtual void DoAction() {}
};

// At TestConditionAt, once per entry: the true action when the condition holds, else the
// false action when one is set. A missing condition counts as false.
class ConditionStateMachine final : public StateMachine {
public:
    static void Reflect(TypeBuilder<ConditionStateMachine>& t);
    float TestConditionAt = 0.0f;
    StateMachineCondition* condition = nullptr;
    StateMachineAction* trueMachine = nullptr;
    StateMachineAction* falseMachine = nullptr;

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override;

private:
    bool done_ = false;
};

}  // namespace heft::BrioLib::AnimatorStateMachine
