#pragma once
// An animator state behaviour that hands the state's enter, update and exit calls to its
// list of StateMachine assets, in list order, with the animator's values unchanged.
#include <vector>

#include "engine/anim/StateMachineBehaviour.h"

namespace heft::BrioLib::AnimatorStateMachine {

class StateMachine;

class StateMachineRunner final : public StateMachineBehaviour {
public:
    static void Reflect(TypeBuilder<StateMachineRunner>& t);

    std::vector<StateMachine*> StateMachines;

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;
};

}  // namespace heft::BrioLib::AnimatorStateMachine
