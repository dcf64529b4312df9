#pragma once
// The vehicle of a spline route (the plane): a thin player who touches it is seated and
// carried along the route by a cursor that advances by itself; the holder follows the
// cursor smoothly, turns at most MaxTurnPerFrame degrees a frame, and reports the end.
// A car-type holder keeps to the road under it (a ray down sets its height).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/CallbackList.h"
#include "game/setpieces/PathType.h"

namespace heft {

template <class T>
class TypeBuilder;
class ArcadePath;
class Collider;
class Player;
class Transform;

class ArcadePlayerHolder final : public Behaviour {
public:
    static void Reflect(TypeBuilder<ArcadePlayerHolder>& t);

    static constexpr float MaxBoardingSize = 0.1f;     // only a thin player fits
    static constexpr float MaxTurnPerFrame = 120.0f;   // degrees
    static constexpr float FollowSmoothTime = 0.01f;   // seconds
    static constexpr float RayLength = 100.0f;
    static constexpr const char* PlaneUtility = "PlayerUtility_ArcadePath_Plane";

    PathType pathType = PathType::Car;
    Ref<Transform> forwardObj;
    Ref<Transform> normalObj;
    Ref<Transform> characterHolder;
    Ref<Transform> charcterParent;
    Ref<Transform> raycastOrigin;
    int roadlayer = 1;  // layer mask of the road surfaces
    Ref<Transform> playerPos;
    Ref<Transform> midEnterPos;
    Ref<Transform> midExitPos;
    Ref<Transform> exit;
    float minX = -1.0f;
    float maxX = 1.0f;
    Ref<ArcadePath> path;

    CallbackList<> OnPathEnd;

    void TriggerRelay(Collider* other);
    void PlayerEnterCart(Player* player);
    void StartPath();
    void PathEnd();

    float DistanceTravelled() const { return distanceTravelled_; }
    bool started() const { return started_; }
    bool trigger() const { return trigger_; }

    void Awake() override;
    void Update() override;

private:
    float distanceTravelled_ = 0.0f;
    bool started_ = false;
    bool trigger_ = false;
    Vector3 vel_;
};

}  // namespace heft
