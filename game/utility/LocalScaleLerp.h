#pragma once
// Scale pulse: goUp, then (optionally) goDown, optionally looping; starts when enabled
// if PlayOnStart.
#include "engine/core/Behaviour.h"
#include "game/utility/Vector3Lerp.h"

namespace heft {

template <class T>
class TypeBuilder;

class LocalScaleLerp : public Behaviour {
public:
    static void Reflect(TypeBuilder<LocalScaleLerp>& t);

    TwoVector3Lerp goUp;
    TwoVector3Lerp goDown;
    bool goDownWhenFinished = false;
    bool PlayOnStart = false;
    bool Loop = false;

    void StartLerp();
    bool IsActivated() const { return activated; }

    void OnEnable() override;
    void Update() override;

private:
    void OnGoUpFinished();
    void OnGoDownFinished();
    TwoVector3Lerp& current() { return currentLerp == 0 ? goUp : goDown; }

    // Which lerp runs, by index rather than pointer so a cloned component stays self-contained.
    int currentLerp = 0;
    bool activated = false;
};

}  // namespace heft
