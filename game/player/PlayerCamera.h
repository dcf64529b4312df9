#pragma once
// The camera host of the player: runs one camera state at a time (normal, two close-ups,
// fixed point, car), each of which moves CameraFollowPoint; the scene camera's
// CameraController eases after that point.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/player/PlayerCamera_CarCam.h"
#include "game/player/PlayerCamera_FixedPoint.h"
#include "game/player/PlayerCamera_Normal.h"

namespace heft {

template <class T>
class TypeBuilder;
class Transform;
class Player;

class PlayerCamera final : public Behaviour {
public:
    static void Reflect(TypeBuilder<PlayerCamera>& t);

    Ref<Player> player;
    Ref<Transform> CameraFollowPoint;
    Ref<Transform> CameraFollowPointParent;
    PlayerCamera_Normal normalState;
    PlayerCamera_Normal minCloseUp;
    PlayerCamera_Normal topCloseUp;
    PlayerCamera_FixedPoint fixedState;
    PlayerCamera_CarCam carCam;

    // Ends the running state and starts s.
    void SetState(PlayerCamera_Base* s);
    void ResetToNormal();
    void GoThirdPerson();
    void TransitionToFixedPoint(Transform* point);
    PlayerCamera_Base* currentState() const { return currentState_; }

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    PlayerCamera_Base* currentState_ = nullptr;
};

}  // namespace heft
