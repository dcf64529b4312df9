#pragma once
// The gravity capsule (tagged "PlayerGravity"): a rigid body that follows the character
// and takes forces meant for it. It leaves the player hierarchy when it starts.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace heft {

template <class T>
class TypeBuilder;
class Player;
class Rigidbody;

class Player_Gravity final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Player_Gravity>& t);

    Ref<Player> player;
    Ref<Rigidbody> myBody;

    void AddForce(Vector3 force);
    void Start() override;
};

}  // namespace heft
