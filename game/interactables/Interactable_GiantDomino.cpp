/*
 * Adds effects to the shared knock and passes kicks on to enemies. OnInteract sets the domino
 * going, and the isTriggered flag it leaves behind opens EnemyKiller.
 */
#include "game/interactables/Interactable_GiantDomino.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/interactables/IKickable.h"
#include "game/utility/CameraShaker.h"
#include "game/utility/Vibrator.h"

namespace heft {

void Interactable_GiantDomino::Reflect(TypeBuilder<Interactable_GiantDomino>& t) {
    t.Base<InteractableBase>()
        .Field("OnInteracted", &Interactable_GiantDomino::OnInteracted)
        .Method("EnemyKiller", &Interactable_GiantDomino::EnemyKiller);
}

void Interactable_GiantDomino::OnInteract(Vector3 position) {
    // Runs first, so the domino is already solid, pushed and marked as knocked when the
    // OnInteracted listeners run.
    InteractableBase::OnInteract(position);
    OnInteracted.Invoke();
    CameraShaker::LightShake();
    Vibrator::Vibrate(VibrateMilliseconds);
}

void Interactable_GiantDomino::EnemyKiller(Collider* other) {
    // A domino still standing hurts nobody, even with an enemy inside its kill zone.
    if (!isTriggered || !other) return;
    if (IKickable* enemy = IKickable::Of(other->gameObject())) enemy->Kicked(*other);
}

}  // namespace heft
