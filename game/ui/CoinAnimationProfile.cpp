/*
 * Exposes the shower's coin count and delay to reflection, so both can be set as data.
 */
#include "game/ui/CoinAnimationProfile.h"

#include "engine/reflect/TypeBuilder.h"

namespace heft {

void CoinAnimationProfile::Reflect(TypeBuilder<CoinAnimationProfile>& t) {
    t.Base<Asset>().Field("CoinCount", &CoinAnimationProfile::CoinCount).Field("Delay", &CoinAnimationProfile::Delay);
}

}  // namespace heft
