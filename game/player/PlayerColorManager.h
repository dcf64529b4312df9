#pragma once
// Paints the character's three shared materials from a palette (every user of the
// materials changes colour).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace heft {

template <class T>
class TypeBuilder;
class Material;

struct PlayerColorManager_Palette {
    static void Reflect(TypeBuilder<PlayerColorManager_Palette>& t);
    Color playerPants = Color::white();
    Color playerBody = Color::white();
    Color playerSalupette = Color::white();
};

class PlayerColorManager final : public Behaviour {
public:
    static void Reflect(TypeBuilder<PlayerColorManager>& t);

    Material* playerPants = nullptr;
    Material* playerBody = nullptr;
    Material* playerSalupette = nullptr;
    std::vector<PlayerColorManager_Palette> palettes;
    int Index = 0;

    // Paints the palette the settings pick; false (with an error) when there is none.
    bool Apply();
    // The palette index Apply uses: Index clamped, or the debug build's colour index;
    // -1 when no palette fits.
    int ChosenIndex() const;

    void Start() override;
};

}  // namespace heft
