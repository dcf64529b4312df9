#include "game/obstacles/Hideable.h"

#include "engine/reflect/TypeBuilder.h"

namespace heft {

void Hideable::Reflect(TypeBuilder<Hideable>& t) {
    t.Base<Behaviour>().Method("Hide", &Hideable::Hide).Method("UnHide", &Hideable::UnHide);
}

}  // namespace heft
