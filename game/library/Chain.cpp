#include "game/library/Chain.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace heft {

Chain* Chain::AddNextChain(Chain* chain) {
    Chain* last = this;
    // A chain that loops has no last link: the walk stops after a bound and says so.
    int steps = 0;
    for (Chain* next = last->nextChain.Get(); next; next = last->nextChain.Get()) {
        if (next == this || ++steps > kMaxLinks) {
            Debug::LogError("Chain: the links loop; '" + gameObject()->name() + "' is hung after the link reached last");
            break;
        }
        last = next;
    }
    last->nextChain = chain;
    return last;
}

Chain* Chain::SetNextChain(Chain* chain) {
    nextChain = chain;
    return this;
}

void Chain::OnDone() {
    if (Chain* next = nextChain.Get()) next->OnExecute();
}

}  // namespace heft
