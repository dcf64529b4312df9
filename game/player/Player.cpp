/*
 * Joins the character's parts and turns contacts and hits into queued run messages. Trigger
 * volumes report a finish or a fall, while shots and stabs first swap the live body for the
 * ragdoll and then go through Die, whose isDead_ flag drops repeats. The parts are reached through
 * references that may be empty, and an absent part is skipped while the rest of the work goes on.
 */
#include "game/player/Player.h"

#include "engine/core/Debug.h"
#include "game/combat/WeaponSystem_Player.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/analytics/CheckPointManager.h"
#include "game/economy/PetSystem_Player.h"
#include "game/core/Msg.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerCollider.h"
#include "game/player/PlayerMessages.h"
#include "game/player/PlayerModel.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerRagdol.h"
#include "game/player/PlayerRigidBody.h"
#include "game/player/PlayerScaler.h"
#include "game/player/Player_Gravity.h"
#include "game/player/Player_Key.h"
#include "game/player/PlayerCamera.h"
#include "game/player/PlayerSlider.h"

namespace heft {

SessionStatic<Ref<Player>> Player::instance;

void Player::Reflect(TypeBuilder<Player>& t) {
    t.Base<Behaviour>()
        .Field("movement", &Player::movement)
        .Field("animator", &Player::animator)
        .Field("slider", &Player::slider)
        .Field("scaler", &Player::scaler)
        .Field("camController", &Player::camController)
        .Field("coll", &Player::coll)
        .Field("model", &Player::model)
        .Field("body", &Player::body)
        .Field("ragdol", &Player::ragdol)
        .Field("gravity", &Player::gravity)
        .Field("key", &Player::key)
        .Field("pet", &Player::pet)
        .Field("weapon", &Player::weapon)
        .Field("magnet", &Player::magnet)
        .Field("ReviveMats", &Player::ReviveMats)
        .Method("DestroyObj", &Player::DestroyObj)
        .Method("Revive", &Player::Revive)
        .Method("EndLevel", &Player::EndLevel)
        .Method("PushPlayer", &Player::PushPlayer);
}

Player* Player::Of(const GameObject* tagged) {
    if (!tagged || !tagged->CompareTag("Player")) return nullptr;
    // The hierarchy is asked first because instance names whichever player woke last, which need
    // not be the owner of this object.
    if (Player* p = tagged->GetComponentInParent<Player>()) return p;
    return instance.Get();
}

void Player::Awake() { instance = Ref<Player>(this); }

void Player::OnTriggerEnter(Collider& other) {
    if (other.CompareTag("FinishLine")) {
        CheckPointManager::SendCheckpoint("Finish_Line");
        EndLevel();
    } else if (other.CompareTag("Bounds")) {
        // Every fall counts, dead or not: the revive manager decides what it means.
        CheckPointManager::SendCheckpoint("Fallen");
        // Queued directly because Die would drop the message once isDead_ is set. The flag is left
        // as it was, so a fall alone does not mark the player dead.
        Msg::Queue<Player_Msg_Death>(std::string("fallen"));
    }
}

void Player::EndLevel() { Msg::Queue<Player_Msg_FinishLine>(); }

void Player::Die(const std::string& reason) {
    if (isDead_) return;
    isDead_ = true;
    Msg::Queue<Player_Msg_Death>(reason);
}

void Player::GotShot(Vector3 position) {
    // The check inside Die is not enough here: without this one, a second bullet would run
    // EnableRagdol again and push the body once more.
    if (isDead_) return;
    EnableRagdol(position, true);
    Die("Bullet");
}

void Player::GotStabbed(Vector3 position) {
    if (isDead_) return;
    EnableRagdol(position, false);
    Die("Stabbed");
}

// Quiets the live body first (movement, collider, animator, mesh), then detaches, activates and
// pushes the ragdoll. It does not look at isDead_ or set it; the callers pair it with Die.
void Player::EnableRagdol(Vector3 position, bool removeY) {
    PlayerMovement* m = movement.Get();
    if (m) m->StopMovement();
    if (PlayerCollider* c = coll.Get()) c->Disable();
    if (PlayerAnimator* a = animator.Get()) a->Disable();
    if (PlayerModel* pm = model.Get())
        if (SkinnedMeshRenderer* mesh = pm->mesh.Get()) mesh->SetEnabled(false);
    PlayerRagdol* r = ragdol.Get();
    if (r) r->ShadowPlayer();
    if (Transform* root = ragdolTransform_.Get()) {
        // Once out of the hierarchy, the ragdoll no longer follows the character's transform and
        // stays active when DestroyObj switches the player object off.
        root->SetParent(nullptr);
        root->gameObject()->SetActive(true);
    }
    const Transform* here = m && m->BaseTransform ? m->BaseTransform.Get() : transform();
    // The vector runs from the hit point to the body, so the shove leads away from the hit: a body
    // at z 5 hit from z 2 gets +3 along z. Without a BaseTransform, this object's own position is
    // used.
    if (r) r->PushPlayer(here->position() - position, removeY, RagdolPushForce);
}

// Works whether or not EnableRagdol ran before. After a shot the ragdoll is already detached and
// is only recoloured; after a fall it may still be a child and has to be taken out before the
// object is deactivated.
void Player::DestroyObj() {
    if (PlayerMovement* m = movement.Get()) m->TurnOff();
    if (WeaponSystem_Player* w = weapon.Get()) w->TurnOff();
    Transform* root = ragdolTransform_.Get();
    if (root) {
        // A ragdoll still inside the body would vanish with it: the body is left behind in
        // the world, where the player fell.
        if (root->IsChildOf(transform())) root->SetParent(nullptr, true);
        root->gameObject()->SetActive(true);
    }
    gameObject()->SetActive(false);
    if (root)
        if (SkinnedMeshRenderer* mesh = root->gameObject()->GetComponentInChildren<SkinnedMeshRenderer>(true))
            mesh->SetSharedMaterials(ReviveMats);
}

void Player::Revive() {
    if (PlayerMovement* m = movement.Get()) m->Revive();
}

void Player::PushPlayer() {
    if (PlayerMovement* m = movement.Get()) m->SetState(&m->playerMovement_push);
}

float Player::GetSliderValue() const {
    const PlayerSlider* s = slider.Get();
    // Without a slider the middle of the 0..1 size range is reported.
    return s ? s->GetValue() : 0.5f;
}

PlayerUtility* Player::FindUtility(std::string_view key) const {
    // By view: the callers' keys are literals longer than a short string.
    for (const auto& [k, found] : Utilities)
        if (k == key) {
            // A matching key with an empty reference ends the search and gets the same error as a
            // key that was never registered.
            if (PlayerUtility* u = found.Get()) return u;
            break;
        }
    Debug::LogError("Player '" + gameObject()->name() + "' has no " + std::string(key) + "; the set piece does nothing");
    return nullptr;
}

void Player::SetRagdolTransform(Transform* t) { ragdolTransform_ = Ref<Transform>(t); }

}  // namespace heft
