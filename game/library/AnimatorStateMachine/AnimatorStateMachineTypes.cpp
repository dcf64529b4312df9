/*
 * Adds the state machine assets and their runner to the type registry, each under a dotted text
 * name. The names start at BrioLib although the C++ namespaces start at heft, so a name cannot be
 * derived from the full C++ one.
 */
#include "game/library/AnimatorStateMachine/AnimatorStateMachineTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/library/AnimatorStateMachine/StateMachine.h"
#include "game/library/AnimatorStateMachine/StateMachineRunner.h"

namespace heft {

void RegisterAnimatorStateMachineTypes(TypeRegistry& r) {
    namespace A = BrioLib::AnimatorStateMachine;
    r.Add<A::StateMachine>("BrioLib.AnimatorStateMachine.StateMachine");
    // This type and TimedEventState have a pure virtual method, so no object of either can be
    // made; they serve as bases for the concrete types below.
    r.Add<A::StateMachineTimedEvent>("BrioLib.AnimatorStateMachine.StateMachineTimedEvent");
    r.Add<A::TimedEventState>("BrioLib.AnimatorStateMachine.TimedEventState");
    r.Add<A::SetBoolAtState>("BrioLib.AnimatorStateMachine.SetBoolAtState");
    r.Add<A::SetBoolOnEnterState>("BrioLib.AnimatorStateMachine.SetBoolOnEnterState");
    r.Add<A::VibrateAtState>("BrioLib.AnimatorStateMachine.VibrateAtState");
    r.Add<A::VibrateFromToState>("BrioLib.AnimatorStateMachine.VibrateFromToState");
    r.Add<A::StateMachineCondition>("BrioLib.AnimatorStateMachine.StateMachineCondition");
    r.Add<A::StateMachineAction>("BrioLib.AnimatorStateMachine.StateMachineAction");
    r.Add<A::ConditionStateMachine>("BrioLib.AnimatorStateMachine.ConditionStateMachine");
    // The runner is an animator state behaviour, not an asset like the types above.
    r.Add<A::StateMachineRunner>("BrioLib.AnimatorStateMachine.StateMachineRunner");
}

}  // namespace heft
