/*
 * Awards one unit when the player touches the coin or Collect is called, then animates the coin's
 * scale and switches it off. activated_ is true for the length of that ending: it blocks a second
 * award and lets Update apply the scale.
 */
#include "game/economy/ResourceManager_Coin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "game/economy/ResourceManager.h"
#include "game/utility/Vibrator.h"

namespace heft {

SessionStatic<ResourceManager_Coin::PlusLauncher> ResourceManager_Coin::launchPlus;

void ResourceManager_Coin::Reflect(TypeBuilder<ResourceManager_Coin>& t) {
    t.Base<Behaviour>()
        .Field("endingScaleLerp", &ResourceManager_Coin::endingScaleLerp)
        .Field("type", &ResourceManager_Coin::type)
        .Field("effect", &ResourceManager_Coin::effect)
        .Method("Collect", &ResourceManager_Coin::Collect);
}

void ResourceManager_Coin::OnTriggerEnter(Collider& other) {
    if (activated_ || !other.gameObject()->CompareTag("Player")) return;
    Collect();
}

void ResourceManager_Coin::Collect() {
    if (activated_) return;
    // An installed launcher takes the place of the direct credit, so the manager is not called
    // here as well.
    if (launchPlus) launchPlus(transform()->position(), 1, type);
    else ResourceManager::Add(type, 1);
    Vibrator::Vibrate(60);
    endingScaleLerp.Start([this] { OnScaleFinished(); });
    if (ParticleSystem* fx = effect.Get()) {
        // Detached so the burst outlives the coin.
        fx->transform()->SetParent(nullptr, true);
        fx->Play();
    }
    activated_ = true;
}

void ResourceManager_Coin::Update() {
    if (!activated_) return;
    transform()->SetLocalScale(endingScaleLerp.GetValue());
}

void ResourceManager_Coin::OnScaleFinished() {
    if (!activated_) return;
    // Cleared so that a coin switched on again can be collected once more.
    activated_ = false;
    gameObject()->SetActive(false);
}

}  // namespace heft
