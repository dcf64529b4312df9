/*
 * Draws the coin amount on the first request and gives the same one afterwards.
 */
#include "game/economy/RandomCoinReward.h"

#include "engine/math/Random.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

void RandomCoinReward::Reflect(TypeBuilder<RandomCoinReward>& t) {
    t.Base<CoinReward>().Field("MinAmount", &RandomCoinReward::MinAmount).Field("MaxAmount", &RandomCoinReward::MaxAmount);
}

int RandomCoinReward::GetAmount() {
    // -1 marks an amount not drawn yet, so the range has to stay above it.
    if (amount == -1) amount = Random::Range(MinAmount, MaxAmount);
    return amount;
}

}  // namespace heft
