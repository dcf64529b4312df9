#pragma once
// The level's choice of on-screen slider look: one SliderManager_Slider per look, Index
// picks the one the player's slider uses.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"

namespace heft {

template <class T>
class TypeBuilder;
class SliderManager_Slider;

class SliderManager final : public Behaviour {
public:
    static void Reflect(TypeBuilder<SliderManager>& t);

    static SessionStatic<Ref<SliderManager>> instance;

    std::vector<Ref<SliderManager_Slider>> sliders;
    int Index = 0;

    // Clamps Index into the list (and keeps it), shows that set and returns it; null
    // when the list holds no live set.
    SliderManager_Slider* GetSlider();

    void Awake() override;
};

}  // namespace heft
