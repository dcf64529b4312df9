/*
 * Sells running speed for coins or a watched video and keeps the panel in step with the balance.
 * Awake loads the stored values and publishes the object through two statics; Start hooks up the
 * close messages and draws the panel. Both ways of paying meet in Upgrade, which grants the speed
 * prepared earlier, prepares the next one, then redraws and saves. gotPrice links them: Refresh
 * sets it from the balance, and Upgrade takes coins only while it is true.
 */
#include "game/economy/SpeedUpgrade.h"

#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/RvVideo.h"
#include "game/analytics/PavoRemoteValues.h"
#include "game/combat/GameMode_KillAllEnemiesMessages.h"
#include "game/core/GameManager.h"
#include "game/core/GameMessages.h"
#include "game/core/GamePrefs.h"
#include "game/core/Msg.h"
#include "game/economy/ResourceManager.h"
#include "game/economy/Upgrades_Speed_Msg.h"
#include "game/ui/UIAnimation.h"

namespace heft {

SessionStatic<Ref<SpeedUpgrade>> SpeedUpgrade::instance;

namespace {
constexpr const char* kSpeedKey = "Player_ExtraSpeed";
constexpr const char* kPrevSpeedKey = "Player_PrevExtraSpeed";
constexpr const char* kCostKey = "SpeedCost";
constexpr const char* kLvlKey = "SpeedLvl";

// A stored speed that is not a number would carry into the player's walking speed.
float StoredSpeed(const char* key, float fallback) {
    const float v = PlayerPrefs::GetFloat(key, fallback);
    if (std::isfinite(v)) return v;
    Debug::LogError(std::string("SpeedUpgrade: stored setting '") + key + "' is not a finite number; using " +
                    std::to_string(fallback));
    return fallback;
}
}  // namespace

void SpeedUpgrade::Reflect(TypeBuilder<SpeedUpgrade>& t) {
    t.Base<Behaviour>()
        .Field("speedLimit", &SpeedUpgrade::speedLimit)
        .Field("rvVideo", &SpeedUpgrade::rvVideo)
        .Field("speedlevelText", &SpeedUpgrade::speedlevelText)
        .Field("costText", &SpeedUpgrade::costText)
        .Field("upgradeButton", &SpeedUpgrade::upgradeButton)
        .Field("rv", &SpeedUpgrade::rv)
        .Field("uIAnimation", &SpeedUpgrade::uIAnimation)
        .Field("background", &SpeedUpgrade::background)
        .Field("NoCoinBackground", &SpeedUpgrade::NoCoinBackground)
        .Field("NormalBackground", &SpeedUpgrade::NormalBackground)
        .Method("OnUpgradePressed", &SpeedUpgrade::OnUpgradePressed)
        .Method("RvUpgradeSpeed", &SpeedUpgrade::RvUpgradeSpeed);
}

float SpeedUpgrade::BaseSpeed() { return PavoRemoteValues::Get("Upgrade_Speed_BaseSpeed", 0.5f); }
float SpeedUpgrade::SpeedPerUpgrade() { return PavoRemoteValues::Get("Upgrade_Speed_SpeedPerUpgrade", 0.1f); }
int SpeedUpgrade::BaseUpgradePrice() { return PavoRemoteValues::Get("Upgrade_Speed_BaseUpgradePrice", 20); }
int SpeedUpgrade::PriceIncrease() { return PavoRemoteValues::Get("Upgrade_Speed_Increase", 20); }
bool SpeedUpgrade::CanUseRv() { return PavoRemoteValues::Get("Upgrade_Speed_CanUseRv", true); }

float SpeedUpgrade::CurrentExtraSpeed() const { return BaseSpeed() + currentExtraSpeed; }

void SpeedUpgrade::Awake() {
    instance = this;
    ISpeedUpgrade::current = this;
    Load();
}

void SpeedUpgrade::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
    if (ISpeedUpgrade::current == this) ISpeedUpgrade::current = nullptr;
}

// With nothing stored this gives extra speed 0, next speed 0.1, the base price and level 1. The
// base price is only a fallback for a missing cost, so changing it remotely does not move a cost
// already stored.
void SpeedUpgrade::Load() {
    speed = StoredSpeed(kSpeedKey, 0.1f);
    currentExtraSpeed = StoredSpeed(kPrevSpeedKey, 0.0f);
    cost = GamePrefs::GetInt(kCostKey, BaseUpgradePrice());
    lvl = GamePrefs::GetInt(kLvlKey, 1);
}

void SpeedUpgrade::Save() const {
    PlayerPrefs::SetFloat(kSpeedKey, speed);
    PlayerPrefs::SetFloat(kPrevSpeedKey, currentExtraSpeed);
    GamePrefs::SetInt(kCostKey, cost);
    GamePrefs::SetInt(kLvlKey, lvl);
}

void SpeedUpgrade::Start() {
    // The first two levels hide the panel; the listeners and the first Refresh below are still set
    // up.
    if (GameManager::CurrentLevel() <= 2) gameObject()->SetActive(false);
    Msg::AddListener<GameMode_KillAllEnemies_Msg_Activated>(this, &SpeedUpgrade::OnCloseRequest);
    Msg::AddListener<Game_GameStarted>(this, &SpeedUpgrade::OnCloseRequest);
    if (UIAnimation* a = uIAnimation.Get()) a->Open();
    Refresh();
}

void SpeedUpgrade::OnCloseRequest(Message&) {
    if (UIAnimation* a = uIAnimation.Get()) a->Close();
}

void SpeedUpgrade::Refresh() {
    // Single precision on purpose: 0.5 + 0.1 shows 6, as the panel always has.
    const float shown = std::ceil((BaseSpeed() + currentExtraSpeed) * 10.0f);
    if (Text* t = speedlevelText.Get()) t->SetText(std::to_string(static_cast<int>(shown)) + "MPH");
    ResourceManager* bank = ResourceManager::instance.Get();
    // An exact balance is enough: 20 coins buy at cost 20. Without a ResourceManager the price
    // counts as not met.
    gotPrice = bank && bank->GetResource(ResourceType::Coin) >= cost;
    if (Text* t = costText.Get()) {
        t->SetText(std::to_string(cost));
        // Red while short; the panel's own colour again once the coins are there.
        if (!costColourKept_) {
            // Taken once, before the first SetColor: a later reading could pick up the red set
            // below as the normal colour.
            costColour_ = t->color();
            costColourKept_ = true;
        }
        t->SetColor(gotPrice ? costColour_ : Color{1, 0, 0, 1});
    }
    // A shortage shows in one of two ways: the video badge when videos are allowed, otherwise the
    // background sprite. The branch not taken leaves its widget as it was.
    if (CanUseRv()) {
        if (GameObject* badge = rv.Get()) badge->SetActive(!gotPrice);
        if (!gotPrice)
            if (RvVideo* v = rvVideo.Get()) {
                // The callback may run after this panel is gone, so it holds a Ref and does
                // nothing when that no longer resolves.
                Ref<SpeedUpgrade> self(this);
                v->Initialize([self] {
                    if (SpeedUpgrade* s = self.Get()) s->RvUpgradeSpeed();
                });
            }
    } else if (Image* bg = background.Get()) {
        bg->SetSprite(gotPrice ? NormalBackground.Get() : NoCoinBackground.Get());
    }
}

void SpeedUpgrade::OnUpgradePressed() {
    // The balance may have changed since the panel was drawn: look again before charging.
    Refresh();
    if (!gotPrice) return;
    // Queued before Upgrade raises lvl, so the first purchase reports 1.
    Msg::Queue<Upgrades_Speed_Msg>(lvl, false);
    Upgrade();
}

void SpeedUpgrade::RvUpgradeSpeed() {
    Msg::Queue<Upgrades_Speed_Msg>(lvl, true);
    gotPrice = false;  // the video paid: no coins are taken
    Upgrade();
}

// With the default values, the first purchase turns extra speed 0, next speed 0.1, cost 20 and
// level 1 into 0.1, 0.2, 40 and 2.
void SpeedUpgrade::Upgrade() {
    // The prepared speed is granted before it is raised; the other order would hand out the next
    // step early.
    currentExtraSpeed = speed;
    if (gotPrice)
        if (ResourceManager* bank = ResourceManager::instance.Get()) bank->RemoveResource(ResourceType::Coin, cost);
    speed += SpeedPerUpgrade();
    cost += PriceIncrease();
    ++lvl;
    // The upper bound never drops below the lower one: a speedLimit of 0.05 gives a top of 0.1,
    // while 1.0 turns 1.1 back into 1.0.
    const float top = speedLimit > 0.1f ? speedLimit : 0.1f;
    speed = speed < 0.1f ? 0.1f : (speed > top ? top : speed);
    // Recomputes gotPrice against the raised cost, replacing the false left by RvUpgradeSpeed.
    Refresh();
    Save();
}

}  // namespace heft
