#include "game/debug/DebugMenu_Text.h"

#include "engine/core/Debug.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Text.h"

namespace heft {

SessionStatic<Ref<DebugMenu_Text>> DebugMenu_Text::instance;

void DebugMenu_Text::Awake() { instance = this; }

// Logged too, so a scripted run shows what the testers' controls did.
void DebugMenu_Text::SetText(const std::string& text) {
    Debug::Log("DebugMenu: " + text);
    DebugMenu_Text* d = instance.Get();
    if (d && d->debugText) d->debugText->SetText(text);
}

void DebugMenu_Text::Reflect(TypeBuilder<DebugMenu_Text>& t) {
    t.Base<Behaviour>().Field("debugText", &DebugMenu_Text::debugText);
}

}  // namespace heft
