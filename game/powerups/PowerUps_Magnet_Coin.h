#pragma once
// Put on a coin: once the player's magnet zone touches it, it flies to the player and
// shrinks. Paying for it stays with the coin's own pickup when it reaches the player.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace heft {

template <class T>
class TypeBuilder;

class PowerUps_Magnet_Coin final : public Behaviour {
public:
    static void Reflect(TypeBuilder<PowerUps_Magnet_Coin>& t);

    float SmoothTime = 10.0f;  // times the frame time

    bool activated() const { return activated_; }

    void OnTriggerEnter(Collider& other) override;
    void Update() override;

private:
    bool activated_ = false;
    Vector3 vel;
};

}  // namespace heft
