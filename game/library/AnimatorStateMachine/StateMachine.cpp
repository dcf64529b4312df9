/*
 * Implements the actions an animator state can trigger: setting an animator bool, vibrating, or
 * choosing between two actions by a condition. The timed types share one pattern: OnStateEnter
 * clears `done_`, and OnStateUpdate waits for a normalised time, acts and sets `done_`. The two
 * timed base classes leave the act itself to a virtual method that their subclasses fill in. The
 * remaining types act directly on entry or on update and keep no flag.
 */
#include "game/library/AnimatorStateMachine/StateMachine.h"

#include "engine/anim/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/utility/Vibrator.h"

namespace heft::BrioLib::AnimatorStateMachine {

void StateMachine::Reflect(TypeBuilder<StateMachine>& t) {
    // Both methods are empty in the base, and the types in this file do not override them.
    t.Base<Asset>().Method("ResetState", &StateMachine::ResetState).Method("Activate", &StateMachine::Activate);
}

void StateMachineTimedEvent::Reflect(TypeBuilder<StateMachineTimedEvent>& t) {
    t.Base<StateMachine>().Field("At", &StateMachineTimedEvent::At);
}
void StateMachineTimedEvent::OnStateEnter(Animator&, const AnimatorStateInfo&, int) { done_ = false; }
void StateMachineTimedEvent::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) {
    // The test is "at or past" because updates rarely land exactly on At. With At = 0.5 and
    // updates at 0.48, 0.53 and 0.55, the event fires at 0.53, and `done_` stops it at 0.55.
    if (done_ || state.normalizedTime < At) return;
    TimedEvent(animator, state, layer);
    done_ = true;
}

void TimedEventState::Reflect(TypeBuilder<TimedEventState>& t) {
    t.Base<StateMachine>().Field("At", &TimedEventState::At);
}
void TimedEventState::OnStateEnter(Animator&, const AnimatorStateInfo&, int) { done_ = false; }
void TimedEventState::OnStateUpdate(Animator&, const AnimatorStateInfo& state, int) {
    if (done_ || state.normalizedTime < At) return;
    FireEvent();
    // Set after the firing; without it the event would repeat on each later update of the state.
    done_ = true;
}

void SetBoolAtState::Reflect(TypeBuilder<SetBoolAtState>& t) {
    t.Base<StateMachineTimedEvent>().Field("BoolName", &SetBoolAtState::BoolName).Field("Value", &SetBoolAtState::Value);
}
void SetBoolAtState::TimedEvent(Animator& animator, const AnimatorStateInfo&, int) { animator.SetBool(BoolName, Value); }

void SetBoolOnEnterState::Reflect(TypeBuilder<SetBoolOnEnterState>& t) {
    t.Base<StateMachine>()
        .Field("BoolName", &SetBoolOnEnterState::BoolName)
        .Field("Value", &SetBoolOnEnterState::Value);
}
void SetBoolOnEnterState::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
    // The value is not put back on exit, so the bool keeps it until something else changes it.
    animator.SetBool(BoolName, Value);
}

void VibrateAtState::Reflect(TypeBuilder<VibrateAtState>& t) {
    t.Base<TimedEventState>().Field("Vibration", &VibrateAtState::Vibration);
}
void VibrateAtState::FireEvent() { Vibrator::Vibrate(Vibration); }

void VibrateFromToState::Reflect(TypeBuilder<VibrateFromToState>& t) {
    t.Base<StateMachine>()
        .Field("From", &VibrateFromToState::From)
        .Field("To", &VibrateFromToState::To)
        .Field("Vibration", &VibrateFromToState::Vibration);
}
void VibrateFromToState::OnStateUpdate(Animator&, const AnimatorStateInfo& state, int) {
    // Both ends count, and how often it buzzes depends on the update rate. If To is below From it
    // never buzzes.
    if (state.normalizedTime >= From && state.normalizedTime <= To) Vibrator::Vibrate(Vibration);
}

void StateMachineCondition::Reflect(TypeBuilder<StateMachineCondition>& t) { t.Base<Asset>(); }
void StateMachineAction::Reflect(TypeBuilder<StateMachineAction>& t) {
    t.Base<Asset>().Method("DoAction", &StateMachineAction::DoAction);
}

void ConditionStateMachine::Reflect(TypeBuilder<ConditionStateMachine>& t) {
    t.Base<StateMachine>()
        .Field("TestConditionAt", &ConditionStateMachine::TestConditionAt)
        .Field("condition", &ConditionStateMachine::condition)
        .Field("trueMachine", &ConditionStateMachine::trueMachine)
        .Field("falseMachine", &ConditionStateMachine::falseMachine);
}
void ConditionStateMachine::OnStateEnter(Animator&, const AnimatorStateInfo&, int) { done_ = false; }
void ConditionStateMachine::OnStateUpdate(Animator&, const AnimatorStateInfo& state, int) {
    if (done_ || state.normalizedTime < TestConditionAt) return;
    // A condition that holds with no trueMachine does nothing: the else belongs to the condition,
    // so falseMachine is not used in its place.
    if (condition && condition->TestCondition()) {
        if (trueMachine) trueMachine->DoAction();
    } else if (falseMachine) {
        falseMachine->DoAction();
    }
    // Set even when no action ran, so the condition is not tested again until the state is
    // re-entered.
    done_ = true;
}

}  // namespace heft::BrioLib::AnimatorStateMachine
