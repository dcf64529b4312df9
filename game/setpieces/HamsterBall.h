#pragma once
// The hamster ball set piece: a player in the ball's size range who walks into its enter
// zone climbs in and rolls it (PlayerUtility_HamsterBall does the ride) until the ball
// reaches the exit zone, where the ride ends and the ball vanishes. The ball grows with
// the player's size. The component sits on the ball's own object (with its body and
// collider): the exit zone knows the ball by it.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace heft {

template <class T>
class TypeBuilder;
class Transform;
class GameObject;
class Rigidbody;
class Collider;
struct Game_GameStarted;
struct Game_GameEnded;

class HamsterBall final : public Behaviour {
public:
    static void Reflect(TypeBuilder<HamsterBall>& t);

    Ref<Rigidbody> ball;  // kinematic until ridden
    Ref<Transform> playerPos;
    Ref<Collider> col;  // a trigger until ridden
    Ref<GameObject> puffEffect;
    Ref<GameObject> enterCollider;
    Ref<GameObject> exitCollider;
    Vector3 minScale{1, 1, 1};
    Vector3 maxScale{1.5f, 1.5f, 1.5f};
    float minSize = 0.0f;
    float maxSize = 1.0f;

    // Relay of both zones.
    void TriggerEnterEvent(Collider* other);
    void EnemyTrigger(Collider* other);
    void PlayerEnter();
    void PlayerDone();
    void ActivateUtility();
    void OnSliderChange(float t);
    void Done();
    // Shows the puff at `position`: a kept copy that has finished plays again from the
    // start there; only when every kept copy is still playing is the template copied.
    void PlayEnterEffect(Vector3 position);
    // The kept copies (tests).
    const std::array<Ref<GameObject>, 2>& puffCopies() const { return puffs_; }

    bool done() const { return done_; }
    bool gameStarted() const { return gameStarted_; }

    void Start() override;
    void OnDestroy() override;

    void OnGameStarted(Game_GameStarted& message);
    void OnGameEnded(Game_GameEnded& message);

private:
    bool done_ = false;
    bool gameStarted_ = false;
    bool listening_ = false;
    // A ride shows the puff twice (in and out); copying the template each time took the heap
    // for its particles, keys and lists.
    std::array<Ref<GameObject>, 2> puffs_;
};

}  // namespace heft
