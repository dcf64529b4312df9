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

void WallHider::Hide() {
    if (Renderer* r = myRenderer.Get()) r->SetSharedMaterials(HideableMats);
    else Debug::LogError(Str("WallHider '", gameObject()->name(), "': no myRenderer"));
}

void WallHider::UnHide() {
    if (Renderer* r = myRenderer.Get()) r->SetSharedMaterials(NormalMats);
}

}  // namespace heft
