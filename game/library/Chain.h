#pragma once
// A link of a chain of steps: executing a link runs its own step; a link that is done
// hands over to the next one. No kind of link ships with the game; designers' tools add them.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

class Chain : public Behaviour {
public:
    static constexpr int kMaxLinks = 100000;
    Ref<Chain> nextChain;

    // Walks to the last link, hangs `chain` after it and returns that last link.
    Chain* AddNextChain(Chain* chain);
    // Hangs `chain` after this link and returns this link.
    Chain* SetNextChain(Chain* chain);
    void Execute() { OnExecute(); }

protected:
    virtual void OnExecute() = 0;
    // Runs the next link, when there is one.
    void OnDone();
};

}  // namespace heft
