/*
 * Passes each loader's own unit id to its network load call.
 */
#include "game/ads/MediationLoader.h"

#include "sdk/ads/AdNetwork.h"

namespace heft {

void MediationLoader_Inter::Load() { network_->LoadInterstitial(id); }
void MediationLoader_Rewarded::Load() { network_->LoadRewarded(id); }

}  // namespace heft
