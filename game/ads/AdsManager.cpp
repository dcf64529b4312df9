#include "game/ads/AdsManager.h"

#include "engine/core/GameObject.h"
#include "game/analytics/PavoRemoteValues.h"

namespace heft {

Ref<AdsManager> AdsManager::instance;

bool AdsManager::RewardedAdAvailable() { return PavoRemoteValues::Get("RV_Enabled", true) && CanShowRewardedAd(); }

void AdsManager::Awake() {
    if (instance && instance.Get() != this) {
        Object::Destroy(gameObject());
        return;
    }
    instance = this;
    Object::DontDestroyOnLoad(gameObject());
    Initialize();
}

void AdsManager::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

}  // namespace heft
