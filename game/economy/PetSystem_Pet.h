#pragma once
// The root of a pet that runs after the current player: its parts find their target here.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class Transform;
class Player;
class PetSystem_Player;
class PetSystem_Pet_Animator;

class PetSystem_Pet final : public Behaviour {
public:
    static void Reflect(TypeBuilder<PetSystem_Pet>& t);

    Ref<PetSystem_Pet_Animator> animator;

    // Null while there is no player, or the player carries no follow point.
    Player* player() const;
    PetSystem_Player* player_Pet() const;
    Transform* followPoint() const;
};

}  // namespace heft
