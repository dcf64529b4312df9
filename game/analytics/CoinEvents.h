#pragma once
// Coins gathered in the level and ever, reported at the level's end.
#include "engine/core/Behaviour.h"
#include "engine/core/SessionState.h"

namespace heft {

struct Game_GameEnded;
struct Resource_ResourceAddedMsg;
struct Resource_ResourceUsedMsg;

class CoinEvents final : public Behaviour {
public:
    static SessionStatic<bool> isInitialized;
    int ResourceGatheredInLevel = 0;

    void Awake() override;

private:
    void OnBusStarted();
    void OnAdded(Resource_ResourceAddedMsg& m);
    void OnUsed(Resource_ResourceUsedMsg& m);
    void OnGameEnded(Game_GameEnded& m);
};

}  // namespace heft
