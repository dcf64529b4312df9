#pragma once
// One rewarded-video offer: the video button and the decline button, the no-internet and
// not-ready cases, the checkpoints around the video and the messages analytics counts.
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/data/Event.h"
#include "game/ads/GameAdType.h"

namespace heft {

class Button;
template <class T>
class TypeBuilder;

class RvVideo final : public Behaviour {
public:
    using Callback = Delegate<void()>;
    static void Reflect(TypeBuilder<RvVideo>& t);

    bool InitializeOnStart = false;
    Ref<Button> RvButton;
    Ref<Button> LoseItButton;
    Event<> OnAdWatchedEvent;
    GameAdType RvAdType = GameAdType::SkipLevelRV;
    bool WatchInterstitialOnLoseIt = false;
    GameAdType InterAdType = GameAdType::GameEndedInter;

    void Initialize(Callback onAdWatched = {}, Callback onNoThanks = {}, Callback onPlayerSelected = {});
    // Adds the press handlers of both buttons unless it already has; an offer that shows
    // mid-level calls this at load, so showing it makes no listener.
    void ListenToButtons();
    void OnRVButtonClicked();
    void OnLoseItButtonClicked();
    void ShowInterstitial();
    static bool HasInternet();

    bool clickedForTests() const { return clicked; }
    bool VideoShowing() const { return clicked; }

    void Start() override;
    void OnDisable() override;

private:
    void RefreshButton();
    void OnDoneRewardedAd(bool didWatch);

    Callback onPlayerSelected;
    Callback onAdWatched;
    Callback onNoThanks;
    Delegate<void(int)> onMultiplier;
    bool clicked = false;
    int rvListener_ = 0, loseItListener_ = 0;
    Ref<Button> rvListenedTo_, loseItListenedTo_;
};

}  // namespace heft
