#pragma once
// Hides its object in levels where the magnet power-up does not exist.
#include "engine/core/Behaviour.h"

namespace heft {

template <class T>
class TypeBuilder;

class PowerUps_Magnet_DisableIfNotEnabled final : public Behaviour {
public:
    static void Reflect(TypeBuilder<PowerUps_Magnet_DisableIfNotEnabled>& t);
    void Start() override;
};

}  // namespace heft
