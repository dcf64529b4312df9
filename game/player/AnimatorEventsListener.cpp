/*
 * Forwards event names to OnAnimatorEvents unfiltered, so a handler wanting one event compares the
 * string itself.
 */
#include "game/player/AnimatorEventsListener.h"

#include "engine/reflect/TypeBuilder.h"

namespace heft {

void AnimatorEventsListener::Reflect(TypeBuilder<AnimatorEventsListener>& t) {
    t.Base<Behaviour>().Method("FireAnimEvent", &AnimatorEventsListener::FireAnimEvent);
}

void AnimatorEventsListener::FireAnimEvent(const std::string& name) { OnAnimatorEvents.Invoke(name); }

}  // namespace heft
