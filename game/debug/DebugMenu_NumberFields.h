#pragma once
// The debug menu's number fields. Each reads its text as a whole number and stops before
// it changes anything when the text is not one.
//   DebugMenu_SetLevel          stores "CurrentLevel" (used from the next scene load)
//   DebugMenu_LevelOrder        picks the predefined level order and wipes the progress
//   DebugMenu_EnvColorIndex     forces the environment palette (next scene load)
//   DebugMenu_PlayerColorIndex  forces the player palette (next scene load)
#include <string>

#include "engine/core/Behaviour.h"

namespace heft {

template <class T>
class TypeBuilder;

class DebugMenu_SetLevel final : public Behaviour {
public:
    static void Reflect(TypeBuilder<DebugMenu_SetLevel>& t);
    void OnValueChanged(const std::string& text);
};

class DebugMenu_LevelOrder final : public Behaviour {
public:
    static void Reflect(TypeBuilder<DebugMenu_LevelOrder>& t);
    void OnValueChanged(const std::string& text);
};

class DebugMenu_EnvColorIndex final : public Behaviour {
public:
    static void Reflect(TypeBuilder<DebugMenu_EnvColorIndex>& t);
    void OnValueChanged(const std::string& text);
};

class DebugMenu_PlayerColorIndex final : public Behaviour {
public:
    static void Reflect(TypeBuilder<DebugMenu_PlayerColorIndex>& t);
    void OnValueChanged(const std::string& text);
};

}  // namespace heft
