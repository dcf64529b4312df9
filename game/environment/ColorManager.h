#pragma once
// Recolours the level's shared materials (ground, ground border, three wall bands, two
// doors, the gradient sky) from one of several palettes on its first frame, so levels
// look different without materials of their own. The palettes come from a shared
// palette file when one is set, else from the component's own list. A debug build's
// colour index (the debug menu) wins over Index; every index is clamped to the list.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/data/Asset.h"
#include "engine/math/Color.h"

namespace heft {

template <class T>
class TypeBuilder;
class Material;

struct ColorManager_Palette {
    static void Reflect(TypeBuilder<ColorManager_Palette>& t);
    Color groundColor = Color::white();
    Color groundBorderColor = Color::white();
    Color wallTop = Color::white();
    Color wallMid = Color::white();
    Color wallBottom = Color::white();
    Color Door1 = Color::white();
    Color Door2 = Color::white();
    Color SkyBox_TopColor = Color::white();
    Color SkyBox_MiddleColor = Color::white();
    Color SkyBox_BottomColor = Color::white();
    float SkyBox_TopPosition = -0.67f;
    float SkyBox_TopBlend = 1.8f;
    float SkyBox_BottomPosition = -0.31f;
    float SkyBox_BottomBlend = 2.0f;
};

// A list of palettes in a file of its own (content/assets/palettes/), shared by levels.
class ColorManager_PaletteList final : public Asset {
public:
    static void Reflect(TypeBuilder<ColorManager_PaletteList>& t);
    std::vector<ColorManager_Palette> palettes;
};

class ColorManager final : public Behaviour {
public:
    static void Reflect(TypeBuilder<ColorManager>& t);

    Material* GroundMat = nullptr;
    Material* GroundBorderMat = nullptr;
    Material* WallTop = nullptr;
    Material* WallMid = nullptr;
    Material* WallBottom = nullptr;
    Material* DoorMat1 = nullptr;
    Material* DoorMat2 = nullptr;
    Material* SkyBox = nullptr;
    int Index = 0;
    int MarketingIndex = 0;  // the palette the footage-capture tools ask for
    std::vector<ColorManager_Palette> palettes;
    ColorManager_PaletteList* paletteList = nullptr;

    // Applies the chosen palette; false (with an error naming the object) when there is
    // no palette at all.
    bool FixColors();
    // The palette FixColors uses, clamped to the list; -1 when the list is empty.
    int ChosenIndex() const;
    const std::vector<ColorManager_Palette>& Palettes() const { return paletteList ? paletteList->palettes : palettes; }

    void Start() override;
};

}  // namespace heft
