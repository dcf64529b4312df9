#pragma once
// Evaluates every enabled Animator once per frame, after Update, delayed calls and
// coroutines, before LateUpdate.
#include <cstddef>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace heft {

class Animator;

class AnimationSystem : public EngineSystem {
public:
    const char* Name() const override { return "Animation"; }
    void PostUpdate() override;

    // The running engine's animation system, or null.
    static AnimationSystem* Find();
    void Add(Animator* animator);
    void Remove(Animator* animator);
    size_t animatorCount() const { return animators_.size() - holes_; }

private:
    void Compact();
    std::vector<Animator*> animators_;
    size_t holes_ = 0;
    bool iterating_ = false;
};

}  // namespace heft
