#pragma once
// Base of the things a player knocks over (dominoes, pins, balls, pillars). The object
// waits kinematic with a trigger collider; a player whose size lies in [minSize, maxSize]
// (both ends included), or an already knocked object, knocks it: the collider turns solid,
// the body dynamic and it is pushed away from whatever hit it. A player of the wrong size
// meets playerBlocker instead, when there is one.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace heft {

template <class T>
class TypeBuilder;
class Collider;
class PlayerSlider;
class Rigidbody;
class Transform;

class InteractableBase : public Behaviour {
public:
    static void Reflect(TypeBuilder<InteractableBase>& t);

    Ref<Rigidbody> body;
    Ref<Collider> col;
    Ref<Collider> playerBlocker;
    float minSize = 0.0f;
    float maxSize = 1.0f;
    float extraForce = 100.0f;
    Ref<Transform> forcePosition;
    bool OnlyOnce = false;

    bool IsTriggered() const { return isTriggered; }
    float PlayerSize() const { return playerSize; }
    bool InSizeRange(float v) const { return v >= minSize && v <= maxSize; }

    // Hooks, in slot order. OnInteract knocks the object as if hit from `position`.
    virtual void OnStart();
    virtual void OnInteract(Vector3 position);
    virtual void OnTriggerEnterEvent(Collider& other);
    virtual void OnCollisionEnterEvent(Collision& other);

    void SliderchangedHandle(float v);

    void Start() override { OnStart(); }
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override { OnTriggerEnterEvent(other); }
    void OnCollisionEnter(Collision& other) override { OnCollisionEnterEvent(other); }

protected:
    // The shared contact rule: a player in range, or a knocked interactable (chains).
    void HandleContact(GameObject* other);
    bool isTriggered = false;
    float playerSize = 0.5f;

private:
    Ref<PlayerSlider> slider_;
};

}  // namespace heft
