#pragma once
// Standing still: the character stays where it is.
#include "game/player/PlayerMovement_Base.h"

namespace heft {

template <class T>
class TypeBuilder;

class PlayerMovement_None final : public PlayerMovement_Base {
public:
    static void Reflect(TypeBuilder<PlayerMovement_None>& t);
    void StateStarted() override;
};

}  // namespace heft
