#pragma once
// The debug menu's report line: what the last control did.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"

namespace heft {

template <class T>
class TypeBuilder;
class Text;

class DebugMenu_Text final : public Behaviour {
public:
    static void Reflect(TypeBuilder<DebugMenu_Text>& t);
    static SessionStatic<Ref<DebugMenu_Text>> instance;

    Ref<Text> debugText;

    static void SetText(const std::string& text);

    void Awake() override;
};

}  // namespace heft
