/*
 * Exposes AnimationEvent by name and hands its int unchanged to the onAnimationEvent list, keeping
 * no state between calls.
 */
#include "game/player/AnimationEventReporter.h"

#include "engine/reflect/TypeBuilder.h"

namespace heft {

void AnimationEventReporter::Reflect(TypeBuilder<AnimationEventReporter>& t) {
    t.Base<Behaviour>()
        .Field("onAnimationEvent", &AnimationEventReporter::onAnimationEvent)
        .Method("AnimationEvent", &AnimationEventReporter::AnimationEvent);
}

void AnimationEventReporter::AnimationEvent(int i) { onAnimationEvent.Invoke(i); }

}  // namespace heft
