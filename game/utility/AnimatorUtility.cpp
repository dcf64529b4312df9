/*
 * Tells whether an animator's layer 0 is currently in a given state.
 */
#include "game/utility/AnimatorUtility.h"

#include "engine/anim/Animator.h"

namespace heft {

bool AnimatorUtility::isPlaying(const Animator& animator, std::string_view stateName) {
    return animator.GetCurrentAnimatorStateInfo(0).IsName(stateName);
}

}  // namespace heft
