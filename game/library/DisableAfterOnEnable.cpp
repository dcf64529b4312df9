/*
 * Each enable draws one delay and schedules Hide with it; Hide switches off the whole object, not
 * only this component.
 */
#include "game/library/DisableAfterOnEnable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

void DisableAfterOnEnable::Reflect(TypeBuilder<DisableAfterOnEnable>& t) {
    t.Base<Behaviour>().Field("minRange", &DisableAfterOnEnable::minRange).Field("maxRange", &DisableAfterOnEnable::maxRange);
}

void DisableAfterOnEnable::OnEnable() {
    // Sorting the bounds lets them be entered in either order: 2.5 and 1.5 still give 1.5 to 2.5.
    const float lo = std::min(minRange, maxRange), hi = std::max(minRange, maxRange);
    Invoke(&DisableAfterOnEnable::Hide, Random::Range(lo, hi));
}

void DisableAfterOnEnable::Hide() {
    gameObject()->SetActive(false);
}

}  // namespace heft
