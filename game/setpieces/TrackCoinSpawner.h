#pragma once
// Authoring tool for the coins along the arcade car's route. Recording (space key, or
// StartRecording, unless spawnMode): the car drives the route like the arcade car, and
// after the first RecordAfter clip seconds a CoinPoint is kept each time the car has
// moved more than PointSpacing from the last one. With spawnMode the recorded points are
// used: on its first frame a copy of coinPrefab is laid at each, under coinParent.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/AssetRef.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/setpieces/CoinPoint.h"
#include "game/utility/FloatLerp.h"

namespace heft {

template <class T>
class TypeBuilder;
class AnimationClip;
class GameObject;
class Transform;

class TrackCoinSpawner final : public Behaviour {
public:
    static void Reflect(TypeBuilder<TrackCoinSpawner>& t);

    static constexpr float RecordAfter = 0.5f;   // clip seconds
    static constexpr float PointSpacing = 2.0f;  // metres
    static constexpr float RouteEndMargin = 0.6f;

    Ref<Transform> raycastOrigin;
    Ref<Transform> ghostRaycastOrigin;
    Ref<Transform> car;
    Ref<Transform> cube;
    Ref<Transform> ghostCube;
    Ref<Transform> carForward;
    int roadLayer = 1;  // layer mask of the road surfaces
    AssetRef<AnimationClip> clip;
    AssetRef<AnimationClip> ghostClip;
    Ref<GameObject> animatorObj;
    Ref<GameObject> ghostAnimatorObj;
    FloatLerp lerp;
    float animtionTime = 10.0f;
    float smoothTimeCar = 0.05f;
    float smoothTimeCarQ = 0.1f;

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
    Vector3 vel_;
    Quaternion deriv_{0, 0, 0, 0};
};

}  // namespace heft
