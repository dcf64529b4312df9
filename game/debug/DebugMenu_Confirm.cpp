/*
 * Shows a dialog with two buttons and runs one of two stored callbacks. OpenConfirm stores both on
 * the current instance; either button goes through Answer, which clears them, hides the view and
 * then runs the chosen one.
 */
#include "game/debug/DebugMenu_Confirm.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

SessionStatic<Ref<DebugMenu_Confirm>> DebugMenu_Confirm::instance;

void DebugMenu_Confirm::Awake() { instance = this; }

void DebugMenu_Confirm::OpenConfirm(std::function<void()> confirm, std::function<void()> decline) {
    DebugMenu_Confirm* c = instance.Get();
    // Without a dialog neither callback is kept or run.
    if (!c) return;
    c->onConfirm = std::move(confirm);
    c->onDecline = std::move(decline);
    if (GameObject* v = c->ViewObject.Get()) v->SetActive(true);
}

// The answer is taken out before it runs: it may open the dialog again.
void DebugMenu_Confirm::Answer(std::function<void()> DebugMenu_Confirm::*which) {
    std::function<void()> run = std::move(this->*which);
    // Both are dropped, so a second press finds nothing to run.
    onConfirm = nullptr;
    onDecline = nullptr;
    // Hidden before the call, since hiding afterwards would close a dialog the answer had just
    // reopened.
    if (GameObject* v = ViewObject.Get()) v->SetActive(false);
    if (run) run();
}

void DebugMenu_Confirm::OnConfirmButton() { Answer(&DebugMenu_Confirm::onConfirm); }
void DebugMenu_Confirm::OnDenyButton() { Answer(&DebugMenu_Confirm::onDecline); }

void DebugMenu_Confirm::Reflect(TypeBuilder<DebugMenu_Confirm>& t) {
    t.Base<Behaviour>()
        .Field("ViewObject", &DebugMenu_Confirm::ViewObject)
        .Method("OnConfirmButton", &DebugMenu_Confirm::OnConfirmButton)
        .Method("OnDenyButton", &DebugMenu_Confirm::OnDenyButton);
}

}  // namespace heft
