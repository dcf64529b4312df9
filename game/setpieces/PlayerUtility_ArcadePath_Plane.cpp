/*
 * Seats the player in a route holder and takes it out when the route ends. OnActivate saves the
 * root's rotation, parents the root to the seat, hands the sideways limits to the cart state, and
 * only then starts the route. The holder's OnPathEnd brings control back through OnPathDone, which
 * frees the root, restores the rotation, returns to normal movement and calls Done.
 */
#include "game/setpieces/PlayerUtility_ArcadePath_Plane.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/Player.h"
#include "game/player/PlayerMovement.h"
#include "game/setpieces/ArcadePlayerHolder.h"

namespace heft {

void Utility_Data_ArcadePath::Reflect(TypeBuilder<Utility_Data_ArcadePath>& t) {
    t.Base<Utility_Data>().Field("holder", &Utility_Data_ArcadePath::holder);
}

void PlayerUtility_ArcadePath_Plane::Reflect(TypeBuilder<PlayerUtility_ArcadePath_Plane>& t) {
    t.Base<PlayerUtility>();
}

void PlayerUtility_ArcadePath_Plane::OnActivate(Utility_Data& data) {
    auto* d = dynamic_cast<Utility_Data_ArcadePath*>(&data);
    ArcadePlayerHolder* h = d ? d->holder.Get() : nullptr;
    Player* p = player.Get();
    if (!h || !p) return;
    holder_ = d->holder;
    Transform* root = p->transform();
    // Read before parenting, because the local rotation is reset to the seat's below.
    rootRotation_ = root->rotation();
    if (Transform* seat = h->charcterParent.Get()) {
        root->SetParent(seat, true);
        root->SetLocalPosition(Vector3::zero());
        root->SetLocalRotation(Quaternion::identity());
    }
    // The seat shifts sideways with the cart state; left in the running state the
    // character would walk out of the seat it is parented to.
    if (PlayerMovement* m = p->movement.Get()) {
        m->playerMovement_Cart.SetCartData(h->characterHolder.Get(), h->minX, h->maxX);
        m->SetState(&m->playerMovement_Cart);
    }
    // Added before StartPath, so an end raised inside that call would still be heard.
    h->OnPathEnd.Add(this, &PlayerUtility_ArcadePath_Plane::OnPathDone);
    h->StartPath();
}

void PlayerUtility_ArcadePath_Plane::OnPathDone() {
    // The holder may be gone by now; the player is released all the same.
    if (ArcadePlayerHolder* h = holder_.Get()) h->OnPathEnd.Remove(this, &PlayerUtility_ArcadePath_Plane::OnPathDone);
    Player* p = player.Get();
    if (!p) return;
    Transform* root = p->transform();
    root->SetParent(nullptr, true);
    root->SetRotation(rootRotation_);  // upright again, not tilted like the plane
    if (PlayerMovement* m = p->movement.Get()) m->SetState(&m->normalImprovedMovement);
    Done();
}

}  // namespace heft
