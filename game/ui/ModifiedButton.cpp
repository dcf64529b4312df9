/*
 * Reflects what Button reflects and adds no fields of its own.
 */
#include "game/ui/ModifiedButton.h"

#include "engine/reflect/TypeBuilder.h"

namespace heft {

void ModifiedButton::Reflect(TypeBuilder<ModifiedButton>& t) { t.Base<Button>(); }

}  // namespace heft
