/*
 * Keeps a flat list of animators and evaluates them in slot order on PostUpdate. An animator
 * stores its own slot, so Remove needs no search. While a pass runs, Remove only leaves a null
 * hole, and Compact closes the holes afterwards, so indices stay put under the loop.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace heft {

AnimationSystem* AnimationSystem::Find() {
    Engine* e = Engine::current();
    return e ? e->GetSystem<AnimationSystem>() : nullptr;
}

void AnimationSystem::Add(Animator* animator) {
    if (animator->systemSlot_ >= 0) return;
    animator->systemSlot_ = static_cast<int>(animators_.size());
    animators_.push_back(animator);
}

void AnimationSystem::Remove(Animator* animator) {
    const int slot = animator->systemSlot_;
    if (slot < 0 || slot >= static_cast<int>(animators_.size()) || animators_[slot] != animator) return;
    animators_[slot] = nullptr;
    animator->systemSlot_ = -1;
    ++holes_;
    if (!iterating_) Compact();
}

void AnimationSystem::Compact() {
    size_t w = 0;
    for (Animator* a : animators_) {
        if (!a) continue;
        // Compacting in place works because w never passes the element being read.
        a->systemSlot_ = static_cast<int>(w);
        animators_[w++] = a;
    }
    animators_.resize(w);
    holes_ = 0;
}

void AnimationSystem::PostUpdate() {
    const float dt = Time::deltaTime();
    iterating_ = true;
    const size_t n = animators_.size();  // enabled during the pass: next frame
    for (size_t i = 0; i < n; ++i)
        if (Animator* a = animators_[i]) a->Evaluate(dt);
    iterating_ = false;
    if (holes_) Compact();
}

}  // namespace heft
