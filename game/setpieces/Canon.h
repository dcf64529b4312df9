#pragma once
// The cannon set piece: the player climbs in (PlayerUtility_Canon), the aiming sequence
// plays and ends by starting the shoot animation, whose event fires the shot (Shoot(0));
// the seat then flies along an arc to the landing spot carrying the character. Coins may
// be laid along the first part of the arc when the level starts.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/utility/Vector3Lerp.h"

namespace heft {

template <class T>
class TypeBuilder;
class Transform;
class GameObject;
class Animator;
class Collider;
class Manipulator;

class Canon final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Canon>& t);

    ThreeVector3Lerp moveLerp;
    Ref<Transform> playerHolder;
    Ref<Transform> midEnterPos;
    Ref<Animator> animator;
    Ref<GameObject> shootEffect, interactEffect, arrivalEffect;
    Ref<Manipulator> canonAdjuster;
    Ref<Transform> startPos, midAirPos, endPos;
    bool spawnCoins = true;
    int numberOfCoins = 5;
    Ref<GameObject> coinPrefab;

    // Relay of the cannon's zone.
    void TriggerRelay(Collider* other);
    // Stores the landing callback (replacing any) and plays the aiming sequence.
    void StartCanon(Action onArrival);
    void AddOnArrival(Action onArrival) { OnArrival_ = std::move(onArrival); }
    void RemoveOnArrival() { OnArrival_ = {}; }
    void StartShootAnimation();
    // The shoot animation's event: 0 fires, anything else does nothing.
    void Shoot(int i);
    void SetLerpValues();
    void MoveEnd();

    bool triggered() const { return triggered_; }
    bool activated() const { return activated_; }

    void Start() override;
    void Update() override;

private:
    bool activated_ = false;
    bool triggered_ = false;
    Action OnArrival_;
};

}  // namespace heft
