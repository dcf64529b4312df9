#pragma once
// Sits on the animator's object and turns clip events ("FireAnimEvent" with a string)
// and state events into one callback list game code can subscribe to.
#include <string>

#include "engine/core/Behaviour.h"
#include "game/core/CallbackList.h"

namespace heft {

template <class T>
class TypeBuilder;

class AnimatorEventsListener final : public Behaviour {
public:
    static void Reflect(TypeBuilder<AnimatorEventsListener>& t);

    CallbackList<const std::string&> OnAnimatorEvents;

    template <class C>
    void SubscribeEvent(C* target, void (C::*method)(const std::string&)) {
        OnAnimatorEvents.Add(target, method);
    }
    template <class C>
    void UnsubscribeEvent(C* target, void (C::*method)(const std::string&)) {
        OnAnimatorEvents.Remove(target, method);
    }
    void FireAnimEvent(const std::string& name);
};

}  // namespace heft
