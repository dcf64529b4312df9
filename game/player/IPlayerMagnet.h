#pragma once
// What the player's magnet offers a character model: it takes the model's own magnet
// visual. The magnet pickup implements it.
namespace heft {

class GameObject;

class IPlayerMagnet {
public:
    virtual ~IPlayerMagnet() = default;
    virtual void Initialize(GameObject* magnet) = 0;
};

}  // namespace heft
