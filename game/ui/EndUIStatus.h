#pragma once
// The end screen's result: on the run's end it opens the win or the lose panel and, once
// that panel has finished opening, asks for the continue menu.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class UIAnimation;
struct Game_GameEnded;

class EndUIStatus final : public Behaviour {
public:
    static void Reflect(TypeBuilder<EndUIStatus>& t);

    Ref<UIAnimation> winMenu;
    Ref<UIAnimation> loseMenu;

    void Start() override;
    void OnGameEnded(Game_GameEnded& message);
};

}  // namespace heft
