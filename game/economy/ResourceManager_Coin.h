#pragma once
// A collectible coin in the level. Touched by the player it launches one plus of value
// 1 that pays the balance when it reaches the counter, pops and shrinks, and hides.
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"
#include "engine/math/Vector3.h"
#include "game/economy/ResourceType.h"
#include "game/utility/Vector3Lerp.h"

namespace heft {

class ParticleSystem;

class ResourceManager_Coin final : public Behaviour {
public:
    static void Reflect(TypeBuilder<ResourceManager_Coin>& t);

    // The plus system's world-space launch (position, value, currency); it adds the value
    // through ResourceManager on arrival. Without one the value is added at once.
    using PlusLauncher = Delegate<void(Vector3, int, ResourceType)>;
    static SessionStatic<PlusLauncher> launchPlus;

    ThreeVector3Lerp endingScaleLerp;
    ResourceType type = ResourceType::Coin;
    Ref<ParticleSystem> effect;

    bool activated() const { return activated_; }

    void OnTriggerEnter(Collider& other) override;
    void Update() override;
    void Collect();

private:
    void OnScaleFinished();
    bool activated_ = false;
};

}  // namespace heft
