#pragma once
// One colour of a skin: every material of the character with this asset name is drawn in
// `color` (on the preview's own copy; the shared material stays as it is).
#include <string>

#include "engine/math/Color.h"

namespace heft {

template <class T>
class TypeBuilder;

struct SkinRecolour {
    static void Reflect(TypeBuilder<SkinRecolour>& t);
    std::string Material;  // e.g. "player_body"
    Color color = Color::white();
};

}  // namespace heft
