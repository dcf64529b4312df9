#pragma once
// The weapon pop-up: pauses the game and offers the slots of the current scenario (coins,
// free, video). The scenario index is stored and moves on by one per level in which the
// pop-up opened; once every scenario was used, a random one other than the first is shown.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"
#include "game/combat/WeaponSystem_PopUp_Scenario_Price.h"

namespace heft {

class GameObject;
class RvVideo;
class WeaponSystem_PopUp_Scenario;
class WeaponSystem_PopUp_WeaponUI;
class WeaponSystem_Weapon;
struct Game_GameEnded;

class WeaponSystem_PopUp_View final : public Behaviour {
public:
    static void Reflect(TypeBuilder<WeaponSystem_PopUp_View>& t);
    static SessionStatic<Ref<WeaponSystem_PopUp_View>> instance;

    static constexpr int CoinPrice = 100;  // charged; the shown number is the remote price

    std::vector<WeaponSystem_PopUp_Scenario*> Scenarios;
    std::vector<Ref<WeaponSystem_PopUp_WeaponUI>> PopUpViews;
    Ref<GameObject> SkipButton;
    Ref<RvVideo> rvVideo;
    Ref<GameObject> ViewObject;
    Delegate<void(WeaponSystem_Weapon*)> OnSelectedWeapon;
    Action OnSkip;

    int ScenarioIndex() const;
    void SetScenarioIndex(int value);

    void Initialize(Delegate<void(WeaponSystem_Weapon*)> onSelectedWeapon, Action onSkip);
    const WeaponSystem_PopUp_Scenario* GetScenario() const;
    void OnBuyWithCoin(const WeaponSystem_PopUp_Scenario_Price& price);
    void OnBuyWithFree(const WeaponSystem_PopUp_Scenario_Price& price);
    void OnBuyWithRv(const WeaponSystem_PopUp_Scenario_Price& price);
    void SelectWeapon(const WeaponSystem_PopUp_Scenario_Price& price);
    void OnDoneAd();
    void OnSkippedAd() {}
    void OnSkipButtonPressed();
    void Close();

    void Awake() override;
    void OnDestroy() override;

private:
    void OnGameEnded(Game_GameEnded& m);
    WeaponSystem_PopUp_Scenario_Price selectedScenario;
    bool canIncreaseScenarioIndex = true;
    bool opened = false;
};

}  // namespace heft
