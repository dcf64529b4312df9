/*
 * Runs the ball's ride through two zones, of which at most one is meant to be active: the enter
 * zone before the ride, the exit zone during it. TriggerEnterEvent serves both and tells them
 * apart by which object is active and what touched it. Entering and leaving both go through
 * ActivateUtility, and the game start and end messages bound the time in which the ball reacts. A
 * small store of puff copies avoids instantiating the effect in play.
 */
#include "game/setpieces/HamsterBall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/core/ComponentCast.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/GameMessages.h"
#include "game/core/Msg.h"
#include "game/player/Player.h"
#include "game/setpieces/PlayerUtility_HamsterBall.h"

namespace heft {

void HamsterBall::Reflect(TypeBuilder<HamsterBall>& t) {
    t.Base<Behaviour>()
        .Field("ball", &HamsterBall::ball)
        .Field("playerPos", &HamsterBall::playerPos)
        .Field("col", &HamsterBall::col)
        .Field("puffEffect", &HamsterBall::puffEffect)
        .Field("enterCollider", &HamsterBall::enterCollider)
        .Field("exitCollider", &HamsterBall::exitCollider)
        .Field("minScale", &HamsterBall::minScale)
        .Field("maxScale", &HamsterBall::maxScale)
        .Field("minSize", &HamsterBall::minSize)
        .Field("maxSize", &HamsterBall::maxSize)
        .Method("TriggerEnterEvent", &HamsterBall::TriggerEnterEvent)
        .Method("EnemyTrigger", &HamsterBall::EnemyTrigger)
        .Method("PlayerEnter", &HamsterBall::PlayerEnter)
        .Method("PlayerDone", &HamsterBall::PlayerDone)
        .Method("ActivateUtility", &HamsterBall::ActivateUtility)
        .Method("OnSliderChange", &HamsterBall::OnSliderChange)
        .Method("Done", &HamsterBall::Done);
}

namespace {
// Calls f on every particle system of the hierarchy (no list is gathered: this runs in play).
template <class F>
void ForEachSystem(GameObject& go, F&& f) {
    // Visits the object's own systems first, then goes down through the children, inactive ones
    // included, as nothing here tests for activity.
    for (const auto& c : go.components())
        if (ParticleSystem* ps = ComponentCast<ParticleSystem>::Of(c.get())) f(*ps);
    Transform* t = go.transform();
    for (int i = 0; i < t->childCount(); ++i) ForEachSystem(*t->GetChild(i)->gameObject(), f);
}

bool Finished(GameObject& copy) {
    // One living system keeps the whole copy busy; a copy with no particle system counts as
    // finished.
    bool alive = false;
    ForEachSystem(copy, [&](ParticleSystem& ps) { alive = alive || ps.IsAlive(); });
    return !alive;
}

// Puts a finished copy where a new one would stand and starts it as a copy starts: time,
// bursts and random sequence from the beginning, no particles left.
void Replay(GameObject& copy, Vector3 position) {
    // Moved before it is switched on, so that nothing starts at the place of the previous puff.
    copy.transform()->SetPositionAndRotation(position, Quaternion::identity());
    copy.SetActive(true);
    ForEachSystem(copy, [](ParticleSystem& ps) {
        ps.Stop(true);
        if (ps.playOnAwake && ps.isActiveAndEnabled()) ps.Play();
    });
}
}  // namespace

void HamsterBall::Start() {
    if (GameObject* e = exitCollider.Get()) e->SetActive(false);
    Msg::AddListener<Game_GameStarted>(this, &HamsterBall::OnGameStarted);
    Msg::AddListener<Game_GameEnded>(this, &HamsterBall::OnGameEnded);
    // Lets OnDestroy skip the removal when Start has not run.
    listening_ = true;
    OnSliderChange(Player::instance ? Player::instance->GetSliderValue() : 0.5f);
    // The first puff is copied now, while the level loads, and waits switched off with its
    // particle room made; it has no body, so nothing in physics sees it.
    if (const GameObject* fx = puffEffect.Get(); fx && !puffs_[0]) {
        if (GameObject* copy = Instantiate(fx, transform()->position(), Quaternion::identity())) {
            copy->SetActive(false);
            ForEachSystem(*copy, [](ParticleSystem& ps) { ps.Reserve(); });
            puffs_[0] = Ref<GameObject>(copy);
        }
    }
}

void HamsterBall::OnDestroy() {
    if (!listening_) return;
    Msg::RemoveListener<Game_GameStarted>(this, &HamsterBall::OnGameStarted);
    Msg::RemoveListener<Game_GameEnded>(this, &HamsterBall::OnGameEnded);
    listening_ = false;
}

void HamsterBall::OnGameStarted(Game_GameStarted&) { gameStarted_ = true; }

void HamsterBall::OnGameEnded(Game_GameEnded&) {
    // An active exit zone means a ride is under way, so the end of the game closes that ride too
    // before the ball is marked done.
    if (GameObject* e = exitCollider.Get(); e && e->activeSelf()) PlayerDone();
    done_ = true;
}

void HamsterBall::OnSliderChange(float t) {
    // Blends linearly between the two scales, with the slider held to 0..1: the default scales at
    // 0.5 give 1.25 on each axis.
    transform()->SetLocalScale(minScale + (maxScale - minScale) * Mathf::Clamp01(t));
}

void HamsterBall::TriggerEnterEvent(Collider* other) {
    if (!gameStarted_ || done_ || !other) return;
    GameObject* enter = enterCollider.Get();
    if (other->CompareTag("Player") && enter && enter->activeSelf()) {
        const Player* p = Player::instance.Get();
        const float size = p ? p->GetSliderValue() : 0.5f;
        // A player outside the range changes nothing: the enter zone stays active, and a later
        // touch at a fitting size still boards.
        if (size > maxSize || size < minSize) return;
        PlayerEnter();
        return;
    }
    GameObject* exit = exitCollider.Get();
    // The exit is taken by an object carrying a HamsterBall, not by the player's tag. Before
    // boarding the exit zone is inactive, so a ball touching it has no effect.
    if (other->gameObject()->GetComponent<HamsterBall>() && exit && exit->activeSelf()) {
        PlayerDone();
        done_ = true;
    }
}

void HamsterBall::EnemyTrigger(Collider* other) {
    // Enemies (which the ball kicks away) come with the combat feature; nothing else reacts.
    (void)other;
}

void HamsterBall::PlayerEnter() {
    // The zones are swapped before the utility is activated, so the state already says "riding"
    // when the utility runs.
    if (GameObject* e = enterCollider.Get()) e->SetActive(false);
    if (GameObject* e = exitCollider.Get()) e->SetActive(true);
    ActivateUtility();
}

void HamsterBall::PlayerDone() {
    if (GameObject* e = exitCollider.Get()) e->SetActive(false);
    ActivateUtility();
}

// Used for both boarding and leaving, with the same data each time: the call carries no sign of
// which one is meant. Without a player or the utility it does nothing, though the zones have
// already been switched.
void HamsterBall::ActivateUtility() {
    Player* p = Player::instance.Get();
    PlayerUtility* u = p ? p->FindUtility(PlayerUtility_HamsterBall::Key) : nullptr;
    if (!u) return;
    Utility_Data_HamsterBall data;
    data.hamsterBall = Ref<HamsterBall>(this);
    u->Activate(data);
}

void HamsterBall::Done() { gameObject()->SetActive(false); }


void HamsterBall::PlayEnterEffect(Vector3 position) {
    // The template may wait inactive in the level: its copy is shown.
    const GameObject* fx = puffEffect.Get();
    if (!fx) return;
    // Takes the first slot that is finished or empty. The first puff normally replays the copy
    // made in Start; a second one during it fills the other slot, and a third while both play
    // falls through to the copy below.
    for (Ref<GameObject>& kept : puffs_) {
        GameObject* copy = kept.Get();
        if (copy && !Finished(*copy)) continue;
        if (copy) {
            Replay(*copy, position);
            return;
        }
        copy = Instantiate(fx, position, Quaternion::identity());
        if (!copy) return;
        kept = Ref<GameObject>(copy);
        copy->SetActive(true);
        return;
    }
    // This extra copy is not stored in puffs_, so later calls can't replay it.
    if (GameObject* copy = Instantiate(fx, position, Quaternion::identity())) copy->SetActive(true);
}

}  // namespace heft
