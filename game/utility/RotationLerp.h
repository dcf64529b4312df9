#pragma once
// Rotates its object from startLerp's From to To and, with Return, back through
// returnLerp; callbacks run when the first rotation and the whole run complete.
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/utility/QuaternionLerp.h"

namespace heft {

template <class T>
class TypeBuilder;

class RotationLerp : public Behaviour {
public:
    static void Reflect(TypeBuilder<RotationLerp>& t);

    bool localRotation = false;
    QuaternionLerp startLerp;
    QuaternionLerp returnLerp;
    bool Return = false;

    // Ignored while running.
    void Activate();
    void Activate(Action onFinishedCallback, Action onFinishedStartingLerpCallback);
    bool IsActivated() const { return activated; }

    void Update() override;

private:
    void OnStartFinished();
    void OnReturnFinished();
    static void RunAll(std::vector<Action>& list);
    QuaternionLerp& current() { return currentLerp == 0 ? startLerp : returnLerp; }

    int currentLerp = 0;
    bool activated = false;
    std::vector<Action> onFinished;
    std::vector<Action> onFinishedStartingLerp;
};

}  // namespace heft
