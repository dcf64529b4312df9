#pragma once
// Opens the continue menu once the end screen has finished opening its win or lose panel.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class UIAnimation;
struct Game_ContinueButtonMsg;

class ContinueButton final : public Behaviour {
public:
    static void Reflect(TypeBuilder<ContinueButton>& t);

    Ref<UIAnimation> ContinueButtonMenu;

    // Registers once a bus exists: in Start, when the scene's bus has woken, else when
    // the next bus starts (a button loaded before any bus).
    void Start() override;
    void OnContinue(Game_ContinueButtonMsg& message);

private:
    void Register();
    bool registered_ = false;
};

}  // namespace heft
