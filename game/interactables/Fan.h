#pragma once
// A fan that carries the character: inside its column gravity is off and the vertical
// speed is steered back into the band between DownPoint and UpPoint. Leaving it puts a
// light gravity (10) on the character, so it floats down rather than drops.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class Player;
class Transform;

class Fan final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Fan>& t);

    static constexpr float GravityAfterFan = 10.0f;

    float UpForce = 300.0f;
    float DownForce = -120.0f;
    Ref<Transform> UpPoint;
    Ref<Transform> DownPoint;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    static Player* PlayerOf(Collider& other);
};

}  // namespace heft
