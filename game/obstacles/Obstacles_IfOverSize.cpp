/*
 * Filters collision and trigger contacts down to the player, compares the player's size with the
 * limit and fires the matching event. Both kinds of contact share Check and the done flag, so in a
 * OneTime gate a pass through either closes both.
 */
#include "game/obstacles/Obstacles_IfOverSize.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/obstacles/ObstaclePlayer.h"

namespace heft {

void Obstacles_IfOverSize::Reflect(TypeBuilder<Obstacles_IfOverSize>& t) {
    t.Base<Behaviour>()
        .Field("OverSize", &Obstacles_IfOverSize::OverSize)
        .Field("OnStay", &Obstacles_IfOverSize::OnStay)
        .Field("OnCollision", &Obstacles_IfOverSize::OnCollision)
        .Field("OnTrigger", &Obstacles_IfOverSize::OnTrigger)
        .Field("OneTime", &Obstacles_IfOverSize::OneTime)
        .Field("pushPlayer", &Obstacles_IfOverSize::pushPlayer);
}

Obstacles_IfOverSize::Obstacles_IfOverSize() : contact_(std::make_unique<ObstacleContact>()) {}
Obstacles_IfOverSize::~Obstacles_IfOverSize() = default;

// Not a pure query: a pass on a OneTime gate sets done, before the caller invokes its event. With
// OverSize 0.5, a slider at 0.5 fails and one at 0.51 passes.
bool Obstacles_IfOverSize::Check(Player* player) {
    bool pass = ObstaclePlayer::SliderValue(player) > OverSize;
    if (pass && OneTime) done = true;
    return pass;
}

void Obstacles_IfOverSize::OnCollisionEnter(Collision& collision) {
    if (done) return;
    Player* player = ObstaclePlayer::Of(collision.gameObject());
    if (!player) return;
    if (Check(player)) {
        // The copy must be refreshed before the event, since the same object still holds the
        // previous passing contact.
        contact_->Set(collision);
        OnCollision.Invoke(contact_.get());
    } else if (pushPlayer) {
        ObstaclePlayer::Push(player);
    }
}

// Without OneTime, a big enough player fires the event again on each stay callback.
void Obstacles_IfOverSize::OnCollisionStay(Collision& collision) {
    if (!OnStay || done) return;
    Player* player = ObstaclePlayer::Of(collision.gameObject());
    if (!player || !Check(player)) return;
    contact_->Set(collision);
    OnCollision.Invoke(contact_.get());
}

void Obstacles_IfOverSize::OnTriggerEnter(Collider& other) {
    if (done) return;
    Player* player = ObstaclePlayer::Of(other.gameObject());
    if (!player) return;
    // The receiver gets the collider that entered, not the gate's own.
    if (Check(player)) OnTrigger.Invoke(&other);
    else ObstaclePlayer::Push(player);
}

void Obstacles_IfOverSize::OnTriggerStay(Collider& other) {
    if (done || !OnStay) return;
    Player* player = ObstaclePlayer::Of(other.gameObject());
    if (player && Check(player)) OnTrigger.Invoke(&other);
}

}  // namespace heft
