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

    void OnEnable() override;
    void OnContinue(Game_ContinueButtonMsg& message);

private:
    bool registered_ = false;  // registers on first activation only
};

}  // namespace heft
