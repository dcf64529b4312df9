#pragma once
// The contract of every movement and camera state: a plain object owned by its host
// component (its designer values are stored with the host), run one at a time.
#include <string>

namespace heft {

class Player;

class Player_State {
public:
    virtual ~Player_State() = default;

    // Sets the owner and Name (the state's class name), then OnInitialize.
    void Initialize(Player* owner);

    std::string Name;

    virtual void OnInitialize(Player* owner) { (void)owner; }
    virtual void StateStarted() {}
    virtual void StateEnded() {}
    virtual void FrameUpdate() {}
    virtual void PhysicsUpdate() {}

protected:
    Player* player = nullptr;
};

}  // namespace heft
