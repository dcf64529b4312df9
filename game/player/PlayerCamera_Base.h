#pragma once
// Base of the camera states: each moves the player's camera follow point, which the
// scene camera's CameraController chases. States are plain objects owned by PlayerCamera.
#include "engine/core/Ref.h"
#include "game/player/Player_State.h"

namespace heft {

class Transform;
class Camera;
class PlayerCamera;

class PlayerCamera_Base : public Player_State {
public:
    // The follow point, taken from the host on first use.
    Ref<Transform> CameraFollowPoint;
    Ref<PlayerCamera> cam;

    // Takes the host from the player when the host did not hand itself over.
    void OnInitialize(Player* owner) override;

protected:
    Transform* followPoint();
    // The camera that shows the scene (CameraController's, else the main camera).
    static Camera* SceneCamera();
};

}  // namespace heft
