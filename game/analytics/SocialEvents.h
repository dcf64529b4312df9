#pragma once
// The social-network SDK: initialised and the app activated at start; the game pauses
// while the SDK covers it. The level app events are prepared in OnBusStarted but not
// connected (nothing adds it to the bus start).
#include "engine/core/Behaviour.h"

namespace heft {

class SocialSdk;
struct Game_GameStarted;
struct Game_GameEnded;

class SocialEvents final : public Behaviour {
public:
    // The SDK used instead of the run's (tests); null: the run's.
    static void SetSdk(SocialSdk* sdk);

    void Awake() override;
    void OnBusStarted();

private:
    void OnGameStarted(Game_GameStarted& m);
    void OnGameEnded(Game_GameEnded& m);
};

}  // namespace heft
