#pragma once
// The publisher's layer: starts the analytics SDK and the ad SDK, sends the progression
// events, and one frame after the ad SDK reports it is initialised sets the custom
// dimension and opens the design-event gate.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"

namespace heft {

class AdNetwork;
struct AdSettings;
struct Game_GameStarted;
struct Game_GameEnded;
template <class T>
class TypeBuilder;

class PavoEvents final : public Behaviour {
public:
    static void Reflect(TypeBuilder<PavoEvents>& t);
    static SessionStatic<Ref<PavoEvents>> instance;
    int currentLevelTries = 1;

    // The ad SDK and settings used instead of the run's (tests); null: the run's.
    static void SetServices(AdNetwork* network, const AdSettings* settings);

    void Awake() override;
    void OnDestroy() override;

private:
    void OnBusStarted();
    void OnSdkInitialized();
    void StartSending();
    void OnGameStarted(Game_GameStarted& m);
    void OnGameEnded(Game_GameEnded& m);
};

}  // namespace heft
