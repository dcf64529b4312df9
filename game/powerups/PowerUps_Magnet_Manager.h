#pragma once
// The magnet power-up's rules, evaluated when asked, and its stored count of level ends
// left. A granted magnet lasts "PowerUps_Magnet_LevelsCount" level ends, won or lost, the
// end of the level it was taken in included.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"

namespace heft {

template <class T>
class TypeBuilder;
struct Game_GameEnded;

class PowerUps_Magnet_Manager final : public Behaviour {
public:
    static void Reflect(TypeBuilder<PowerUps_Magnet_Manager>& t);
    static SessionStatic<Ref<PowerUps_Magnet_Manager>> instance;

    static bool Enabled();
    static int StartLevel();
    static int LevelsCount();
    static int UserMagnetRemaining();
    static void SetUserMagnetRemaining(int value);
    static bool UserHasMagnet() { return UserMagnetRemaining() > 0; }
    static bool Activated();
    static bool ShouldDisable();
    static bool ShouldShowPrefab();
    static void Activate();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnGameEnded(Game_GameEnded& m);
};

}  // namespace heft
