/*
 * Scores when a ball enters the trigger, and brings the ball back on request. OnTriggerEnter finds
 * the ball, hands over to OnGoal for the count, the effects and the event, then sprays the coin
 * pluses itself. Calling OnGoal directly therefore scores without coins.
 */
#include "game/interactables/Props_Goal.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Msg.h"
#include "game/economy/ResourceType.h"
#include "game/interactables/Props_Ball.h"
#include "game/ui/PlusSystem.h"
#include "game/utility/PosFeedbackManager.h"

namespace heft {

void Props_Goal::Reflect(TypeBuilder<Props_Goal>& t) {
    t.Base<Behaviour>()
        .Field("Ball", &Props_Goal::Ball)
        .Field("BallPoint", &Props_Goal::BallPoint)
        .Field("particle", &Props_Goal::particle)
        .Field("OnScored", &Props_Goal::OnScored)
        .Method("OnGoal", &Props_Goal::OnGoal)
        .Method("Respawn", &Props_Goal::Respawn);
}

void Props_Goal::OnTriggerEnter(Collider& other) {
    Props_Ball* ball = other.GetComponent<Props_Ball>();
    // The collider may sit on another object than the ball script, so the body it belongs to is
    // searched as well.
    if (!ball && other.attachedRigidbody()) ball = other.attachedRigidbody()->GetComponent<Props_Ball>();
    if (!ball) return;
    // Read before OnGoal, because a listener of OnScored may call Respawn and move the ball away
    // from the goal.
    const Vector3 at = ball->transform()->position();
    OnGoal();
    PlusSystem::SprayPlusWorld(at, CoinPluses, ResourceType::Coin);
}

void Props_Goal::OnGoal() {
    ++goals_;
    if (ParticleSystem* p = particle.Get()) p->Play();
    Msg::Queue<PosFeedbackManager_DoSpecificFeedBack>(FeedBackTypes::Goal);
    if (Props_Ball* b = Ball.Get()) b->gameObject()->SetActive(false);
    // Runs last, so a listener that calls Respawn switches the ball on after it was switched off
    // here.
    OnScored.Invoke();
}

void Props_Goal::Respawn() {
    Props_Ball* b = Ball.Get();
    if (!b) return;
    b->gameObject()->SetActive(true);
    // Without a BallPoint the ball is just switched on again where it was.
    b->Respawn(BallPoint.Get());
}

}  // namespace heft
