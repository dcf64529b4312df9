#pragma once
// The player's name field: what is typed is kept in the settings store.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class InputField;

class PlayerName final : public Behaviour {
public:
    static void Reflect(TypeBuilder<PlayerName>& t);

    Ref<InputField> inputField;

    static constexpr const char* kKey = "PlayerName";
    static constexpr const char* kDefault = "Enter Name...";
    static std::string Player_Name();
    static void SetPlayer_Name(const std::string& name);

    void OnValueChanged(const std::string& text);
    void Start() override;
};

}  // namespace heft
