#pragma once
// Authoring tool for the coins along the arcade car's route. Recording (space key, or
// StartRecording, unless spawnMode): the car drives the route like the arcade car, and
// after the first RecordAfter clip seconds a CoinPoint is kept each time the car has
// moved more than PointSpacing from the last one. With spawnMode the recorded points are
// used: on its first frame a copy of coinPrefab is laid at each, under coinParent.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/setpieces/ArcadeCarDrive.h"
#include "game/setpieces/CoinPoint.h"

namespace heft {

template <class T>
class TypeBuilder;
class GameObject;
class Transform;

class TrackCoinSpawner final : public ArcadeCarDrive {
public:
    static void Reflect(TypeBuilder<TrackCoinSpawner>& t);

    static constexpr float RecordAfter = 0.5f;   // clip seconds
    static constexpr float PointSpacing = 2.0f;  // metres
    static constexpr float RouteEndMargin = 0.6f;

    Ref<GameObject> ghostAnimatorObj;
    float smoothTimeCar = 0.05f;

    std::vector<CoinPoint> spawnPoints;
    bool spawnMode = false;
    Ref<Transform> coinParent;
    Ref<GameObject> coinPrefab;
    float speed = 1.0f;
    Vector3 prevPos;

    void StartRecording();
    void SpawnCoins();
    bool activated() const { return activated_; }
    float distance() const { return distance_; }

    void Start() override;
    void Update() override;

private:
    void Stop() { activated_ = false; }

    bool activated_ = false;
    float distance_ = 0.0f;
};

}  // namespace heft
