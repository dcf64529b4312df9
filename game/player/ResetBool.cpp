/*
 * Clears one designer-named animator bool whenever the state holding this behaviour is entered,
 * whatever the layer.
 */
#include "game/player/ResetBool.h"

#include "engine/anim/Animator.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

void ResetBool::Reflect(TypeBuilder<ResetBool>& t) {
    t.Base<StateMachineBehaviour>().Field("boolName", &ResetBool::boolName);
}

void ResetBool::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) { animator.SetBool(boolName, false); }

}  // namespace heft
