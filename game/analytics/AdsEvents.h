#pragma once
// Watched ads as design events, with running counts of interstitials and rewarded videos.
#include "engine/core/Behaviour.h"
#include "engine/core/SessionState.h"

namespace heft {

struct Ads_WatchedAd;
struct Ads_InterstitialNotReady;

class AdsEvents final : public Behaviour {
public:
    static SessionStatic<bool> initialized;

    void Awake() override;

private:
    void OnBusStarted();
    void OnWatched(Ads_WatchedAd& m);
    void OnNotReady(Ads_InterstitialNotReady& m);
};

}  // namespace heft
