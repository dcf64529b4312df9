/*
 * Saves a transform's state when a run starts and writes it back on reset. A null transform leaves
 * an earlier capture, and dataCashed, as they were.
 */
#include "game/manipulators/ManipulatorCasher.h"

#include "engine/core/Transform.h"

namespace heft {

void ManipulatorCasher::CashData(const Transform* t) {
    if (!t) return;
    InitialPosition = t->position();
    InitialRotation = t->rotation();
    InitialScale = t->localScale();
    dataCashed = true;
}

// Does not look at dataCashed; Manipulator::OnReset tests it before coming here.
void ManipulatorCasher::ResetData(Transform* t) const {
    if (!t) return;
    t->SetPosition(InitialPosition);
    t->SetRotation(InitialRotation);
    t->SetLocalScale(InitialScale);
}

}  // namespace heft
