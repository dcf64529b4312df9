#pragma once
// A coin field and its button: the button adds what was typed (0 for text that is no number).
#include <string>

#include "engine/core/Behaviour.h"

namespace heft {

template <class T>
class TypeBuilder;

class DebugMenu_AddCoins final : public Behaviour {
public:
    static void Reflect(TypeBuilder<DebugMenu_AddCoins>& t);

    int CurrentCoins = 0;

    void OnValueChanged(const std::string& text);
    void OnButtonPressed();
};

}  // namespace heft
