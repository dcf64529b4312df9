#pragma once
// Puts a coin shower profile on a scene object; without a profile the shower is empty.
#include "engine/core/Behaviour.h"
#include "engine/data/AssetRef.h"
#include "game/ui/CoinAnimationProfile.h"

namespace heft {

template <class T>
class TypeBuilder;

class CoinProfileHolder final : public Behaviour {
public:
    static void Reflect(TypeBuilder<CoinProfileHolder>& t);
    AssetRef<CoinAnimationProfile> profile;

    int CoinCount() const;
    float Delay() const;
};

}  // namespace heft
