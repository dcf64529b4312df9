#pragma once
// Makes walls between the camera and the player see-through: each frame a sphere swept
// from the camera toward the player collects the Hideables it passes that stand behind
// the player or at most half a unit ahead (along z, the track's forward axis); new ones
// are hidden, ones no longer in the way shown again. One per scene.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"
#include "engine/physics/RaycastHit.h"

namespace heft {

template <class T>
class TypeBuilder;
class Camera;
class Hideable;

class ObstacleHider final : public Behaviour {
public:
    static void Reflect(TypeBuilder<ObstacleHider>& t);
    static SessionStatic<Ref<ObstacleHider>> instance;

    static constexpr float Reach = 200.0f;
    static constexpr float AheadLimit = 0.5f;

    Ref<Camera> cam;
    float radius = 0.5f;
    Ref<Transform> player;
    int mask = ~0;
    std::vector<Ref<Hideable>> hideables;  // hidden now

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    static constexpr size_t kRoom = 64;
    std::vector<RaycastHit> hits_;       // this frame's cast
    std::vector<Ref<Hideable>> kept_;    // this frame's hideables
};

}  // namespace heft
