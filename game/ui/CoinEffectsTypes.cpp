/*
 * Adds the coin effect classes to the given registry, each under its own class name.
 */
#include "game/ui/CoinEffectsTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/ui/CoinAnimationProfile.h"
#include "game/ui/CoinPop.h"
#include "game/ui/CoinProfileHolder.h"
#include "game/ui/CoinUIAnimation.h"
#include "game/ui/PlusPrefab.h"
#include "game/ui/PlusSystem.h"

namespace heft {

// A new coin effect class needs its header above and an entry here, with the name typed out by
// hand.
void RegisterCoinEffectsTypes(TypeRegistry& r) {
    r.Add<CoinAnimationProfile>("CoinAnimationProfile");
    r.Add<CoinProfileHolder>("CoinProfileHolder");
    r.Add<CoinPop>("CoinPop");
    r.Add<PlusPrefab>("PlusPrefab");
    r.Add<PlusSystem>("PlusSystem");
    r.Add<CoinUIAnimation>("CoinUIAnimation");
}

}  // namespace heft
