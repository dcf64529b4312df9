#pragma once
// The revive screen's countdown: while the offer is open it counts whole seconds down in
// real time (the game's time is frozen) and, at zero, answers the offer as its no-thanks
// button would. It holds still while the video plays.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class ReviveManager;
class Text;

class ReviveCountdown final : public Behaviour {
public:
    static void Reflect(TypeBuilder<ReviveCountdown>& t);

    float Seconds = 5.0f;
    Ref<Text> countdownText;
    Ref<ReviveManager> revive;

    float Remaining() const { return remaining_; }

    void OnEnable() override;
    void Update() override;

private:
    void Show();
    float remaining_ = 0.0f;
};

}  // namespace heft
