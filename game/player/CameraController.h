#pragma once
// On the scene camera: eases the camera to the player's follow point every frame, and
// freezes it where it is when the run ends.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace heft {

template <class T>
class TypeBuilder;
class Transform;
struct Game_GameEnded;

class CameraController final : public Behaviour {
public:
    static void Reflect(TypeBuilder<CameraController>& t);

    static SessionStatic<Ref<CameraController>> instance;

    Ref<Transform> FollowPoint;
    float smoothTime = 5.0f;   // smoothing time in fixed steps
    float QSmoothTime = 5.0f;

    bool activated() const { return activated_; }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void OnGameEnded(Game_GameEnded& message);

private:
    Vector3 velocity_;
    Quaternion Qvelocity_{0, 0, 0, 0};
    bool activated_ = true;
    bool listening_ = false;
};

}  // namespace heft
