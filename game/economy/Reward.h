#pragma once
// Something the player can be given (coins, for now), as a data asset designers wire to
// screens. `from` names the screen or feature making the offer.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/data/AssetRef.h"
#include "engine/math/Vector3.h"

namespace heft {

template <class T>
class TypeBuilder;
class GameObject;
class Sprite;

enum class RewardAnimation : int32_t { None = 0 };

class Reward : public Asset {
public:
    using OnDone = std::function<void(float)>;
    static void Reflect(TypeBuilder<Reward>& t);

    AssetRef<Sprite> icon;

    virtual GameObject* Give3DReward(Vector3 position, RewardAnimation effectType, const OnDone& onDone) = 0;
    virtual bool GiveReward(Vector3 position, bool doAnimation, const OnDone& onDone) = 0;
    virtual Sprite* GetIcon() { return icon.Get(); }
    virtual std::string GetValue() { return {}; }
    virtual std::string GetName() { return {}; }
    virtual std::string GetDisplayName() { return {}; }
    virtual void ResetReward() {}
    virtual bool StillAvailable() = 0;
    virtual void Displayed(const std::string& from) = 0;
    virtual void Rewarded(const std::string& from) = 0;
    virtual void Declined(const std::string& from) = 0;
};

}  // namespace heft
