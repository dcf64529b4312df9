#pragma once
// A door that opens when the player, after entering its zone, sets the body within 0.01
// of the target size. The texts (UI Text on world-space canvases over the door) show the
// target and the current size as percentages.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class Text;
class Wall;

class Scale_Door final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Scale_Door>& t);

    Ref<Wall> wall;
    float TargetScale = 0.0f;
    Ref<Text> TargetScaleText;
    Ref<Text> CurrentScaleText;

    // Starts watching the slider and compares at once; does nothing while watching.
    void ActivateScale();
    void OnSliderChanged(float value);
    bool IsWatching() const { return scaleActive; }
    float currentScale() const { return CurrentScale; }

    // A size as the door prints it: value x 100, up to 7 significant digits, no sign.
    static void FormatPercent(float value, char (&out)[32]);

    void Start() override;
    void OnTriggerEnter(Collider& other) override;

private:
    bool scaleActive = false;
    float CurrentScale = 0.0f;
};

}  // namespace heft
