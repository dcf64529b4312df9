#pragma once
// Its presence makes the level a kill-all-enemies bonus level.
#include "engine/core/Behaviour.h"

namespace heft {

template <class T>
class TypeBuilder;

class GameMode_KillAllEnemies_Activator final : public Behaviour {
public:
    static void Reflect(TypeBuilder<GameMode_KillAllEnemies_Activator>& t);
    void Start() override;
};

}  // namespace heft
