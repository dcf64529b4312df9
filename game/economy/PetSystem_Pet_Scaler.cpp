/*
 * Keeps the pet's visible size and its navigation agent's radius and height in step with the
 * player's size slider. Start subscribes and applies a first size itself; after that each slider
 * event sets all three again, and OnDestroy ends the subscription.
 */
#include "game/economy/PetSystem_Pet_Scaler.h"

#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/economy/PetSystem_Pet.h"
#include "game/player/PlayerSlider.h"
#include "game/player/SizeBlend.h"

namespace heft {

void PetSystem_Pet_Scaler::Reflect(TypeBuilder<PetSystem_Pet_Scaler>& t) {
    t.Base<Behaviour>()
        .Field("pet", &PetSystem_Pet_Scaler::pet)
        .Field("ScalingTransform", &PetSystem_Pet_Scaler::ScalingTransform)
        .Field("agent", &PetSystem_Pet_Scaler::agent)
        .Field("MinScale", &PetSystem_Pet_Scaler::MinScale)
        .Field("MidScale", &PetSystem_Pet_Scaler::MidScale)
        .Field("MaxScale", &PetSystem_Pet_Scaler::MaxScale)
        .Field("AgentMinRadius", &PetSystem_Pet_Scaler::AgentMinRadius)
        .Field("AgentMidRadius", &PetSystem_Pet_Scaler::AgentMidRadius)
        .Field("AgentMaxRadius", &PetSystem_Pet_Scaler::AgentMaxRadius)
        .Field("AgentMinHeight", &PetSystem_Pet_Scaler::AgentMinHeight)
        .Field("AgentMidHeight", &PetSystem_Pet_Scaler::AgentMidHeight)
        .Field("AgentMaxHeight", &PetSystem_Pet_Scaler::AgentMaxHeight);
}

void PetSystem_Pet_Scaler::Start() {
    if (PlayerSlider* s = PlayerSlider::Current()) {
        s->OnSliderChanged.Add(this, &PetSystem_Pet_Scaler::OnSliderChanged);
        subscribed_ = true;
    }
    // Applied directly, without waiting for a slider event, and also when there is no slider, so
    // such a pet still gets a defined size.
    OnSliderChanged(0.5f);
}

void PetSystem_Pet_Scaler::OnDestroy() {
    // Still false when Start found no slider or never ran, so there is nothing to remove.
    if (!subscribed_) return;
    if (PlayerSlider* s = PlayerSlider::Current()) s->OnSliderChanged.Remove(this, &PetSystem_Pet_Scaler::OnSliderChanged);
    subscribed_ = false;
}

void PetSystem_Pet_Scaler::OnSliderChanged(float t) {
    // The same t drives scale, radius and height, so the space the agent takes up changes with the
    // body. Scale and agent are checked separately; one can be missing without stopping the other.
    if (Transform* s = ScalingTransform.Get()) s->SetLocalScale(SizeBlend(MinScale, MidScale, MaxScale, t));
    if (NavMeshAgent* a = agent.Get()) {
        a->radius = SizeBlend(AgentMinRadius, AgentMidRadius, AgentMaxRadius, t);
        a->height = SizeBlend(AgentMinHeight, AgentMidHeight, AgentMaxHeight, t);
    }
}

}  // namespace heft
