#pragma once
// The movement host: runs one movement state at a time, probes the ground for the
// animator and the blob shadow, starts the run on Game_GameStarted and stops it on
// Game_GameEnded. MovementTransform (with the character controller) leaves the player
// hierarchy when the host starts, so that it moves in world space.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/player/PlayerMovement_Ball.h"
#include "game/player/PlayerMovement_Cart.h"
#include "game/player/PlayerMovement_Cat.h"
#include "game/player/PlayerMovement_None.h"
#include "game/player/PlayerMovement_NormalImproved.h"
#include "game/player/PlayerMovement_Push.h"
#include "game/player/Raycaster.h"

namespace heft {

template <class T>
class TypeBuilder;
class Transform;
class GameObject;
class CharacterController;
class Rigidbody;
class CapsuleCollider;
class TouchJoystick;
class Player;
struct Game_GameStarted;
struct Game_GameEnded;

class PlayerMovement final : public Behaviour {
public:
    static void Reflect(TypeBuilder<PlayerMovement>& t);

    // Height the blob shadow floats above the ground point.
    static constexpr float ShadowLift = 0.1f;

    Ref<Player> player;
    Ref<Transform> MovementTransform;
    Ref<Transform> BaseTransform;
    Ref<Transform> GravityTransform;
    Ref<Transform> rotationTransform;
    Ref<CharacterController> controller;
    Ref<Rigidbody> myBody;
    Ref<TouchJoystick> joyStick;
    // The joystick steering `p`: its movement's own, else the scene's (either may be null).
    static TouchJoystick* JoystickOf(const Player* p);
    Raycaster groundRaycaster;
    float GroundDistance = 0.2f;
    float CurrentGroundDistance = 0.0f;
    Ref<CapsuleCollider> gravityCapsule;
    Ref<Transform> GroundShadow;
    bool IsGrounded = false;
    Ref<Transform> playerhead;
    Ref<GameObject> hitEffect;  // template copied by SpawnhitEffect

    PlayerMovement_None noneMovement;
    PlayerMovement_NormalImproved normalImprovedMovement;
    PlayerMovement_Cart playerMovement_Cart;
    PlayerMovement_Push playerMovement_push;
    PlayerMovement_Ball playerMovement_Ball;
    PlayerMovement_Cat playerMovement_cat;

    // Ends the running state and starts s (again, when it is the running one).
    void SetState(PlayerMovement_Base* s);
    PlayerMovement_Base* currentMovement() const { return currentMovement_; }
    void StopMovement();
    void Teleport(Vector3 position);
    // Marks a player made by a revive: it runs from its first frame.
    void Revive();
    void TurnOff();
    void ChangeMinSpeed(float speed);
    void ResetMinSpeed();
    void SpawnhitEffect();

    // The steering the states follow: the joystick's direction (length at most 1), or
    // the one given by a script or the autoplay bot until it is cleared.
    Vector2 InputDirection() const;
    void SetDirectionOverride(Vector2 direction);
    void ClearDirectionOverride() { hasDirectionOverride_ = false; }

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void OnGameStarted(Game_GameStarted& message);
    void OnGameEnded(Game_GameEnded& message);

private:
    void ProbeGround();

    PlayerMovement_Base* currentMovement_ = nullptr;
    bool revive_ = false;
    bool listening_ = false;
    bool hasDirectionOverride_ = false;
    Vector2 directionOverride_;
};

}  // namespace heft
