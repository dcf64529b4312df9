/*
 * Passes on the profile's count and delay, giving 0 for both when no profile is set, so callers
 * need no check of their own.
 */
#include "game/ui/CoinProfileHolder.h"

#include "engine/reflect/TypeBuilder.h"

namespace heft {

void CoinProfileHolder::Reflect(TypeBuilder<CoinProfileHolder>& t) {
    t.Base<Behaviour>().Field("profile", &CoinProfileHolder::profile);
}

int CoinProfileHolder::CoinCount() const {
    const CoinAnimationProfile* p = profile.Get();
    return p ? p->CoinCount : 0;
}

float CoinProfileHolder::Delay() const {
    const CoinAnimationProfile* p = profile.Get();
    return p ? p->Delay : 0.0f;
}

}  // namespace heft
