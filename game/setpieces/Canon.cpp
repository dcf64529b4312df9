/*
 * Hands the touching player to the canon utility, then flies the seat holder along a three-point
 * arc. TriggerRelay does the handover; StartCanon stores the landing action and plays the
 * adjuster; Shoot(0) launches the holder, Update moves it and MoveEnd closes the flight and runs
 * the stored action. These stages don't call one another up to the shot: the utility, the adjuster
 * and the animation have to drive them in that order. activated_ marks the flight, triggered_ the
 * single use.
 */
#include "game/setpieces/Canon.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/analytics/CheckPointManager.h"
#include "game/manipulators/Manipulator.h"
#include "game/player/Player.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerModel.h"
#include "game/setpieces/PlayerUtility_Canon.h"

namespace heft {

void Canon::Reflect(TypeBuilder<Canon>& t) {
    t.Base<Behaviour>()
        .Field("moveLerp", &Canon::moveLerp)
        .Field("playerHolder", &Canon::playerHolder)
        .Field("midEnterPos", &Canon::midEnterPos)
        .Field("animator", &Canon::animator)
        .Field("shootEffect", &Canon::shootEffect)
        .Field("interactEffect", &Canon::interactEffect)
        .Field("arrivalEffect", &Canon::arrivalEffect)
        .Field("canonAdjuster", &Canon::canonAdjuster)
        .Field("startPos", &Canon::startPos)
        .Field("midAirPos", &Canon::midAirPos)
        .Field("endPos", &Canon::endPos)
        .Field("spawnCoins", &Canon::spawnCoins)
        .Field("numberOfCoins", &Canon::numberOfCoins)
        .Field("coinPrefab", &Canon::coinPrefab)
        .Method("TriggerRelay", &Canon::TriggerRelay)
        .Method("StartShootAnimation", &Canon::StartShootAnimation)
        .Method("Shoot", &Canon::Shoot)
        .Method("SetLerpValues", &Canon::SetLerpValues)
        .Method("MoveEnd", &Canon::MoveEnd);
}

void Canon::Start() {
    if (!spawnCoins) return;
    // The arc's points must be set before it is sampled for the coins below.
    SetLerpValues();
    const GameObject* coin = coinPrefab.Get();
    if (!coin) return;
    // Lays n - 1 coins, at i / (n + 2) of the arc: a count of 5 gives four coins at 1/7, 2/7, 3/7
    // and 4/7. A count of 1 or less lays none.
    const int n = numberOfCoins;
    // The template may wait inactive in the level: its copies are shown.
    for (int i = 1; i < n; ++i)
        if (GameObject* copy =
                Instantiate(coin, moveLerp.GetValue(static_cast<float>(i) / static_cast<float>(n + 2)), Quaternion::identity()))
            copy->SetActive(true);
}

// The middle point lies halfway between the ends, with its height taken from midAirPos: from (0,
// 0, 0) to (10, 2, 0) with midAirPos at height 8 gives (5, 8, 0). Without endPos the arc ends
// where it starts.
void Canon::SetLerpValues() {
    const Vector3 from = startPos ? startPos->position() : transform()->position();
    const Vector3 to = endPos ? endPos->position() : from;
    Vector3 mid = (from + to) * 0.5f;
    if (midAirPos) mid.y = midAirPos->position().y;
    moveLerp.SetValues(from, mid, to);
}

void Canon::TriggerRelay(Collider* other) {
    if (triggered_ || !other || !other->CompareTag("Player")) return;
    CheckPointManager::SendCheckpoint("Cannon_Started");
    // Set before the utility is looked up and not cleared afterwards, so crossing the zone again
    // neither repeats the checkpoint nor activates the utility twice.
    triggered_ = true;
    if (Player* p = Player::instance.Get())
        if (PlayerUtility* u = p->FindUtility(PlayerUtility_Canon::Key)) {
            UtilityData_Canon data;
            data.canon = Ref<Canon>(this);
            u->Activate(data);
        }
    if (GameObject* e = interactEffect.Get()) e->SetActive(false);
}

void Canon::StartCanon(Action onArrival) {
    OnArrival_ = std::move(onArrival);
    if (Manipulator* m = canonAdjuster.Get()) m->Play();
}

void Canon::StartShootAnimation() {
    if (Animator* a = animator.Get()) a->SetTrigger("Shoot");
}

void Canon::Shoot(int i) {
    if (i != 0) return;
    Transform* holder = playerHolder.Get();
    if (!holder) return;
    holder->SetParent(nullptr, true);
    // Read again at the shot, so the arc starts where startPos stands now, even if it has moved
    // since the coins were laid.
    SetLerpValues();
    holder->SetPosition(moveLerp.From);
    moveLerp.Start([this] { MoveEnd(); });
    activated_ = true;
    if (GameObject* e = shootEffect.Get()) e->SetActive(true);
    Player* p = Player::instance.Get();
    if (p)
        if (PlayerAnimator* a = p->animator.Get()) a->SetTrigger("CanonShot");
    CheckPointManager::SendCheckpoint("Cannon_ShootPlayer");
    if (p)
        if (PlayerModel* m = p->model.Get())
            if (SkinnedMeshRenderer* mesh = m->mesh.Get()) mesh->SetEnabled(true);
}

void Canon::Update() {
    if (!activated_) return;
    const Vector3 at = moveLerp.GetValue();
    // GetValue can run MoveEnd through the callback given to Start. The holder is then already at
    // the exact end point, and writing the sampled position would overwrite it.
    if (!activated_) return;  // landed inside GetValue
    if (Transform* holder = playerHolder.Get()) holder->SetPosition(at);
}

// Clears the flag first so Update stops moving the holder, and runs the stored action last, when
// the holder is already in place.
void Canon::MoveEnd() {
    activated_ = false;
    if (Transform* holder = playerHolder.Get()) holder->SetPosition(moveLerp.To);
    if (GameObject* e = arrivalEffect.Get()) e->SetActive(true);
    if (OnArrival_) OnArrival_();
}

}  // namespace heft
