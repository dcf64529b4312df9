#pragma once
// The debug menu's two switches: the toggle shows the switch on its first frame and sets it
// when flipped. Configs ignores both in a release build.
//   DebugMenu_NoAds         Configs.NoAds
//   DebugMenu_NoUIEnabler   Configs.NoUI
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class Toggle;

class DebugMenu_NoAds final : public Behaviour {
public:
    static void Reflect(TypeBuilder<DebugMenu_NoAds>& t);
    Ref<Toggle> toggle;
    void Start() override;
    void OnValueChanged(bool on);
};

class DebugMenu_NoUIEnabler final : public Behaviour {
public:
    static void Reflect(TypeBuilder<DebugMenu_NoUIEnabler>& t);
    Ref<Toggle> toggle;
    void Start() override;
    void OnValueChanged(bool on);
};

}  // namespace heft
