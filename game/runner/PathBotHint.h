#pragma once
// On an obstacle or a piece of a section: how the autoplay bot gets past it. The bot
// lines up with `target` (this object when unset) `before` metres ahead of it along the
// track holding `size`, passes it, and `after` metres beyond takes `afterSize`.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class Transform;

class PathBotHint final : public Behaviour {
public:
    static void Reflect(TypeBuilder<PathBotHint>& t);
    Ref<Transform> target;
    float size = -1.0f;  // below 0: keep
    float before = 3.0f;
    float after = 1.5f;
    float afterSize = -1.0f;
};

}  // namespace heft
