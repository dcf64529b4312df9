#pragma once
// Makes the level's player from a template, unless the scene already has one.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class GameObject;

class Player_Spawner final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Player_Spawner>& t);

    std::vector<Ref<GameObject>> Players;
    int Index = 0;

    void Awake() override;
};

}  // namespace heft
