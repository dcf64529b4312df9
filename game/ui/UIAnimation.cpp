/*
 * Keeps the open or closed state of a screen element and passes each real change to the hook of
 * the concrete class. Open and Close store the callback for Finished, which the concrete class
 * calls later or from within the hook itself.
 */
#include "game/ui/UIAnimation.h"

#include "engine/reflect/TypeBuilder.h"

namespace heft {

void UIAnimation::Reflect(TypeBuilder<UIAnimation>& t) {
    t.Base<Behaviour>()
        .Field("isOpen", &UIAnimation::isOpen)
        .Method("Open", static_cast<void (UIAnimation::*)()>(&UIAnimation::Open))
        .Method("Close", static_cast<void (UIAnimation::*)()>(&UIAnimation::Close))
        .Method("ForceOpen", &UIAnimation::ForceOpen)
        .Method("ForceClose", &UIAnimation::ForceClose);
}

void UIAnimation::Open(Action onFinished) {
    if (isOpen) {
        if (onFinished) onFinished();
        return;
    }
    // State and callback are set before the hook, because a hook that completes at once runs
    // Finished inside this call.
    isOpen = true;
    onFinished_ = std::move(onFinished);
    OnOpen();
}

void UIAnimation::Close(Action onFinished) {
    if (!isOpen) {
        if (onFinished) onFinished();
        return;
    }
    isOpen = false;
    onFinished_ = std::move(onFinished);
    OnClose();
}

void UIAnimation::ForceOpen() {
    isOpen = true;
    OnForceOpen();
}

void UIAnimation::ForceClose() {
    isOpen = false;
    OnForceClose();
}

void UIAnimation::Finished() {
    // A copy: the callback may start another transition of this element.
    Action f = onFinished_;
    if (f) f();
}

}  // namespace heft
