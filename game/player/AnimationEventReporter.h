#pragma once
// On an animated object: clip events calling "AnimationEvent" with an int run the
// designer-wired onAnimationEvent list with that int.
#include "engine/core/Behaviour.h"
#include "engine/data/Event.h"

namespace heft {

template <class T>
class TypeBuilder;

class AnimationEventReporter final : public Behaviour {
public:
    static void Reflect(TypeBuilder<AnimationEventReporter>& t);

    Event<int> onAnimationEvent;

    void AnimationEvent(int i);
};

}  // namespace heft
