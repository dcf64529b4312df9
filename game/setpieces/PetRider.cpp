/*
 * Turns contacts with two trigger zones into the start and end of one pet ride. Start hides the
 * exit zone, PlayerEnter swaps the two, and PlayerDone hides the exit zone again, so the active
 * zone tells TriggerEnterEvent which step is due. Both steps send the same activation to the
 * player's cat riding utility, which decides from its own state whether to mount or dismount.
 */
#include "game/setpieces/PetRider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/Player.h"
#include "game/setpieces/PlayerUtility_CatRiding.h"

namespace heft {

void PetRider::Reflect(TypeBuilder<PetRider>& t) {
    t.Base<Behaviour>()
        .Field("petData", &PetRider::petData)
        .Field("playerFollowPoint", &PetRider::playerFollowPoint)
        .Field("enterCollider", &PetRider::enterCollider)
        .Field("exitCollider", &PetRider::exitCollider)
        .Field("minSize", &PetRider::minSize)
        .Field("maxSize", &PetRider::maxSize)
        .Method("TriggerEnterEvent", &PetRider::TriggerEnterEvent)
        .Method("PlayerEnter", &PetRider::PlayerEnter)
        .Method("PlayerDone", &PetRider::PlayerDone)
        .Method("ActivateUtility", &PetRider::ActivateUtility);
}

void PetRider::Start() {
    if (GameObject* e = exitCollider.Get()) e->SetActive(false);
}

void PetRider::TriggerEnterEvent(Collider* other) {
    if (done_ || !other) return;
    const Player* p = Player::instance.Get();
    // Without a player the size counts as 0.5. Both limits are inclusive, so a minSize of 0.5
    // still admits a size of 0.5.
    const float size = p ? p->GetSliderValue() : 0.5f;
    if (size < minSize || size > maxSize || !other->CompareTag("Player")) return;
    if (GameObject* e = enterCollider.Get(); e && e->activeSelf()) {
        PlayerEnter();
    } else if (GameObject* x = exitCollider.Get(); x && x->activeSelf()) {
        PlayerDone();
        done_ = true;
    }
}

void PetRider::PlayerEnter() {
    if (GameObject* e = enterCollider.Get()) e->SetActive(false);
    if (GameObject* e = exitCollider.Get()) e->SetActive(true);
    ActivateUtility();
}

void PetRider::PlayerDone() {
    if (GameObject* e = exitCollider.Get()) e->SetActive(false);
    ActivateUtility();
}

void PetRider::ActivateUtility() {
    Player* p = Player::instance.Get();
    PlayerUtility* u = p ? p->FindUtility(PlayerUtility_CatRiding::Key) : nullptr;
    if (!u) return;
    Utility_Data_CatRiding data;
    data.petRider = Ref<PetRider>(this);
    // OnActivate is called directly, not through Activate, so a callback left from an earlier
    // activation is cleared by hand first.
    u->SetOnDone({});
    u->OnActivate(data);
}

}  // namespace heft
