/*
 * Sends the navigation agent after the player's follow point each frame and feeds the pet's
 * measured movement to its animation. The agent's speed is set separately, when the size slider
 * reports a change; until then this code leaves the agent's speed as it is.
 */
#include "game/economy/PetSystem_Pet_Movement.h"

#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/economy/PetSystem_Pet.h"
#include "game/economy/PetSystem_Pet_Animator.h"
#include "game/player/PlayerSlider.h"
#include "game/player/SizeBlend.h"

namespace heft {

void PetSystem_Pet_Movement::Reflect(TypeBuilder<PetSystem_Pet_Movement>& t) {
    t.Base<Behaviour>()
        .Field("pet", &PetSystem_Pet_Movement::pet)
        .Field("agent", &PetSystem_Pet_Movement::agent)
        .Field("MinSpeed", &PetSystem_Pet_Movement::MinSpeed)
        .Field("MidSpeed", &PetSystem_Pet_Movement::MidSpeed)
        .Field("MaxSpeed", &PetSystem_Pet_Movement::MaxSpeed);
}

void PetSystem_Pet_Movement::Start() {
    if (PlayerSlider* s = PlayerSlider::Current()) {
        s->OnSliderChanged.Add(this, &PetSystem_Pet_Movement::OnSliderChanged);
        subscribed_ = true;
    }
    // Taken from the transform that Update measures, so the first frame does not count as a long
    // jump.
    prevPos_ = (pet ? pet->transform() : transform())->position();
}

void PetSystem_Pet_Movement::OnDestroy() {
    // Only a subscription that was really made is removed, and the slider may be gone by now.
    if (!subscribed_) return;
    if (PlayerSlider* s = PlayerSlider::Current()) s->OnSliderChanged.Remove(this, &PetSystem_Pet_Movement::OnSliderChanged);
    subscribed_ = false;
}

void PetSystem_Pet_Movement::OnSliderChanged(float t) {
    if (NavMeshAgent* a = agent.Get()) a->speed = SizeBlend(MinSpeed, MidSpeed, MaxSpeed, t);
}

void PetSystem_Pet_Movement::Update() {
    PetSystem_Pet* p = pet.Get();
    if (!p) return;
    // Off the mesh (before it is baked, or in a level without one) the pet waits.
    if (NavMeshAgent* a = agent.Get(); a && a->isOnNavMesh())
        if (const Transform* target = p->followPoint()) a->SetDestination(target->position());
    const Vector3 at = p->transform()->position();
    // Measured from the real change of position, so a blocked pet stops walking on the spot: 0.05
    // units in a frame passes 5, no movement passes 0.
    if (PetSystem_Pet_Animator* anim = p->animator.Get()) anim->SetSpeed(Vector3::Distance(at, prevPos_) * AnimationScale);
    prevPos_ = at;
}

}  // namespace heft
