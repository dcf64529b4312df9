/*
 * Registers the section type under PathSection and adds no fields.
 */
#include "game/runner/NormalSection.h"

#include "engine/reflect/TypeBuilder.h"

namespace heft {

void NormalSection::Reflect(TypeBuilder<NormalSection>& t) { t.Base<PathSection>(); }

}  // namespace heft
