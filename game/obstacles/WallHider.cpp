/*
 * Swaps a wall between two material lists set in its data, with both directions going through
 * Apply. Nothing is captured from the renderer, so UnHide puts on NormalMats and not whatever was
 * there before Hide.
 */
#include "game/obstacles/WallHider.h"

#include "engine/render/Material.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"

namespace heft {

void WallHider::Reflect(TypeBuilder<WallHider>& t) {
    t.Base<Hideable>()
        .Field("myRenderer", &WallHider::myRenderer)
        .Field("NormalMats", &WallHider::NormalMats)
        .Field("HideableMats", &WallHider::HideableMats);
}

namespace {
// Both sides must have exactly one material for the single swap; one material on a two-slot
// renderer goes through the list call.
void Apply(Renderer& r, const std::vector<Material*>& mats) {
    // A one-material wall (the usual) swaps in place: walls change every few frames of a run.
    if (mats.size() == 1 && r.sharedMaterials().size() == 1) r.SetSharedMaterial(mats[0]);
    else r.SetSharedMaterials(mats);
}
}  // namespace

void WallHider::Hide() {
    if (Renderer* r = myRenderer.Get()) Apply(*r, HideableMats);
    else Debug::LogError(Str("WallHider '", gameObject()->name(), "': no myRenderer"));
}

void WallHider::UnHide() {
    if (Renderer* r = myRenderer.Get()) Apply(*r, NormalMats);
}

}  // namespace heft
