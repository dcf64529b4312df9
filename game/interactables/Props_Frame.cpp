/*
 * Gives a frame one picture at start, taken out of a pile that the frames share, and sets it as
 * the base texture of one of the renderer's materials.
 */
#include "game/interactables/Props_Frame.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/Renderer.h"

namespace heft {

SessionStatic<std::vector<Texture*>> Props_Frame::globalSprites;

void Props_Frame::Reflect(TypeBuilder<Props_Frame>& t) {
    t.Base<Behaviour>()
        .Field("rend", &Props_Frame::rend)
        .Field("matIndex", &Props_Frame::matIndex)
        .Field("sprites", &Props_Frame::sprites);
}

void Props_Frame::Start() {
    std::vector<Texture*>& pile = globalSprites;
    // The refill is a copy, so drawing leaves `sprites` whole. With three pictures and four
    // frames, the fourth frame refills the pile and may repeat a picture.
    if (pile.empty()) pile = sprites;
    if (pile.empty()) return;
    const int i = Random::Range(0, static_cast<int>(pile.size()));
    shown_ = pile[static_cast<size_t>(i)];
    // Removed before the renderer is checked: a frame that cannot show its picture still uses it
    // up.
    pile.erase(pile.begin() + i);
    Renderer* r = rend.Get();
    if (!r) return;
    const RendererMaterials& mats = r->materials();
    if (matIndex < 0 || matIndex >= static_cast<int>(mats.size()) || !mats[static_cast<size_t>(matIndex)]) {
        Debug::LogError(Str("Props_Frame '", gameObject()->name(), "': no material ", matIndex, " on its renderer"));
        return;
    }
    mats[static_cast<size_t>(matIndex)]->SetTexture("_BaseMap", shown_);
}

}  // namespace heft
