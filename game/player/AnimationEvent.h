#pragma once
// A state behaviour that reports `eventName` to the AnimatorEventsListener on the
// animator's object once per entry into its state, when the state passes NormalizedTime
// within its current loop.
#include <string>

#include "engine/anim/StateMachineBehaviour.h"

namespace heft {

class AnimationEvent final : public StateMachineBehaviour {
public:
    static void Reflect(TypeBuilder<AnimationEvent>& t);

    float NormalizedTime = 0.0f;
    std::string eventName;

    bool done() const { return done_; }

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override;

private:
    bool done_ = false;
};

}  // namespace heft
