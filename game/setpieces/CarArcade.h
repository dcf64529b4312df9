#pragma once
// The arcade car: a thin player climbs in, and the car drives a designer-animated route.
// The route clip moves a route object and its look-ahead copy; the car body is glued to
// the road under them. The drive ends at the clip's end less RouteEndMargin, or when the
// ride's timer runs out, whichever comes first.
#include "engine/core/Ref.h"
#include "game/core/CallbackList.h"
#include "game/setpieces/ArcadeCarDrive.h"

namespace heft {

template <class T>
class TypeBuilder;
class Collider;
class GameObject;
class Player;
class Transform;

class CarArcade final : public ArcadeCarDrive {
public:
    static void Reflect(TypeBuilder<CarArcade>& t);

    static constexpr float MaxBoardingSize = 0.1f;
    static constexpr float RouteEndMargin = 0.6f;  // clip seconds left out at the end
    static constexpr const char* CarUtility = "PlayerUtility_ArcadePath_Car";

    Ref<Transform> midEnterPos;
    Ref<Transform> playerPos;
    Ref<Transform> midExitPos;
    Ref<Transform> exit;
    Ref<Transform> characterParent;
    Ref<Transform> characterHolder;
    float minX = -1.0f;
    float maxX = 1.0f;
    float speed = 1.0f;
    Ref<GameObject> ghostAnimatorObj;

    CallbackList<> OnPathEnd;

    void TriggerRelay(Collider* other);
    void PlayerEnterCar(Player* player);
    void StartPath();
    void PathEnd();

    bool activated() const { return activated_; }
    bool boarded() const { return boarded_; }
    float distance() const { return distance_; }
    // The clip time at which the drive ends by itself.
    float RouteEnd() const;

    void Awake() override;
    void Update() override;

private:
    bool activated_ = false;
    bool boarded_ = false;
    float distance_ = 0.0f;
};

}  // namespace heft
