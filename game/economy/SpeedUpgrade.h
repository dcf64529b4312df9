#pragma once
// The start screen's permanent running-speed upgrade: each one costs more coins than the
// last, a video may pay for it when coins are short, and the extra speed it grants is
// what the player's normal running adds to its walking speed (through ISpeedUpgrade).
// Its four values live in stored settings.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"
#include "engine/data/AssetRef.h"
#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"
#include "game/player/ISpeedUpgrade.h"

namespace heft {

template <class T>
class TypeBuilder;
class Button;
class GameObject;
class Image;
class RvVideo;
class Text;
class UIAnimation;
struct Message;

class SpeedUpgrade final : public Behaviour, public ISpeedUpgrade {
public:
    static void Reflect(TypeBuilder<SpeedUpgrade>& t);
    static SessionStatic<Ref<SpeedUpgrade>> instance;

    float speedLimit = 1.0f;
    Ref<RvVideo> rvVideo;
    Ref<Text> speedlevelText;
    Ref<Text> costText;
    Ref<Button> upgradeButton;
    Ref<GameObject> rv;
    Ref<UIAnimation> uIAnimation;
    Ref<Image> background;
    AssetRef<Sprite> NoCoinBackground;
    AssetRef<Sprite> NormalBackground;

    // Remote values with their local defaults.
    static float BaseSpeed();
    static float SpeedPerUpgrade();
    static int BaseUpgradePrice();
    static int PriceIncrease();
    static bool CanUseRv();

    // "Upgrade_Speed_BaseSpeed" + the extra speed granted so far.
    float CurrentExtraSpeed() const;
    float PlayerExtraSpeed() const override { return CurrentExtraSpeed(); }

    float NextSpeed() const { return speed; }
    int Cost() const { return cost; }
    int Lvl() const { return lvl; }
    bool GotPrice() const { return gotPrice; }

    void OnUpgradePressed();
    void RvUpgradeSpeed();
    void Refresh();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Load();
    void Save() const;
    void Upgrade();
    void OnCloseRequest(Message& m);

    float speed = 0.1f;
    float currentExtraSpeed = 0.0f;
    int cost = 20;
    int lvl = 1;
    bool gotPrice = false;
    Color costColour_{1, 1, 1, 1};
    bool costColourKept_ = false;
};

}  // namespace heft
