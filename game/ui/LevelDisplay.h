#pragma once
// The level label: startingText followed by the current level plus `extra` (the bar's
// far end shows the next level with extra 1). Hidden in the kill-all-enemies mode.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class Message;
class Text;

class LevelDisplay final : public Behaviour {
public:
    static void Reflect(TypeBuilder<LevelDisplay>& t);

    Ref<Text> levelText;
    std::string startingText;  // carries its own space: no separator is added
    int extra = 0;

    void Start() override;
    void OnKillAllEnemiesActivated(Message& message);
};

}  // namespace heft
