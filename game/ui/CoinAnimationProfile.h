#pragma once
// How many coins a coin shower throws and how far apart, as a data asset.
#include "engine/data/Asset.h"

namespace heft {

template <class T>
class TypeBuilder;

class CoinAnimationProfile final : public Asset {
public:
    static void Reflect(TypeBuilder<CoinAnimationProfile>& t);
    int CoinCount = 10;
    float Delay = 0.05f;  // seconds of real time between coins
};

}  // namespace heft
