#pragma once
// Walks the pet over the navigation mesh after the player's follow point, at a speed
// that follows the body size (blend of Min, Mid and Max), and tells the animator how far
// it moved each frame.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace heft {

template <class T>
class TypeBuilder;
class NavMeshAgent;
class PetSystem_Pet;

class PetSystem_Pet_Movement final : public Behaviour {
public:
    static void Reflect(TypeBuilder<PetSystem_Pet_Movement>& t);

    // Distance per frame times this is the animator's "Speed".
    static constexpr float AnimationScale = 100.0f;

    Ref<PetSystem_Pet> pet;
    Ref<NavMeshAgent> agent;
    float MinSpeed = 3.0f;
    float MidSpeed = 5.0f;
    float MaxSpeed = 7.0f;

    void OnSliderChanged(float t);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Vector3 prevPos_;
    bool subscribed_ = false;
};

}  // namespace heft
