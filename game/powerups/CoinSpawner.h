#pragma once
// A level-building tool that lays coins out on a helix: each coin at the radius point of a
// turning axis point that advances along world z. Run on the first frame with
// `CreateOnStart`, or from a level tool.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace heft {

template <class T>
class TypeBuilder;
class GameObject;
class Prefab;
class Transform;

class CoinSpawner final : public Behaviour {
public:
    static void Reflect(TypeBuilder<CoinSpawner>& t);

    bool CreateOnStart = true;
    Prefab* CoinPrefab = nullptr;
    Ref<Transform> MidPoint;
    Vector3 MidPointPosition{0, 1, 0};
    Ref<Transform> RadiusTransform;  // a child of MidPoint
    float RadiusMin = 1.0f;
    float RadiusMax = 1.5f;  // only an editor guide
    Color InnerRadiusColor{0, 1, 0, 1};
    Color OuterRadiusColor{1, 0, 0, 1};
    float ZIncrease = 1.0f;
    int MinCount = 5;
    int MaxCount = 10;
    float Angle = 30.0f;  // degrees per coin
    bool RandomizeAngle = false;
    float MinAngle = 20.0f;
    float MaxAngle = 40.0f;

    // Lays out one helix; returns the "Coins" object holding it (null without the parts).
    GameObject* Create();
    // Puts the axis and radius points back at rest.
    void Restore();

    void Start() override;
};

}  // namespace heft
