/*
 * Turns a player's death into a new run or a lost level. OnDeath stores the reason and schedules
 * Decide, which either ends the level through EndAsLost or freezes time and opens the menu; Revive
 * or Decline then answers. Three flags carry the state: pending_ drops further deaths while one is
 * handled, offerOpen_ lets a single answer through, and over_ stops later deaths from counting.
 * Both answers restore the time settings that Decide set to zero.
 */
#include "game/economy/ReviveManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/ads/AdsManager.h"
#include "game/ads/RvVideo.h"
#include "game/analytics/CheckPointManager.h"
#include "game/analytics/PavoRemoteValues.h"
#include "game/core/GameMessages.h"
#include "game/core/Msg.h"
#include "game/player/Player.h"
#include "game/player/PlayerMessages.h"

namespace heft {

SessionStatic<Ref<ReviveManager>> ReviveManager::instance;

void ReviveManager::Reflect(TypeBuilder<ReviveManager>& t) {
    t.Base<Behaviour>()
        .Field("RvMenu", &ReviveManager::RvMenu)
        .Field("rvVideo", &ReviveManager::rvVideo)
        .Field("PlayerPrefab", &ReviveManager::PlayerPrefab)
        .Method("Revive", &ReviveManager::Revive)
        .Method("Decline", &ReviveManager::Decline);
}

bool ReviveManager::Enabled() { return PavoRemoteValues::Get("Revive_Enabled", true); }

void ReviveManager::Awake() { instance = this; }

void ReviveManager::OnDestroy() {
    // Clears the slot only if it still holds this object, so a manager that has since replaced it
    // stays registered.
    if (instance.Get() == this) instance = nullptr;
}

void ReviveManager::Start() {
    Msg::AddListener<Player_Msg_Death>(this, &ReviveManager::OnDeath);
    Msg::AddListener<Player_Msg_FinishLine>(this, &ReviveManager::OnFinish);
    Msg::AddListener<Game_GameEnded>(this, &ReviveManager::OnGameEnded);
    if (Enabled())
        if (RvVideo* v = rvVideo.Get()) {
            // The callbacks capture a Ref instead of this and look the manager up when they run,
            // skipping the call if it yields null.
            Ref<ReviveManager> self(this);
            v->Initialize([self] { if (ReviveManager* r = self.Get()) r->Revive(); },
                          [self] { if (ReviveManager* r = self.Get()) r->Decline(); });
        }
}

void ReviveManager::EnableUI(bool enabled) {
    if (GameObject* menu = RvMenu.Get()) menu->SetActive(enabled);
}

void ReviveManager::ResetTime() {
    Time::SetTimeScale(1.0f);
    // 0.02 gives 50 fixed steps per second of game time.
    Time::SetFixedDeltaTime(0.02f);
}

void ReviveManager::OnFinish(Player_Msg_FinishLine&) {
    // A finish reported while a death is pending is ignored, so a revived player who dies again
    // can still get an offer.
    if (!pending_) over_ = true;
}

void ReviveManager::OnGameEnded(Game_GameEnded&) { over_ = true; }

void ReviveManager::OnDeath(Player_Msg_Death& m) {
    // A body that keeps falling through bounds reports again: one offer per death.
    if (pending_ || over_) return;
    pending_ = true;
    deathReason_ = m.deathReason;
    Invoke(&ReviveManager::Decide, DecideDelay);
}

void ReviveManager::Decide() {
    AdsManager* ads = AdsManager::instance.Get();
    if (!Enabled() || !ads || !ads->RewardedAdAvailable()) {
        EndAsLost();
        return;
    }
    Time::SetTimeScale(0.0f);
    Time::SetFixedDeltaTime(0.0f);
    EnableUI(true);
    offerOpen_ = true;
    CheckPointManager::SendCheckpoint("Revive_Open");
}

void ReviveManager::Revive() {
    if (!offerOpen_) return;  // a stray press of a hidden button
    // Cleared before anything else, so a second answer to the same offer returns at the check
    // above.
    offerOpen_ = false;
    CheckPointManager::SendCheckpoint("Revive_Watched");
    // Read before Instantiate below, while the slot can still refer to the player who died.
    if (Player* dead = Player::instance.Get()) dead->DestroyObj();
    ResetTime();
    EnableUI(false);
    // Without this, OnDeath would drop the new player's next death.
    pending_ = false;
    if (!PlayerPrefab) {
        Debug::LogError("ReviveManager on '" + gameObject()->name() + "': no PlayerPrefab; the level ends as lost");
        // With no player to put back, the flags shut out further deaths and the level ends with
        // the stored reason.
        pending_ = true;
        over_ = true;
        Msg::Queue<Game_EndGame>(false, deathReason_);
        return;
    }
    GameObject* fresh = Instantiate(PlayerPrefab, RevivePosition(), Quaternion::identity());
    if (Player* p = fresh ? fresh->GetComponent<Player>() : nullptr) p->Revive();
}

// Reached from the video's callback and, when there is no video, from ReviveCountdown. The
// offerOpen_ check means one offer queues the end of the level at most once. pending_ stays set,
// as the level is over.
void ReviveManager::Decline() {
    if (!offerOpen_) return;
    offerOpen_ = false;
    over_ = true;
    ResetTime();
    Msg::Queue<Game_EndGame>(false, deathReason_);
    EnableUI(false);
}

void ReviveManager::EndAsLost() {
    over_ = true;
    CheckPointManager::SendCheckpoint("Revive_Restart");
    ResetTime();
    Msg::Queue<Game_EndGame>(false, deathReason_);
}

}  // namespace heft
