#pragma once
// The rideable pet set piece: a player in the size range who walks into the mount zone
// rides the pet (PlayerUtility_CatRiding, with the cat movement state) until the dismount
// zone, where the ride ends.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/player/PetData.h"

namespace heft {

template <class T>
class TypeBuilder;
class Transform;
class GameObject;
class Collider;

class PetRider final : public Behaviour {
public:
    static void Reflect(TypeBuilder<PetRider>& t);

    PetData petData;
    Ref<Transform> playerFollowPoint;
    Ref<GameObject> enterCollider;
    Ref<GameObject> exitCollider;
    float minSize = 0.0f;
    float maxSize = 1.0f;

    // Relay of both zones.
    void TriggerEnterEvent(Collider* other);
    void PlayerEnter();
    void PlayerDone();
    void ActivateUtility();

    bool done() const { return done_; }

    void Start() override;

private:
    bool done_ = false;
};

}  // namespace heft
