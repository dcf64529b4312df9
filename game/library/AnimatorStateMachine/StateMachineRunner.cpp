/*
 * Passes an animator state's enter, update and exit calls on to a list of assets. The runner keeps
 * no progress of its own; flags such as "already fired" live in the assets.
 */
#include "game/library/AnimatorStateMachine/StateMachineRunner.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/library/AnimatorStateMachine/StateMachine.h"

namespace heft::BrioLib::AnimatorStateMachine {

void StateMachineRunner::Reflect(TypeBuilder<StateMachineRunner>& t) {
    // The list holds plain pointers, which the runner neither creates nor deletes.
    t.Base<StateMachineBehaviour>().Field("StateMachines", &StateMachineRunner::StateMachines);
}

// An entry whose asset failed to load is null: skipped (the loader reported it).
void StateMachineRunner::OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) {
    // An asset listed twice is called twice.
    for (StateMachine* m : StateMachines) if (m) m->OnStateEnter(animator, state, layer);
}
void StateMachineRunner::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) {
    for (StateMachine* m : StateMachines) if (m) m->OnStateUpdate(animator, state, layer);
}
void StateMachineRunner::OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) {
    for (StateMachine* m : StateMachines) if (m) m->OnStateExit(animator, state, layer);
}

}  // namespace heft::BrioLib::AnimatorStateMachine
