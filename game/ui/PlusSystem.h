#pragma once
// Pays currency through flying pluses instead of adding it at once: each plus starts where
// the currency was earned, flies to the counter of its currency and adds its value there.
// Large totals are split into about sqrt(total) pluses of equal value. One per scene,
// reached through `instance`; while it exists, scene coins pay through it.
//
// A currency record without a template, container or destination is a configuration
// error: it is logged and the value is paid at once, so nothing earned is lost.
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"
#include "engine/math/Vector3.h"
#include "game/economy/ResourceType.h"

namespace heft {

template <class T>
class TypeBuilder;

class Camera;
class GameObject;
class PlusPrefab;
class RectTransform;

class PlusSystem final : public Behaviour {
public:
    static void Reflect(TypeBuilder<PlusSystem>& t);
    static SessionStatic<Ref<PlusSystem>> instance;

    // Inactive pluses ready for reuse, shared by every currency.
    std::vector<Ref<PlusPrefab>> pool;
    // Coin pluses made at load (the shipped layer sets it); 0 makes each on first need.
    int prefilled = 0;

    static void CreateAPlusWorld(Vector3 worldPosition, int value, ResourceType type);
    // Uses the currency set up last; before any set-up it does nothing.
    static void CreateAPlusWorld(Vector3 worldPosition, Camera* camera, int value, ResourceType type);
    static void CreateAPlusUI(Vector3 screenPosition, int value, ResourceType type);
    static void SprayPlusWorld(Vector3 worldPosition, int total, ResourceType type);
    static void SprayPlusUI(Vector3 screenPosition, int total, ResourceType type);
    // (value per plus, number of pluses). An odd total of 50 or more pays one unit more.
    static std::pair<int, int> GetValueCount(int total);
    // Copies the currency's template, container and destination; false when one is missing.
    static bool SetUpResource(ResourceType type);
    static PlusPrefab* CreatePlus(GameObject* prefab, RectTransform* container);
    static void ReturnToPool(PlusPrefab* plus);
    // For designer-wired events: takes one coin from the balance.
    void DelayedRemove();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Prefill();
    static void LaunchFromCoin(Vector3 worldPosition, int value, ResourceType type);
    static void Launch(Vector3 screenPosition, int value, ResourceType type);
    static void PayAtOnce(int value, ResourceType type);
    Camera* MainCamera();

    static SessionStatic<Ref<GameObject>> plusPrefab_;
    static SessionStatic<Ref<RectTransform>> plusContainer_;
    static SessionStatic<Ref<RectTransform>> plusDestination_;
    Ref<Camera> mainCam_;
    Ref<GameObject> holder_;  // where prefilled pluses wait until first used
};

}  // namespace heft
