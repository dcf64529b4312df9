/*
 * Launches pluses that carry a currency value to its counter, reusing pooled copies where it can.
 * A request sets up the currency's prefab, container and destination in shared statics, converts a
 * world point to screen pixels if needed, takes a plus from the pool or builds one, and sends it
 * off. The value is added when the plus arrives, or at once if the set-up or the plus fails.
 * Finished pluses come back through ReturnToPool.
 */
#include "game/ui/PlusSystem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/data/Instantiate.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/ResourceManager.h"
#include "game/economy/ResourceManager_Coin.h"
#include "game/ui/PlusPrefab.h"

namespace heft {

SessionStatic<Ref<PlusSystem>> PlusSystem::instance;
// These three describe the currency set up last and are overwritten by each SetUpResource that
// finds its resource.
SessionStatic<Ref<GameObject>> PlusSystem::plusPrefab_;
SessionStatic<Ref<RectTransform>> PlusSystem::plusContainer_;
SessionStatic<Ref<RectTransform>> PlusSystem::plusDestination_;

void PlusSystem::Reflect(TypeBuilder<PlusSystem>& t) {
    t.Base<Behaviour>().Field("prefilled", &PlusSystem::prefilled).Method("DelayedRemove", &PlusSystem::DelayedRemove);
}

void PlusSystem::Awake() {
    instance = this;
    // Coins launch their pluses through this function pointer; OnDestroy clears it again so it is
    // not left set without a system.
    ResourceManager_Coin::launchPlus = &PlusSystem::LaunchFromCoin;
}

void PlusSystem::Start() {
    pool.clear();
    pool.reserve(std::max<size_t>(64, static_cast<size_t>(std::max(0, prefilled))));  // a big shower in flight without growing mid-game
    Prefill();
}

// Copies the coin plus `prefilled` times into the pool at load, so the pluses of play reuse
// them instead of being built while the player runs. Without coin set-up there is nothing to copy; the
// first plus then says what is missing.
void PlusSystem::Prefill() {
    ResourceManager* manager = ResourceManager::instance.Get();
    Resource* r = manager ? manager->dictionary.Find(ResourceType::Coin) : nullptr;
    GameObject* prefab = r ? r->Prefab.Get() : nullptr;
    RectTransform* container = r ? r->Container.Get() : nullptr;
    // The template is checked once here, so no copies are made from a prefab that lacks the
    // component.
    if (!prefab || !container || !prefab->GetComponent<PlusPrefab>()) return;
    // They wait outside the UI, under an inactive holder, so no layout pass walks them; the
    // first use moves each into the container, where a plus made then would have gone.
    GameObject* holder = GameObject::Create("PlusPool");
    // Switched off before the copies are made under it, so they are not active in the hierarchy
    // even for a moment.
    holder->SetActive(false);
    holder_ = holder;
    // Every plus may be in the container at once (a big shower).
    container->ReserveChildren(static_cast<size_t>(container->childCount() + std::max(0, prefilled)));
    // A negative prefilled counts as 0 and makes no copies. A failed copy ends the filling early
    // and keeps the pluses already pooled.
    while (pool.size() < static_cast<size_t>(std::max(0, prefilled))) {
        GameObject* copy = Instantiate(prefab, container->position(), Quaternion::identity(), holder->transform());
        if (!copy) return;
        copy->SetActive(false);  // woken when first used, as a plus made then would be
        PlusPrefab* plus = copy->GetComponent<PlusPrefab>();
        if (!plus) return;
        pool.push_back(plus);
    }
}

void PlusSystem::OnDestroy() {
    // Awake of a newer system replaces the instance, so an older one destroyed afterwards must
    // leave the newer one's registration alone.
    if (instance.Get() != this) return;
    instance = nullptr;
    ResourceManager_Coin::launchPlus = nullptr;
}

// Splits a total into {value per plus, number of pluses}, aiming for more pluses than value in
// each. Totals below 50 fly as single units: 49 gives {1, 49}. Zero or less gives a count of 0, so
// the spray loops launch nothing.
std::pair<int, int> PlusSystem::GetValueCount(int total) {
    if (total <= 0) return {1, 0};
    if (total < 50) return {1, total};
    // Widened so that rounding the largest int up to even cannot overflow.
    long long t = total;
    if (t % 2 == 1) ++t;
    // Starts at the rounded-up root of half the total and walks down to a divisor. For 100, the
    // root of 50 rounds up to 8; 8, 7 and 6 do not divide 100, 5 does, giving 20 pluses of 5. An
    // odd 51 becomes 52 and gives 13 pluses of 4. As t is even, the walk stops at 2 at the latest.
    long long v = static_cast<long long>(std::ceil(std::sqrt(static_cast<double>(t / 2))));
    while (v > 1 && t % v != 0) --v;
    if (v < 1) v = 1;
    const long long count = (t + v - 1) / v;
    return {static_cast<int>(v), static_cast<int>(count)};
}

bool PlusSystem::SetUpResource(ResourceType type) {
    ResourceManager* manager = ResourceManager::instance.Get();
    if (!manager) {
        Debug::LogError(std::string("PlusSystem: no ResourceManager to set up ") + ResourceTypeName(type));
        return false;
    }
    Resource* r = manager->GetType(type);
    if (!r) return false;  // logged by the manager
    // Stored before the check below, so after a false return the statics may hold an incomplete
    // set; callers that get false pay directly instead of launching.
    plusPrefab_ = r->Prefab;
    plusContainer_ = r->Container;
    plusDestination_ = r->Destination;
    // Names just the first gap, in the order prefab, container, destination.
    const char* missing = !plusPrefab_ ? "Prefab" : !plusContainer_ ? "Container" : !plusDestination_ ? "Destination" : nullptr;
    if (missing) {
        Debug::LogError(std::string("PlusSystem: resource '") + r->Name + "' (" + ResourceTypeName(type) + ") has no " +
                        missing + "; its pluses are paid at once");
        return false;
    }
    return true;
}

void PlusSystem::PayAtOnce(int value, ResourceType type) { ResourceManager::Add(type, value); }

// Relies on the statics being set for this currency. Each call either sends a plus that pays on
// arrival or pays here, so a plus that cannot be made does not lose the value.
void PlusSystem::Launch(Vector3 screenPosition, int value, ResourceType type) {
    PlusPrefab* plus = CreatePlus(plusPrefab_.Get(), plusContainer_.Get());
    if (!plus) {
        PayAtOnce(value, type);
        return;
    }
    plus->GoToward(screenPosition, plusDestination_.Get(), value, type);
}

void PlusSystem::LaunchFromCoin(Vector3 worldPosition, int value, ResourceType type) {
    CreateAPlusWorld(worldPosition, value, type);
}

void PlusSystem::CreateAPlusWorld(Vector3 worldPosition, int value, ResourceType type) {
    PlusSystem* self = instance.Get();
    if (!self) {
        Debug::LogError("PlusSystem: no plus system in the scene; paid at once");
        PayAtOnce(value, type);
        return;
    }
    if (!SetUpResource(type)) {
        PayAtOnce(value, type);
        return;
    }
    Camera* cam = self->MainCamera();
    if (!cam) {
        Debug::LogError("PlusSystem: no main camera to place a plus; paid at once");
        PayAtOnce(value, type);
        return;
    }
    Launch(cam->WorldToScreenPoint(worldPosition), value, type);
}

// Does no set-up of its own: it flies with the prefab, container and destination left by the last
// SetUpResource, while type decides which currency is paid on arrival.
void PlusSystem::CreateAPlusWorld(Vector3 worldPosition, Camera* camera, int value, ResourceType type) {
    if (!instance || !plusPrefab_ || !plusContainer_ || !plusDestination_) {
        Debug::LogWarning("PlusSystem: CreateAPlusWorld with a camera before any currency was set up");
        return;
    }
    if (!camera) {
        Debug::LogWarning("PlusSystem: CreateAPlusWorld without a camera");
        return;
    }
    Launch(camera->WorldToScreenPoint(worldPosition), value, type);
}

void PlusSystem::CreateAPlusUI(Vector3 screenPosition, int value, ResourceType type) {
    if (!instance) {
        Debug::LogError("PlusSystem: no plus system in the scene; paid at once");
        PayAtOnce(value, type);
        return;
    }
    if (!SetUpResource(type)) {
        PayAtOnce(value, type);
        return;
    }
    Launch(screenPosition, value, type);
}

void PlusSystem::SprayPlusWorld(Vector3 worldPosition, int total, ResourceType type) {
    const auto [value, count] = GetValueCount(total);
    // Each plus goes through the full launch path, so if launching fails, every share is still
    // paid at once.
    for (int i = 0; i < count; ++i) CreateAPlusWorld(worldPosition, value, type);
}

void PlusSystem::SprayPlusUI(Vector3 screenPosition, int total, ResourceType type) {
    const auto [value, count] = GetValueCount(total);
    for (int i = 0; i < count; ++i) CreateAPlusUI(screenPosition, value, type);
}

// Takes the longest-waiting live plus from the pool and builds a new one only when none is left. A
// null result tells Launch to pay at once.
PlusPrefab* PlusSystem::CreatePlus(GameObject* prefab, RectTransform* container) {
    if (PlusSystem* self = instance.Get()) {
        while (!self->pool.empty()) {
            // Copied, not referenced, because the erase on the next line removes the element.
            const Ref<PlusPrefab> first = self->pool.front();
            self->pool.erase(self->pool.begin());
            if (PlusPrefab* plus = first.Get()) {
                // Only a prefilled plus on its first use is still under the holder; one that has
                // flown already stays in the container and needs no move.
                if (GameObject* holder = self->holder_.Get(); holder && container &&
                                                              plus->transform()->parent() == holder->transform())
                    plus->transform()->SetParent(container, false);
                plus->gameObject()->SetActive(true);
                return plus;
            }
        }
    }
    if (!prefab || !container) return nullptr;
    // Checked before copying, so a template without the component leaves no stray object in the
    // container.
    if (!prefab->GetComponent<PlusPrefab>()) {
        Debug::LogError("PlusSystem: the plus template '" + prefab->name() + "' has no PlusPrefab; paid at once");
        return nullptr;
    }
    GameObject* copy = Instantiate(prefab, container->position(), Quaternion::identity(), container);
    if (!copy) return nullptr;
    copy->SetActive(true);  // templates usually wait inactive in the scene
    return copy->GetComponent<PlusPrefab>();
}

void PlusSystem::ReturnToPool(PlusPrefab* plus) {
    // Added at the back while CreatePlus takes from the front, so reuse rotates through the pool.
    // With no system present the plus is simply not pooled.
    if (PlusSystem* self = instance.Get(); self && plus) self->pool.push_back(plus);
}

void PlusSystem::DelayedRemove() {
    if (ResourceManager* m = ResourceManager::instance.Get()) m->RemoveResource(ResourceType::Coin, 1);
}

Camera* PlusSystem::MainCamera() {
    // Keeps the camera found first and looks again while the handle is empty, so a camera that
    // appears later is still picked up.
    if (!mainCam_) mainCam_ = Camera::main();
    return mainCam_.Get();
}

}  // namespace heft
