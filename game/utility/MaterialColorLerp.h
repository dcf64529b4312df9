#pragma once
// Colour flash on a renderer's own material ("_BaseColor"): StartLerp blends with
// colorLerp, ReturnColor with returnLerp. Callbacks given to StartLerp pile up until
// ReturnColor clears them, and all run when the current blend completes.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/utility/ColorLerp.h"

namespace heft {

template <class T>
class TypeBuilder;

class Renderer;

class MaterialColorLerp : public Behaviour {
public:
    static void Reflect(TypeBuilder<MaterialColorLerp>& t);

    Ref<Renderer> myRenderer;
    ColorLerp colorLerp;
    ColorLerp returnLerp;

    void StartLerp();
    void StartLerp(Action callback);
    void ReturnColor();
    bool IsActivated() const { return activated; }

    void Update() override;

private:
    void OnLerpFinished();
    ColorLerp& current() { return currentLerp == 0 ? colorLerp : returnLerp; }

    int currentLerp = 0;
    bool activated = false;
    std::vector<Action> onFinished;
};

}  // namespace heft
