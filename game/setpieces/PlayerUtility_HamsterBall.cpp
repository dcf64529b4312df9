/*
 * Puts the player into a hamster ball and takes it out, with started_ choosing between the two on
 * each activation. PlayerStart links the slider to the ball, makes the ball solid and movable by
 * physics, and gives movement to the ball state. PlayerDone undoes the slider link, returns to
 * normal movement, then ends the ball and the utility. The subscribed_ flag records whether the
 * link was made, so that PlayerDone and OnDestroy do not both remove it.
 */
#include "game/setpieces/PlayerUtility_HamsterBall.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/Player.h"
#include "game/player/PlayerCollider.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerSlider.h"
#include "game/setpieces/HamsterBall.h"

namespace heft {

void Utility_Data_HamsterBall::Reflect(TypeBuilder<Utility_Data_HamsterBall>& t) {
    t.Base<Utility_Data>().Field("hamsterBall", &Utility_Data_HamsterBall::hamsterBall);
}

void PlayerUtility_HamsterBall::Reflect(TypeBuilder<PlayerUtility_HamsterBall>& t) { t.Base<PlayerUtility>(); }

void PlayerUtility_HamsterBall::OnActivate(Utility_Data& data) {
    if (!started_) {
        if (done_) return;
        auto* d = dynamic_cast<Utility_Data_HamsterBall*>(&data);
        if (!d || !d->hamsterBall) return;
        hamsterBall_ = d->hamsterBall;
        // The effect plays at once, while the change itself waits for the delayed call.
        hamsterBall_->PlayEnterEffect(transform()->position());
        Invoke(&PlayerUtility_HamsterBall::PlayerStart, 0.0f);
        return;
    }
    if (HamsterBall* b = hamsterBall_.Get()) b->PlayEnterEffect(transform()->position());
    Invoke(&PlayerUtility_HamsterBall::PlayerDone, 0.0f);
    done_ = true;
}

void PlayerUtility_HamsterBall::PlayerStart() {
    HamsterBall* b = hamsterBall_.Get();
    Player* p = player.Get();
    if (!b || !p) return;
    started_ = true;
    PlayerSlider* s = p->slider.Get();
    if (s) {
        s->OnSliderChanged.Add(b, &HamsterBall::OnSliderChange);
        subscribed_ = true;
    }
    // The listener hears only later changes, so the ball is given the present slider value by
    // hand.
    b->OnSliderChange(p->GetSliderValue());
    // The player rides inside the ball, so its collider is set to be ignored before it stops being
    // a trigger; otherwise the two solid shapes would push against each other.
    if (PlayerCollider* c = p->coll.Get()) c->IgnoreCollider(b->col.Get());
    if (Collider* c = b->col.Get()) c->SetIsTrigger(false);
    if (Rigidbody* body = b->ball.Get()) body->SetIsKinematic(false);
    if (PlayerMovement* m = p->movement.Get()) {
        m->SetState(&m->playerMovement_Ball);
        m->playerMovement_Ball.SetData(b->ball.Get(), b->playerPos.Get());
    }
}

void PlayerUtility_HamsterBall::PlayerDone() {
    Player* p = player.Get();
    HamsterBall* b = hamsterBall_.Get();
    if (p && b && subscribed_)
        if (PlayerSlider* s = p->slider.Get()) s->OnSliderChanged.Remove(b, &HamsterBall::OnSliderChange);
    // Cleared even when the slider was not found, so OnDestroy does not try again.
    subscribed_ = false;
    if (p)
        if (PlayerMovement* m = p->movement.Get()) m->SetState(&m->normalImprovedMovement);
    if (b) b->Done();
    Done();
}

void PlayerUtility_HamsterBall::OnDestroy() {
    // The slider may outlive this player (a revive brings a new one).
    if (!subscribed_) return;
    Player* p = player.Get();
    HamsterBall* b = hamsterBall_.Get();
    if (p && b)
        if (PlayerSlider* s = p->slider.Get()) s->OnSliderChanged.Remove(b, &HamsterBall::OnSliderChange);
    subscribed_ = false;
}

}  // namespace heft
