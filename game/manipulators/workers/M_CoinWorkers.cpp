/*
 * Spawns coin pluses, each worth 1, at the target's world position. One worker spawns its whole
 * count at Play; the other arms a mark at Play and checks it on every tick.
 */
#include "game/manipulators/workers/M_CoinWorkers.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/ui/PlusSystem.h"

namespace heft {

void M_CoinCreatePlus::Reflect(TypeBuilder<M_CoinCreatePlus>& t) {
    t.Base<M_TransformBase>().Field("NumberOfCoins", &M_CoinCreatePlus::NumberOfCoins);
}

void M_CoinCreatePlus::Play() {
    const Transform* t = transformToManipulate();
    if (!t) return Fail("Play", "no transform to manipulate");
    // A count of 3 makes three separate pluses at the same point; zero or a negative count makes
    // none.
    for (int i = 0; i < NumberOfCoins; ++i) PlusSystem::CreateAPlusWorld(t->position(), 1, ResourceType::Coin);
}

void M_CoinCreatePlusOL::Reflect(TypeBuilder<M_CoinCreatePlusOL>& t) {
    t.Base<M_TransformBase>().Field("SpawnEvery", &M_CoinCreatePlusOL::SpawnEvery).Field("SpawnAtStart", &M_CoinCreatePlusOL::SpawnAtStart);
}

void M_CoinCreatePlusOL::Play() {
    if (SpawnAtStart) CreateCoin();
    // The first mark is set one spacing in, not at 0, and each Play sets it again.
    NextSpawn_.Arm(SpawnEvery);
}

void M_CoinCreatePlusOL::DoUpdate() {
    // The mark must be exceeded, not just met: with a spacing of 0.25, a tick at exactly 0.25
    // spawns nothing and the next one does. A spacing of 0 never moves the mark, so each tick past
    // 0 spawns a coin.
    if (NextSpawn_.Pass(GetRLifeTime(), SpawnEvery, false)) CreateCoin();
}

void M_CoinCreatePlusOL::CreateCoin() {
    // The position is looked up per coin, so coins trail a moving target.
    const Transform* t = transformToManipulate();
    if (!t) return Fail("DoUpdate", "no transform to manipulate");
    PlusSystem::CreateAPlusWorld(t->position(), 1, ResourceType::Coin);
}

}  // namespace heft
