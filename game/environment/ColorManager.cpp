/*
 * Picks one palette and writes its colours and sky gradient into the level's materials. Start runs
 * FixColors once, and the method is also registered by name. FixColors first corrects Index in
 * place, then asks ChosenIndex which entry wins, and both read the list through Palettes so that
 * they agree on its size. The materials are only written to here, never created or freed.
 */
#include "game/environment/ColorManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "game/core/Configs.h"

namespace heft {

void ColorManager_Palette::Reflect(TypeBuilder<ColorManager_Palette>& t) {
    t.Field("groundColor", &ColorManager_Palette::groundColor)
        .Field("groundBorderColor", &ColorManager_Palette::groundBorderColor)
        .Field("wallTop", &ColorManager_Palette::wallTop)
        .Field("wallMid", &ColorManager_Palette::wallMid)
        .Field("wallBottom", &ColorManager_Palette::wallBottom)
        .Field("Door1", &ColorManager_Palette::Door1)
        .Field("Door2", &ColorManager_Palette::Door2)
        .Field("SkyBox_TopColor", &ColorManager_Palette::SkyBox_TopColor)
        .Field("SkyBox_MiddleColor", &ColorManager_Palette::SkyBox_MiddleColor)
        .Field("SkyBox_BottomColor", &ColorManager_Palette::SkyBox_BottomColor)
        .Field("SkyBox_TopPosition", &ColorManager_Palette::SkyBox_TopPosition)
        .Field("SkyBox_TopBlend", &ColorManager_Palette::SkyBox_TopBlend)
        .Field("SkyBox_BottomPosition", &ColorManager_Palette::SkyBox_BottomPosition)
        .Field("SkyBox_BottomBlend", &ColorManager_Palette::SkyBox_BottomBlend);
}

void ColorManager_PaletteList::Reflect(TypeBuilder<ColorManager_PaletteList>& t) {
    t.Base<Asset>().Field("palettes", &ColorManager_PaletteList::palettes);
}

void ColorManager::Reflect(TypeBuilder<ColorManager>& t) {
    t.Base<Behaviour>()
        .Field("GroundMat", &ColorManager::GroundMat)
        .Field("GroundBorderMat", &ColorManager::GroundBorderMat)
        .Field("WallTop", &ColorManager::WallTop)
        .Field("WallMid", &ColorManager::WallMid)
        .Field("WallBottom", &ColorManager::WallBottom)
        .Field("DoorMat1", &ColorManager::DoorMat1)
        .Field("DoorMat2", &ColorManager::DoorMat2)
        .Field("SkyBox", &ColorManager::SkyBox)
        .Field("Index", &ColorManager::Index)
        .Field("MarketingIndex", &ColorManager::MarketingIndex)
        .Field("palettes", &ColorManager::palettes)
        .Field("paletteList", &ColorManager::paletteList)
        .Method("FixColors", &ColorManager::FixColors);
}

// Footage capture comes first, then the debug menu's index, which needs both Check and DebugBuild,
// and Index last. With four palettes an override of 9 gives 3 and -2 gives 0. The early -1 also
// keeps std::clamp from getting an upper bound below its lower one, which is undefined.
int ColorManager::ChosenIndex() const {
    const int count = static_cast<int>(Palettes().size());
    if (count == 0) return -1;
    int i = Index;
    if (Configs::MarketingCapture()) {
        i = MarketingIndex;
    } else if (Configs::Check() && Configs::DebugBuild()) {
        // Replaces Index outright, even when the debug value is 0.
        i = Configs::EnvColorIndex();
    }
    // Overrides are clamped like Index: a wrong debug entry still shows a palette.
    return std::clamp(i, 0, count - 1);
}

bool ColorManager::FixColors() {
    const int count = static_cast<int>(Palettes().size());
    // Index itself is corrected and stays so; MarketingIndex and the debug index are clamped only
    // in the result of ChosenIndex.
    if (count > 0) Index = std::clamp(Index, 0, count - 1);
    const int i = ChosenIndex();
    // Must come before the cast below, which would turn -1 into a huge index.
    if (i < 0) {
        Debug::LogError(gameObject()->name() + ": ColorManager: palettes: the list is empty, nothing to apply");
        return false;
    }
    const ColorManager_Palette& p = Palettes()[static_cast<size_t>(i)];
    // Unset materials belong to art this level does not have.
    if (WallBottom) WallBottom->SetColor("_BaseColor", p.wallBottom);
    // Colour property names differ by material: the lower two wall bands and the doors use
    // _BaseColor, the top band, ground and border _Color. Keep each name with its material when
    // editing.
    if (WallMid) WallMid->SetColor("_BaseColor", p.wallMid);
    if (WallTop) WallTop->SetColor("_Color", p.wallTop);
    if (GroundMat) GroundMat->SetColor("_Color", p.groundColor);
    if (GroundBorderMat) GroundBorderMat->SetColor("_Color", p.groundBorderColor);
    if (DoorMat1) DoorMat1->SetColor("_BaseColor", p.Door1);
    if (DoorMat2) DoorMat2->SetColor("_BaseColor", p.Door2);
    // The sky's property names have no leading underscore, unlike the others.
    if (SkyBox) {
        SkyBox->SetColor("Top_Color", p.SkyBox_TopColor);
        SkyBox->SetColor("Middle_Color", p.SkyBox_MiddleColor);
        SkyBox->SetColor("Bottom_Color", p.SkyBox_BottomColor);
        SkyBox->SetFloat("Top_Position", p.SkyBox_TopPosition);
        SkyBox->SetFloat("Top_Blend_Amount", p.SkyBox_TopBlend);
        SkyBox->SetFloat("Bottom_Position", p.SkyBox_BottomPosition);
        SkyBox->SetFloat("Bottom_Blend_Amount", p.SkyBox_BottomBlend);
    }
    return true;
}

// The result can be dropped because FixColors has already logged an empty list.
void ColorManager::Start() { FixColors(); }

}  // namespace heft
