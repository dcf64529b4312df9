#pragma once
// The testers' menu of development builds: one screen object that DebugMenuOpener shows.
// Closing it restarts the program when a control asked for that (ShouldRestart).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"

namespace heft {

template <class T>
class TypeBuilder;

class DebugMenu final : public Behaviour {
public:
    static void Reflect(TypeBuilder<DebugMenu>& t);
    static SessionStatic<Ref<DebugMenu>> instance;

    bool CanOpenMenu = false;
    Ref<GameObject> ViewObject;

    static void OpenMenu();
    static void ShouldRestart();
    static void CloseMenu();

    // Designer-facing forms of the two statics, for buttons' event lists.
    void Open() { OpenMenu(); }
    void Close() { CloseMenu(); }

    bool isOpen() const;
    bool restartPending() const { return shouldRestart; }

    void Awake() override;

private:
    bool shouldRestart = false;
};

}  // namespace heft
