/*
 * Carries the player into a cannon, through the shot and back to running. OnActivate stops
 * movement and delays the jump; EnterCanon sets up the curve that Update follows; EnterDone fixes
 * the player to the seat and passes StartCanon a callback that leads to OnArrival. The player root
 * and the MovementTransform are moved, parented and released as a pair, so that neither is left
 * behind. The activated_ flag is up only while the curve is running.
 */
#include "game/setpieces/PlayerUtility_Canon.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/analytics/CheckPointManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerModel.h"
#include "game/player/PlayerMovement.h"
#include "game/setpieces/Canon.h"

namespace heft {

void UtilityData_Canon::Reflect(TypeBuilder<UtilityData_Canon>& t) {
    t.Base<Utility_Data>().Field("canon", &UtilityData_Canon::canon);
}

void PlayerUtility_Canon::Reflect(TypeBuilder<PlayerUtility_Canon>& t) {
    t.Base<PlayerUtility>()
        .Field("enterAnimation", &PlayerUtility_Canon::enterAnimation)
        .Field("enterAnimationDelay", &PlayerUtility_Canon::enterAnimationDelay)
        .Field("enterLerp", &PlayerUtility_Canon::enterLerp);
}

void PlayerUtility_Canon::OnActivate(Utility_Data& data) {
    auto* d = dynamic_cast<UtilityData_Canon*>(&data);
    if (!d) return;
    canon_ = d->canon;
    Player* p = player.Get();
    if (!p) return;
    if (PlayerMovement* m = p->movement.Get()) m->SetState(&m->noneMovement);
    if (PlayerAnimator* a = p->animator.Get()) a->SetTrigger("EnterCanon");
    Invoke(&PlayerUtility_Canon::EnterCanon, enterAnimationDelay);
}

void PlayerUtility_Canon::EnterCanon() {
    Canon* c = canon_.Get();
    Player* p = player.Get();
    if (!c || !p || !c->playerHolder) return;
    const Vector3 from = p->transform()->position();
    const Vector3 to = c->playerHolder->position();
    enterLerp.SetValues(from, c->midEnterPos ? c->midEnterPos->position() : (from + to) * 0.5f, to);
    // enterAnimation includes the delay already spent: 0.9 - 0.25 leaves 0.65 seconds for the
    // curve.
    enterLerp.Timer.duration = enterAnimation - enterAnimationDelay;
    enterLerp.Start([this] { EnterDone(); });
    activated_ = true;
}

void PlayerUtility_Canon::Update() {
    if (!activated_) return;
    const Vector3 at = enterLerp.GetValue();
    // EnterDone has then parented both transforms to the seat, and writing the curve position
    // would disturb that.
    if (!activated_) return;  // seated inside GetValue
    Player* p = player.Get();
    if (!p) return;
    p->transform()->SetPosition(at);
    if (PlayerMovement* m = p->movement.Get())
        if (Transform* mt = m->MovementTransform.Get()) mt->SetPosition(at);
}

void PlayerUtility_Canon::EnterDone() {
    activated_ = false;
    Canon* c = canon_.Get();
    Player* p = player.Get();
    Transform* holder = c ? c->playerHolder.Get() : nullptr;
    if (!p || !holder) return;
    PlayerMovement* m = p->movement.Get();
    Transform* mt = m ? m->MovementTransform.Get() : nullptr;
    // Placed on the seat before parenting, because SetParent keeps the world pose and would
    // otherwise keep any offset too.
    p->transform()->SetPosition(holder->position());
    if (mt) mt->SetPosition(holder->position());
    if (m)
        if (Transform* rot = m->rotationTransform.Get()) rot->SetRotation(holder->rotation());
    if (mt) mt->SetParent(holder, true);
    p->transform()->SetParent(holder, true);
    if (PlayerModel* model = p->model.Get())
        if (SkinnedMeshRenderer* mesh = model->mesh.Get()) mesh->SetEnabled(false);
    // The callback may run after this component is destroyed, so it holds a Ref and looks the
    // component up instead of capturing this.
    Ref<PlayerUtility_Canon> self(this);
    c->StartCanon([self] {
        if (PlayerUtility_Canon* u = self.Get()) u->OnArrival();
    });
}

void PlayerUtility_Canon::OnArrival() {
    Canon* c = canon_.Get();
    Player* p = player.Get();
    if (!p) return;
    PlayerMovement* m = p->movement.Get();
    Transform* mt = m ? m->MovementTransform.Get() : nullptr;
    // Both transforms are detached before being turned and moved, so the seat's later motion no
    // longer drags them along.
    if (mt) mt->SetParent(nullptr, true);
    p->transform()->SetParent(nullptr, true);
    // Unparenting keeps the seat's aim (its pitch): stand the runner upright again,
    // keeping only its heading, or it runs on tilted and wedges against the next wall.
    auto upright = [](Transform* t) {
        if (!t) return;
        const Vector3 e = t->eulerAngles();
        // An aim of (-40, 90, 0) becomes (0, 90, 0).
        t->SetEulerAngles({0.0f, e.y, 0.0f});
    };
    upright(mt);
    upright(p->transform());
    if (m) upright(m->rotationTransform.Get());
    if (c && c->endPos) {
        const Vector3 at = c->endPos->position();
        if (mt) mt->SetPosition(at);
        p->transform()->SetPosition(at);
    }
    if (PlayerAnimator* a = p->animator.Get()) a->GoToIdle(0.05f);
    if (m) m->SetState(&m->normalImprovedMovement);
    CheckPointManager::SendCheckpoint("Cannon_Landed");
    // Comes last, so the hand-back callback finds the player upright and in normal movement.
    Done();
}

}  // namespace heft
