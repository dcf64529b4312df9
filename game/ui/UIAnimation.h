#pragma once
// A screen element with two states, open and closed, reached animated (Open, Close,
// with a completion callback) or at once (ForceOpen, ForceClose, never calling back).
// The callback runs once for each Open/Close that changed the state and whose
// transition finishes; a redundant Open/Close completes at once; a transition that is
// interrupted by the opposite one loses its callback.
//
// Members implement the four hooks; they call Finished() when a transition ends.
// Callbacks run inside the frame the transition ends and may open or close others.
#include "engine/core/Behaviour.h"

namespace heft {

template <class T>
class TypeBuilder;

class UIAnimation : public Behaviour {
public:
    static void Reflect(TypeBuilder<UIAnimation>& t);

    bool isOpen = false;

    void Open() { Open(Action{}); }
    void Open(Action onFinished);
    void Close() { Close(Action{}); }
    void Close(Action onFinished);
    void ForceOpen();
    void ForceClose();

    virtual void OnOpen() = 0;
    virtual void OnClose() = 0;
    virtual void OnForceOpen() = 0;
    virtual void OnForceClose() = 0;

protected:
    // Runs the stored callback (not cleared: a second call runs it again).
    void Finished();

private:
    Action onFinished_;
};

}  // namespace heft
