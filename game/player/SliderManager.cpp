/*
 * Publishes itself as the shared instance on Awake and hands out the slider set that Index picks,
 * activating it on the way. An empty list or a missing entry is logged and gives null, so callers
 * must check the result.
 */
#include "game/player/SliderManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/SliderManager_Slider.h"

namespace heft {

SessionStatic<Ref<SliderManager>> SliderManager::instance;

void SliderManager::Reflect(TypeBuilder<SliderManager>& t) {
    t.Base<Behaviour>().Field("sliders", &SliderManager::sliders).Field("Index", &SliderManager::Index);
}

void SliderManager::Awake() { instance = this; }

SliderManager_Slider* SliderManager::GetSlider() {
    // Has to come before the clamp: with no entries the upper bound would be -1, below the lower
    // one, which std::clamp does not allow.
    if (sliders.empty()) {
        Debug::LogError(Debug::Str("SliderManager '", gameObject()->name(), "': sliders is empty"));
        return nullptr;
    }
    // With 3 sets, an Index of 7 becomes 2 and -1 becomes 0.
    Index = std::clamp(Index, 0, static_cast<int>(sliders.size()) - 1);
    SliderManager_Slider* set = sliders[static_cast<size_t>(Index)].Get();
    if (!set) {
        Debug::LogError(Debug::Str("SliderManager '", gameObject()->name(), "': sliders[", Index, "] is missing"));
        return nullptr;
    }
    // Activates the chosen set only; the others are not hidden here.
    set->gameObject()->SetActive(true);
    return set;
}

}  // namespace heft
