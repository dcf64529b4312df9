#include "game/player/AnimationEvent.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/AnimatorEventsListener.h"

namespace heft {

void AnimationEvent::Reflect(TypeBuilder<AnimationEvent>& t) {
    t.Base<StateMachineBehaviour>()
        .Field("NormalizedTime", &AnimationEvent::NormalizedTime)
        .Field("eventName", &AnimationEvent::eventName);
}

void AnimationEvent::OnStateEnter(Animator&, const AnimatorStateInfo&, int) { done_ = false; }

void AnimationEvent::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int) {
    if (done_) return;
    // The position within the current loop: a looping state fires once per entry, not
    // once per loop.
    const float within = state.normalizedTime - std::floor(state.normalizedTime);
    if (!(NormalizedTime < within)) return;
    done_ = true;
    if (AnimatorEventsListener* l = animator.GetComponent<AnimatorEventsListener>()) l->FireAnimEvent(eventName);
}

}  // namespace heft
