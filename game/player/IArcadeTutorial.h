#pragma once
// The steering hint of the arcade track, opened when the cart state starts and closed at
// the first press. The tutorial manager registers itself here when it exists; until then
// both calls do nothing.
#include "engine/core/SessionState.h"

namespace heft {

class IArcadeTutorial {
public:
    virtual ~IArcadeTutorial() = default;
    virtual void OpenFtue() = 0;
    virtual void CloseFtue() = 0;

    static SessionStatic<IArcadeTutorial*> current;  // set in the manager's Awake, cleared in its OnDestroy
    static void Open() {
        if (current) current->OpenFtue();
    }
    static void Close() {
        if (current) current->CloseFtue();
    }
};

}  // namespace heft
