#pragma once
// The root of the character: holds every part of the assembly, handles death, finish and
// the fall-out bounds, and is the one current player (instance). Trigger events reach it
// through the collider or rigid body on its own object.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"
#include "engine/math/Vector3.h"
#include "game/obstacles/IWall_Bar_Button_Opener.h"
#include "game/setpieces/PlayerUtility.h"

namespace heft {

template <class T>
class TypeBuilder;
class Material;
class Transform;
class PlayerMovement;
class PlayerAnimator;
class PlayerSlider;
class PlayerScaler;
class PlayerCamera;
class PlayerCollider;
class PlayerModel;
class WeaponSystem_Player;
class PlayerRigidBody;
class PlayerRagdol;
class Player_Gravity;
class Player_Key;
class PetSystem_Player;

class Player final : public Behaviour, public IWall_Bar_Button_Opener {
public:
    static void Reflect(TypeBuilder<Player>& t);

    static SessionStatic<Ref<Player>> instance;

    // The player behind an object tagged "Player": the one above it in the hierarchy, or,
    // for the parts that leave the character's hierarchy (the detached controller), the
    // current player. Null for anything else.
    static Player* Of(const GameObject* tagged);

    Ref<PlayerMovement> movement;
    Ref<PlayerAnimator> animator;
    Ref<PlayerSlider> slider;
    Ref<PlayerScaler> scaler;
    Ref<PlayerCamera> camController;
    Ref<PlayerCollider> coll;
    Ref<PlayerModel> model;
    Ref<PlayerRigidBody> body;
    Ref<PlayerRagdol> ragdol;
    Ref<Player_Gravity> gravity;
    Ref<Player_Key> key;
    Ref<PetSystem_Player> pet;
    Ref<WeaponSystem_Player> weapon;
    Ref<Behaviour> magnet;  // its class comes with a later feature
    StringPlayerUtility Utilities;       // filled by the utilities themselves, never loaded
    std::vector<Material*> ReviveMats;

    // Force of the shove the ragdoll gets from the point that hit the player.
    static constexpr float RagdolPushForce = 5.0f;

    void Die(const std::string& reason);
    void GotShot(Vector3 position);
    void GotStabbed(Vector3 position);
    void EnableRagdol(Vector3 position, bool removeY);
    // The body left behind when a revive replaces this player.
    void DestroyObj();
    void Revive();
    void EndLevel();
    void PushPlayer();
    float GetSliderValue() const;
    // The utility registered under `key` (its class name); null, with an error naming the
    // key, when the player has none: a level used a set piece this player cannot ride.
    PlayerUtility* FindUtility(std::string_view key) const;
    void SetRagdolTransform(Transform* t);
    Transform* ragdolTransform() const { return ragdolTransform_.Get(); }

    bool isDead() const { return isDead_; }

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<Transform> ragdolTransform_;
    bool isDead_ = false;
};

}  // namespace heft
