/*
 * Decides whether a touch knocks a prop, and carries out the knock. The player's size slider feeds
 * SliderchangedHandle, which stores the size and switches playerBlocker. Trigger and collision
 * events both end in HandleContact, which tests the size or the hitter's state and calls the
 * virtual OnInteract, where subclasses add their effects. isTriggered is set at the end of the
 * knock and lets one fallen prop knock the next.
 */
#include "game/interactables/InteractableBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/obstacles/ObstaclePlayer.h"
#include "game/player/PlayerSlider.h"

namespace heft {

void InteractableBase::Reflect(TypeBuilder<InteractableBase>& t) {
    t.Base<Behaviour>()
        .Field("body", &InteractableBase::body)
        .Field("col", &InteractableBase::col)
        .Field("playerBlocker", &InteractableBase::playerBlocker)
        .Field("minSize", &InteractableBase::minSize)
        .Field("maxSize", &InteractableBase::maxSize)
        .Field("extraForce", &InteractableBase::extraForce)
        .Field("forcePosition", &InteractableBase::forcePosition)
        .Field("OnlyOnce", &InteractableBase::OnlyOnce);
}

void InteractableBase::OnStart() {
    PlayerSlider* s = PlayerSlider::Current();
    if (!s) {
        // No player yet (a prop shown on its own): judge contacts by the default size.
        SliderchangedHandle(ObstaclePlayer::SliderValue(nullptr));
        return;
    }
    // Remembered so that OnDestroy unsubscribes from this same slider, whichever one is current by
    // then.
    slider_ = s;
    s->OnSliderChanged.Add(this, &InteractableBase::SliderchangedHandle);
    // Takes the size as it stands now, so playerSize and the blocker are right before the slider
    // first moves.
    SliderchangedHandle(s->GetValue());
}

void InteractableBase::OnDestroy() {
    if (PlayerSlider* s = slider_.Get()) s->OnSliderChanged.Remove(this, &InteractableBase::SliderchangedHandle);
}

void InteractableBase::SliderchangedHandle(float v) {
    playerSize = v;
    if (Collider* b = playerBlocker.Get()) b->SetEnabled(!InSizeRange(v));
}

void InteractableBase::OnTriggerEnterEvent(Collider& other) { HandleContact(other.gameObject()); }

void InteractableBase::OnCollisionEnterEvent(Collision& other) { HandleContact(other.gameObject()); }

void InteractableBase::HandleContact(GameObject* other) {
    // Without OnlyOnce a knocked prop can be knocked again, and each contact adds another push.
    if (!other || (OnlyOnce && isTriggered)) return;
    if (other->CompareTag("Player")) {
        if (InSizeRange(playerSize)) OnInteract(other->transform()->position());
        return;
    }
    const InteractableBase* hitter = other->GetComponent<InteractableBase>();
    if (hitter && hitter->IsTriggered()) OnInteract(other->transform()->position());
}

void InteractableBase::OnInteract(Vector3 position) {
    if (Collider* c = col.Get()) c->SetIsTrigger(false);
    Rigidbody* b = body.Get();
    // Must come before the force below, because a kinematic body does not respond to forces.
    if (b) b->SetIsKinematic(false);
    const Vector3 here = transform()->position();
    // Height is left out, so the push is level. For a prop at the origin hit from (0, 1, -2), d
    // becomes (0, 0, -1), and with extraForce 100 the force is (0, 0, 100), away from the hitter.
    Vector3 d(position.x - here.x, 0.0f, position.z - here.z);
    const float len = d.magnitude();
    // A hitter straight above or below gives no direction; the zero vector avoids dividing by
    // zero, and the prop still counts as knocked.
    d = len < 1e-5f ? Vector3() : d / len;
    // Only the height of forcePosition is used; a point above the centre of mass makes the push
    // topple the prop as well as slide it.
    const float height = forcePosition ? forcePosition->position().y : here.y;
    if (b) b->AddForceAtPosition(d * -extraForce, Vector3(here.x, height, here.z));
    isTriggered = true;
}

}  // namespace heft
