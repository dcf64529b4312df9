/*
 * Ties two toggles to flags in Configs. Start copies the flag into the toggle, and OnValueChanged
 * writes a flip back.
 */
#include "game/debug/DebugMenu_Switches.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Toggle.h"
#include "game/core/Configs.h"

namespace heft {

void DebugMenu_NoAds::Start() {
    // Set without notifying, so showing the stored value does not come back through OnValueChanged
    // as if a tester had flipped it. An unassigned toggle is skipped.
    if (toggle) toggle->SetIsOnWithoutNotify(Configs::NoAds());
}
void DebugMenu_NoAds::OnValueChanged(bool on) { Configs::SetNoAds(on); }

void DebugMenu_NoUIEnabler::Start() {
    if (toggle) toggle->SetIsOnWithoutNotify(Configs::NoUI());
}
void DebugMenu_NoUIEnabler::OnValueChanged(bool on) { Configs::SetNoUI(on); }

void DebugMenu_NoAds::Reflect(TypeBuilder<DebugMenu_NoAds>& t) {
    t.Base<Behaviour>().Field("toggle", &DebugMenu_NoAds::toggle).Method("OnValueChanged", &DebugMenu_NoAds::OnValueChanged);
}
void DebugMenu_NoUIEnabler::Reflect(TypeBuilder<DebugMenu_NoUIEnabler>& t) {
    t.Base<Behaviour>()
        .Field("toggle", &DebugMenu_NoUIEnabler::toggle)
        .Method("OnValueChanged", &DebugMenu_NoUIEnabler::OnValueChanged);
}

}  // namespace heft
