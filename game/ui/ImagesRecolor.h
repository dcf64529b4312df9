#pragma once
// Gives every listed image the colour at one index of Colors (designer-wired).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace heft {

template <class T>
class TypeBuilder;

class Image;

class ImagesRecolor final : public Behaviour {
public:
    static void Reflect(TypeBuilder<ImagesRecolor>& t);

    std::vector<Ref<Image>> images;
    std::vector<Color> Colors;

    // An index outside Colors is logged and changes nothing.
    void SetColor(int index);
};

}  // namespace heft
