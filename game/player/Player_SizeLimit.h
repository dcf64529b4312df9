#pragma once
// A zone that caps the size value of the player inside it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class Collider;

class Player_SizeLimit final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Player_SizeLimit>& t);

    float Limit = 1.0f;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace heft
