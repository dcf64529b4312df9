/*
 * Exposes the amount as a field, which CoinReward's methods read through GetAmount.
 */
#include "game/economy/FixedCoinReward.h"

#include "engine/reflect/TypeBuilder.h"

namespace heft {

void FixedCoinReward::Reflect(TypeBuilder<FixedCoinReward>& t) {
    t.Base<CoinReward>().Field("amount", &FixedCoinReward::amount);
}

}  // namespace heft
