#pragma once
// Knocked back by an obstacle: slides straight backwards from the facing for a while,
// without collision, then runs normally again.
#include "game/player/PlayerMovement_Base.h"

namespace heft {

template <class T>
class TypeBuilder;

class PlayerMovement_Push final : public PlayerMovement_Base {
public:
    static void Reflect(TypeBuilder<PlayerMovement_Push>& t);

    float timeBeingPushed = 0.3f;  // seconds
    float pushAmount = 5.0f;       // metres per second

    void StateStarted() override;
    void PhysicsUpdate() override;

    float timeRemaining() const { return timeRemaining_; }

private:
    float timeRemaining_ = 0.0f;
};

}  // namespace heft
