/*
 * Shows a charge on a row of renderers by swapping shared materials, starting from empty.
 */
#include "game/setpieces/HamsterWheel_Filler.h"

#include <cmath>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace heft {

void HamsterWheel_Filler::Reflect(TypeBuilder<HamsterWheel_Filler>& t) {
    t.Base<Behaviour>()
        .Field("fillers", &HamsterWheel_Filler::fillers)
        .Field("fillMaterial", &HamsterWheel_Filler::fillMaterial)
        .Field("emptyMaterial", &HamsterWheel_Filler::emptyMaterial)
        .Field("activeMaterial", &HamsterWheel_Filler::activeMaterial)
        .Method("Fill", &HamsterWheel_Filler::Fill)
        .Method("Activate", &HamsterWheel_Filler::Activate);
}

void HamsterWheel_Filler::Start() { Fill(0.0f); }

void HamsterWheel_Filler::Fill(float value) {
    const int n = static_cast<int>(fillers.size());
    // Rounds down, so a segment lights only when fully earned: with 8 segments, 0.5 lights 4 and
    // 0.99 lights 7. Values above 1 light the whole row, negative ones none.
    const int k = static_cast<int>(std::floor(value * static_cast<float>(n)));
    for (int i = 0; i < n; ++i)
        if (Renderer* r = fillers[static_cast<size_t>(i)].Get()) r->SetSharedMaterial(i < k ? fillMaterial : emptyMaterial);
}

// Overrides the fill on the whole row; a later Fill replaces it again.
void HamsterWheel_Filler::Activate() {
    for (const Ref<Renderer>& f : fillers)
        if (Renderer* r = f.Get()) r->SetSharedMaterial(activeMaterial);
}

}  // namespace heft
