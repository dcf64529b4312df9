#pragma once
// Restarts the level by itself a moment after the run ends: 0.2 s after a win, 1.5 s
// after a loss, counted in real time so a paused game (time scale 0) still restarts.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class Transform;
struct Game_GameEnded;

class Ending final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Ending>& t);

    static constexpr float kWinDelay = 0.2f;
    static constexpr float kLoseDelay = 1.5f;

    std::vector<Ref<Transform>> Ground;  // level data the countdown does not use

    void Start() override;
    void Update() override;
    void OnGameEnded(Game_GameEnded& message);
    // Arms the countdown directly (designer events).
    void Activate(float seconds);

    bool activated() const { return activated_; }
    float timer() const { return timer_; }

private:
    bool activated_ = false;
    float timer_ = 0.0f;
};

}  // namespace heft
