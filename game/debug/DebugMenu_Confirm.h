#pragma once
// A yes/no dialog of the debug menu: OpenConfirm keeps both answers until a button runs one.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"

namespace heft {

template <class T>
class TypeBuilder;

class DebugMenu_Confirm final : public Behaviour {
public:
    static void Reflect(TypeBuilder<DebugMenu_Confirm>& t);
    static SessionStatic<Ref<DebugMenu_Confirm>> instance;

    Ref<GameObject> ViewObject;

    static void OpenConfirm(std::function<void()> onConfirm, std::function<void()> onDecline);
    void OnConfirmButton();
    void OnDenyButton();

    void Awake() override;

private:
    void Answer(std::function<void()> DebugMenu_Confirm::*which);
    std::function<void()> onConfirm;
    std::function<void()> onDecline;
};

}  // namespace heft
