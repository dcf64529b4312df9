#pragma once
// On the player: the point a pet runs after.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class Transform;
class Player;

class PetSystem_Player final : public Behaviour {
public:
    static void Reflect(TypeBuilder<PetSystem_Player>& t);

    Ref<Player> player;
    Ref<Transform> followPoint;
};

}  // namespace heft
