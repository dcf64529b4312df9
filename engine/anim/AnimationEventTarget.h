#pragma once
// A behaviour that receives clip events by method name. Clip events go to every
// behaviour of the animator's object that implements this; Handle returns false for
// names it does not know.
#include "engine/anim/AnimationClip.h"

namespace heft {

class AnimationEventTarget {
public:
    virtual ~AnimationEventTarget() = default;
    virtual bool HandleAnimationEvent(const AnimationClipEvent& e) = 0;
};

}  // namespace heft
