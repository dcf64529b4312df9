#include "game/obstacles/Hideable.h"

#include "engine/reflect/TypeBuilder.h"

namespace heft {

namespace {
// Objects in memory, not session state: a reset while some exist would make it lie.
int& LiveCount() {
    static int n = 0;
    return n;
}
}  // namespace

Hideable::Hideable() { ++LiveCount(); }
Hideable::~Hideable() { --LiveCount(); }
bool Hideable::AnyExists() { return LiveCount() > 0; }

void Hideable::Reflect(TypeBuilder<Hideable>& t) {
    t.Base<Behaviour>().Method("Hide", &Hideable::Hide).Method("UnHide", &Hideable::UnHide);
}

}  // namespace heft
