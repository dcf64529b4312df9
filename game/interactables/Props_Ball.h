#pragma once
// A football: the player kicks it along the way it runs (an impulse on touching, a steady
// push while touching); it bounces back towards its start off walls (layer 12).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/Event.h"
#include "engine/math/Vector3.h"

namespace heft {

template <class T>
class TypeBuilder;
class Rigidbody;
class Transform;

class Props_Ball final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Props_Ball>& t);

    static constexpr int WallLayer = 12;

    Ref<Rigidbody> myBody;
    float ImpulseForce = 5.0f;
    float NormalForce = 5.0f;
    Vector3 ballPosition;
    // Run on every kick by the player (thud, haptics).
    Event<> OnKicked;

    void Respawn(Transform* ballPoint);

    void Start() override;
    void OnCollisionEnter(Collision& other) override;
    void OnCollisionStay(Collision& other) override;
};

}  // namespace heft
