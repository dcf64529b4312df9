/*
 * Registers both bone references for reflection; the struct has no base to register.
 */
#include "game/player/BodyParts.h"

#include "engine/reflect/TypeBuilder.h"

namespace heft {

void BodyParts::Reflect(TypeBuilder<BodyParts>& t) {
    t.Field("originalPart", &BodyParts::originalPart).Field("shadow", &BodyParts::shadow);
}

}  // namespace heft
