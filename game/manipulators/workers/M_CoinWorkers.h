#pragma once
// Coin workers: flying coin pluses from the target's position, one coin each.
#include "game/manipulators/M_TargetBases.h"
#include "game/manipulators/workers/M_EveryMark.h"

namespace heft {

class M_CoinCreatePlus final : public M_TransformBase {
public:
    static void Reflect(TypeBuilder<M_CoinCreatePlus>& t);
    int NumberOfCoins = 1;
    void Play() override;
};

// One coin each time the life time passes a multiple of SpawnEvery (at most one per
// tick), and one at Play with SpawnAtStart.
class M_CoinCreatePlusOL final : public M_TransformBase {
public:
    static void Reflect(TypeBuilder<M_CoinCreatePlusOL>& t);
    float SpawnEvery = 0.0f;
    bool SpawnAtStart = false;
    void Play() override;
    void DoUpdate() override;

private:
    void CreateCoin();
    M_EveryMark NextSpawn_;
};

}  // namespace heft
