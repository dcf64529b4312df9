#pragma once
// Hides its object in bonus levels (the usual level furniture a bonus run does without).
#include "engine/core/Behaviour.h"

namespace heft {

template <class T>
class TypeBuilder;
struct GameMode_KillAllEnemies_Msg_Activated;

class GameMode_KillAllEnemies_TurnOffIfActivated final : public Behaviour {
public:
    static void Reflect(TypeBuilder<GameMode_KillAllEnemies_TurnOffIfActivated>& t);
    void Start() override;

private:
    void OnActivated(GameMode_KillAllEnemies_Msg_Activated& m);
};

}  // namespace heft
