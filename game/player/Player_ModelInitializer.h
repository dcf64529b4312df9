#pragma once
// On a character model: hands the model's magnet visual to the current player's magnet,
// so each model brings its own.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class GameObject;

class Player_ModelInitializer final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Player_ModelInitializer>& t);

    Ref<GameObject> Magnet;

    void Start() override;
};

}  // namespace heft
