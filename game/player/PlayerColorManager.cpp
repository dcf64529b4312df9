/*
 * Picks a palette and writes its three colours into the materials the component points at, once
 * from Start and again whenever Apply is called. ChosenIndex decides which palette, and Apply
 * treats its -1 as failure before it touches a material.
 */
#include "game/player/PlayerColorManager.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "game/core/Configs.h"

namespace heft {

void PlayerColorManager_Palette::Reflect(TypeBuilder<PlayerColorManager_Palette>& t) {
    t.Field("playerPants", &PlayerColorManager_Palette::playerPants)
        .Field("playerBody", &PlayerColorManager_Palette::playerBody)
        .Field("playerSalupette", &PlayerColorManager_Palette::playerSalupette);
}

void PlayerColorManager::Reflect(TypeBuilder<PlayerColorManager>& t) {
    t.Base<Behaviour>()
        .Field("playerPants", &PlayerColorManager::playerPants)
        .Field("playerBody", &PlayerColorManager::playerBody)
        .Field("playerSalupette", &PlayerColorManager::playerSalupette)
        .Field("palettes", &PlayerColorManager::palettes)
        .Field("Index", &PlayerColorManager::Index)
        .Method("Apply", &PlayerColorManager::Apply);
}

int PlayerColorManager::ChosenIndex() const {
    const int count = static_cast<int>(palettes.size());
    // The empty list has to leave here: the clamp below would turn a negative Index into 0, which
    // is no valid entry.
    if (count == 0) return -1;
    if (Configs::DebugBuild()) {
        // The debug menu's colour index is used as given; a wrong one paints nothing.
        const int i = Configs::PlayerColorIndex();
        return i >= 0 && i < count ? i : -1;
    }
    // With three palettes, Index -2 gives 0 and Index 7 gives 2.
    return Index < 0 ? 0 : (Index >= count ? count - 1 : Index);
}

bool PlayerColorManager::Apply() {
    const int i = ChosenIndex();
    if (i < 0) {
        // Fetches the index that was asked for, since i is already -1 and would tell the log
        // nothing.
        const int asked = Configs::DebugBuild() ? Configs::PlayerColorIndex() : Index;
        Debug::LogError(gameObject()->name() + ": PlayerColorManager: no palette for colour index " +
                        std::to_string(asked) + " (" + std::to_string(palettes.size()) + " palettes)");
        return false;
    }
    const PlayerColorManager_Palette& p = palettes[static_cast<size_t>(i)];
    // Each material is optional: a null one is skipped and Apply still returns true.
    if (playerPants) playerPants->SetColor("_Color", p.playerPants);
    if (playerBody) playerBody->SetColor("_Color", p.playerBody);
    if (playerSalupette) playerSalupette->SetColor("_Color", p.playerSalupette);
    return true;
}

void PlayerColorManager::Start() { Apply(); }

}  // namespace heft
