/*
 * Registers the hint's target, sizes and distances as fields; the class carries data that
 * PathBotRoute reads when it builds the bot's route.
 */
#include "game/runner/PathBotHint.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

void PathBotHint::Reflect(TypeBuilder<PathBotHint>& t) {
    t.Base<Behaviour>()
        .Field("target", &PathBotHint::target)
        .Field("size", &PathBotHint::size)
        .Field("before", &PathBotHint::before)
        .Field("after", &PathBotHint::after)
        .Field("afterSize", &PathBotHint::afterSize);
}

}  // namespace heft
