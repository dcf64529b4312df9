/*
 * Writes the stored rotation on every Update while makeFix is set, overriding turns made since the
 * last one; clearing makeFix stops the writes.
 */
#include "game/interactables/FixedRotation.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

void FixedRotation::Reflect(TypeBuilder<FixedRotation>& t) {
    t.Base<Behaviour>().Field("rotation", &FixedRotation::rotation).Field("makeFix", &FixedRotation::makeFix);
}

void FixedRotation::Update() {
    if (makeFix) transform()->SetRotation(rotation);
}

}  // namespace heft
