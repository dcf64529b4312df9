#pragma once
// A state behaviour: entering its state sets the animator bool `boolName` to false.
#include <string>

#include "engine/anim/StateMachineBehaviour.h"

namespace heft {

class ResetBool final : public StateMachineBehaviour {
public:
    static void Reflect(TypeBuilder<ResetBool>& t);

    std::string boolName;

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
};

}  // namespace heft
