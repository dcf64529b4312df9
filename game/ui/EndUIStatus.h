#pragma once
// The end screen's result: on the run's end it opens the win or the lose panel and, once
// that panel has finished opening, asks for the continue menu. When the level has a shop
// try-out screen, its offer step runs in between: the continue menu waits for
// Shop_Tryout_InitializeDone.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class UIAnimation;
struct Game_GameEnded;
struct Shop_Tryout_InitializeDone;

class EndUIStatus final : public Behaviour {
public:
    static void Reflect(TypeBuilder<EndUIStatus>& t);

    Ref<UIAnimation> winMenu;
    Ref<UIAnimation> loseMenu;

    void Start() override;
    void Update() override;
    void OnGameEnded(Game_GameEnded& message);
    void OnTryoutDone(Shop_Tryout_InitializeDone& message);

    bool waitingForTryout() const { return tryoutDue_ || tryoutRunning_; }

private:
    void PanelOpened();
    bool tryoutDue_ = false;
    bool tryoutRunning_ = false;
};

}  // namespace heft
