/*
 * Lays out a group of coins around a pivot by turning the pivot step by step and spawning each
 * coin at a marker's position. Create makes a parent object at the pivot, picks a random start
 * angle and turning sense, and runs the steps; Restore then puts pivot and marker back to their
 * set pose. The coins spread out only if the marker moves with the pivot, as a child of it does.
 */
#include "game/powerups/CoinSpawner.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

void CoinSpawner::Reflect(TypeBuilder<CoinSpawner>& t) {
    t.Base<Behaviour>()
        .Field("CreateOnStart", &CoinSpawner::CreateOnStart)
        .Field("CoinPrefab", &CoinSpawner::CoinPrefab)
        .Field("MidPoint", &CoinSpawner::MidPoint)
        .Field("MidPointPosition", &CoinSpawner::MidPointPosition)
        .Field("RadiusTransform", &CoinSpawner::RadiusTransform)
        .Field("RadiusMin", &CoinSpawner::RadiusMin)
        .Field("RadiusMax", &CoinSpawner::RadiusMax)
        .Field("InnerRadiusColor", &CoinSpawner::InnerRadiusColor)
        .Field("OuterRadiusColor", &CoinSpawner::OuterRadiusColor)
        .Field("ZIncrease", &CoinSpawner::ZIncrease)
        .Field("MinCount", &CoinSpawner::MinCount)
        .Field("MaxCount", &CoinSpawner::MaxCount)
        .Field("Angle", &CoinSpawner::Angle)
        .Field("RandomizeAngle", &CoinSpawner::RandomizeAngle)
        .Field("MinAngle", &CoinSpawner::MinAngle)
        .Field("MaxAngle", &CoinSpawner::MaxAngle)
        .Method("Create", &CoinSpawner::Create);
}

void CoinSpawner::Start() {
    if (CreateOnStart) Create();
}

GameObject* CoinSpawner::Create() {
    Transform* mid = MidPoint.Get();
    Transform* radius = RadiusTransform.Get();
    if (!mid || !radius || !CoinPrefab) {
        Debug::LogError("CoinSpawner on '" + gameObject()->name() + "': MidPoint, RadiusTransform and CoinPrefab are all needed");
        return nullptr;
    }
    // The drawn angle replaces the field's value, so Restore uses it as well.
    if (RandomizeAngle) Angle = Random::Range(MinAngle, MaxAngle);
    // The upper count is excluded; equal (or reversed) bounds give MinCount.
    int count = MaxCount > MinCount ? Random::Range(MinCount, MaxCount) : MinCount;
    // A negative MinCount gives an empty group: the parent is still made and returned.
    if (count < 0) count = 0;
    GameObject* coins = GameObject::Create("Coins");
    coins->transform()->SetPosition(mid->position());
    mid->SetLocalEulerAngles({0, 0, static_cast<float>(Random::Range(0, 360))});
    // The upper bound is excluded, so the draw is -1 or 0 and either turning sense is equally
    // likely.
    const float s = Random::Range(-1, 1) == -1 ? -1.0f : 1.0f;
    for (int i = 0; i < count; ++i) {
        // Spawning comes before the turn, so the first coin sits at the start angle. With Angle 30
        // and s at 1, the first three coins stand at 0, 30 and 60 degrees from it, shifted by 0, 1
        // and 2 times ZIncrease along world z.
        Instantiate(CoinPrefab, radius->position(), Quaternion::identity(), coins->transform());
        mid->Rotate(Vector3{0, 0, 1}, Angle * s, Space::Self);
        mid->SetPosition(mid->position() + Vector3{0, 0, ZIncrease});
    }
    // The loop leaves the pivot turned and count * ZIncrease away; without this the next Create
    // would begin where this one stopped.
    Restore();
    return coins;
}

void CoinSpawner::Restore() {
    if (Transform* mid = MidPoint.Get()) {
        mid->SetLocalPosition(MidPointPosition);
        mid->SetLocalEulerAngles({0, 0, Angle});
    }
    if (Transform* radius = RadiusTransform.Get()) radius->SetLocalPosition({RadiusMin, 0, 0});
}

}  // namespace heft
