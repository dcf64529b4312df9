/*
 * Blooms the listed pointers in turn from one endless coroutine. Start launches it and sets
 * blooming_, so an OnGameStarted that comes later does nothing. currentIndex_ carries the place in
 * the list across the waits.
 */
#include "game/ftue/PointerList.h"

#include <cmath>

#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameMessages.h"
#include "game/ftue/Pointer.h"

namespace heft {

void PointerList::Reflect(TypeBuilder<PointerList>& t) {
    t.Base<Behaviour>().Field("pointers", &PointerList::pointers).Field("Delay", &PointerList::Delay);
}

void PointerList::Start() {
    blooming_ = true;
    StartCoroutine(StartBlooming());
}

void PointerList::OnGameStarted(Game_GameStarted& message) {
    (void)message;
    if (blooming_) return;
    blooming_ = true;
    StartCoroutine(StartBlooming());
}

Coroutine PointerList::StartBlooming() {
    for (;;) {
        if (!pointers.empty()) {
            // The list may change during a wait, so the index is checked again before use. With
            // three pointers it runs 0, 1, 2, 0; if the list shrinks to two while it stands at 2,
            // it restarts at 0.
            if (currentIndex_ < 0 || currentIndex_ >= static_cast<int>(pointers.size())) currentIndex_ = 0;
            // An entry whose object is gone blooms nothing but still takes its turn and its wait.
            if (Pointer* p = pointers[static_cast<size_t>(currentIndex_)].Get()) p->Bloom();
            currentIndex_ = (currentIndex_ + 1) % static_cast<int>(pointers.size());
        }
        // A zero (or broken) delay still waits a frame: a routine that never waits hangs the frame.
        if (Delay > 0.0f && std::isfinite(Delay))
            co_await WaitForSeconds(Delay);
        else
            co_await NextFrame();
    }
}

}  // namespace heft
