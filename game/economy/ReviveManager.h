#pragma once
// The revive offer: a second after the player's death, when a rewarded video can be shown,
// time stops and the offer opens. Watching it leaves the dead body behind and puts a new
// player at the level's start, already running; declining (or no video to offer) ends the
// level as lost with the reason of the death. Each death gets its own offer; falls reported
// again while one is pending, and deaths after the finish line, are not new deaths.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"
#include "engine/math/Vector3.h"

namespace heft {

template <class T>
class TypeBuilder;
class GameObject;
class Prefab;
class RvVideo;
struct Player_Msg_Death;
struct Player_Msg_FinishLine;
struct Game_GameEnded;

class ReviveManager final : public Behaviour {
public:
    static void Reflect(TypeBuilder<ReviveManager>& t);
    static SessionStatic<Ref<ReviveManager>> instance;

    static constexpr float DecideDelay = 1.0f;  // scaled seconds from the death to the offer
    static Vector3 RevivePosition() { return {0.0f, 0.0f, -5.0f}; }

    Ref<GameObject> RvMenu;
    Ref<RvVideo> rvVideo;
    Prefab* PlayerPrefab = nullptr;

    // Remote "Revive_Enabled".
    static bool Enabled();

    void EnableUI(bool enabled);
    void ResetTime();
    bool OfferOpen() const { return offerOpen_; }
    const std::string& DeathReason() const { return deathReason_; }

    void Revive();
    void Decline();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnDeath(Player_Msg_Death& m);
    void OnFinish(Player_Msg_FinishLine& m);
    void OnGameEnded(Game_GameEnded& m);
    void Decide();
    void EndAsLost();

    std::string deathReason_;
    bool pending_ = false;  // a death is being decided or offered
    bool offerOpen_ = false;
    bool over_ = false;     // finished or ended: deaths no longer count
};

}  // namespace heft
