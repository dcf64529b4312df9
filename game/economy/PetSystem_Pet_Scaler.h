#pragma once
// Sizes the pet and its navigation agent with the player's body size (blend of Min, Mid
// and Max); until the size first changes it has the blend at 0.5.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace heft {

template <class T>
class TypeBuilder;
class Transform;
class NavMeshAgent;
class PetSystem_Pet;

class PetSystem_Pet_Scaler final : public Behaviour {
public:
    static void Reflect(TypeBuilder<PetSystem_Pet_Scaler>& t);

    Ref<PetSystem_Pet> pet;
    Ref<Transform> ScalingTransform;
    Ref<NavMeshAgent> agent;
    Vector3 MinScale{0.8f, 0.8f, 0.8f};
    Vector3 MidScale{1, 1, 1};
    Vector3 MaxScale{1.3f, 1.3f, 1.3f};
    float AgentMinRadius = 0.3f, AgentMidRadius = 0.4f, AgentMaxRadius = 0.5f;
    float AgentMinHeight = 0.8f, AgentMidHeight = 1.0f, AgentMaxHeight = 1.2f;

    void OnSliderChanged(float t);

    void Start() override;
    void OnDestroy() override;

private:
    bool subscribed_ = false;
};

}  // namespace heft
