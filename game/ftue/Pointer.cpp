/*
 * Runs a sprite's colour through a lerp: Bloom starts the lerp and raises activated_, Update
 * copies the lerp's value to the renderer while the flag is up, and the lerp's callback lowers it.
 */
#include "game/ftue/Pointer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"

namespace heft {

void Pointer::Reflect(TypeBuilder<Pointer>& t) {
    t.Base<Behaviour>().Field("sRenderer", &Pointer::sRenderer).Field("lerper", &Pointer::lerper).Method("Bloom", &Pointer::Bloom);
}

void Pointer::Bloom() {
    lerper.Start([this] { activated_ = false; });
    activated_ = true;
}

void Pointer::Update() {
    if (!activated_) return;
    const Color c = lerper.GetValue();
    if (SpriteRenderer* r = sRenderer.Get()) r->color = c;
}

}  // namespace heft
