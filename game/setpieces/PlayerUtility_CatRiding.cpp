/*
 * Switches the player between normal movement and the cat state for one ride. The same OnActivate
 * serves both ends: until started_ is set it stores the pet and schedules PlayerStart, afterwards
 * it schedules PlayerDone. PlayerStart closes the size slider and PlayerDone opens it again before
 * handing back through Done.
 */
#include "game/setpieces/PlayerUtility_CatRiding.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/player/Player.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerSlider.h"
#include "game/setpieces/PetRider.h"

namespace heft {

void Utility_Data_CatRiding::Reflect(TypeBuilder<Utility_Data_CatRiding>& t) {
    t.Base<Utility_Data>().Field("petRider", &Utility_Data_CatRiding::petRider);
}

void PlayerUtility_CatRiding::Reflect(TypeBuilder<PlayerUtility_CatRiding>& t) { t.Base<PlayerUtility>(); }

void PlayerUtility_CatRiding::OnActivate(Utility_Data& data) {
    if (!started_) {
        if (done_) return;
        auto* d = dynamic_cast<Utility_Data_CatRiding*>(&data);
        if (!d || !d->petRider) return;
        petRider_ = d->petRider;
        Invoke(&PlayerUtility_CatRiding::PlayerStart, 0.0f);
        return;
    }
    // The record is not read here, so the pet passed at the dismount does not matter.
    Invoke(&PlayerUtility_CatRiding::PlayerDone, 0.0f);
    done_ = true;
}

void PlayerUtility_CatRiding::PlayerStart() {
    PetRider* r = petRider_.Get();
    Player* p = player.Get();
    if (!r || !p) return;
    // Raised only once pet and player are both found; a start that fails leaves the next
    // activation free to mount.
    started_ = true;
    if (PlayerSlider* s = p->slider.Get()) s->CloseSlider();
    if (PlayerMovement* m = p->movement.Get()) {
        // The pet's data and follow point go in first, so they are in place when the state takes
        // over.
        m->playerMovement_cat.InitiliazeData(r->petData, r->playerFollowPoint.Get());
        m->SetState(&m->playerMovement_cat);
    }
    // Seated astride, not standing on the saddle (the cat state sends the body to idle first).
    if (PlayerAnimator* a = p->animator.Get()) a->SetTrigger("CatStart");
}

void PlayerUtility_CatRiding::PlayerDone() {
    Player* p = player.Get();
    if (!p) return;
    if (PlayerSlider* s = p->slider.Get()) s->OpenSlider();
    if (PlayerAnimator* a = p->animator.Get()) a->SetTrigger("CatDone");
    if (PlayerMovement* m = p->movement.Get()) m->SetState(&m->normalImprovedMovement);
    Done();
}

}  // namespace heft
