#pragma once
// Gives every listed text the colour at one index of colors; index 0 on its first frame.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace heft {

template <class T>
class TypeBuilder;

class Text;

class TextRecolor final : public Behaviour {
public:
    static void Reflect(TypeBuilder<TextRecolor>& t);

    std::vector<Ref<Text>> textObjects;
    std::vector<Color> colors;

    // An index outside colors is logged and changes nothing.
    void SetColor(int index);

    void Start() override { SetColor(0); }
};

}  // namespace heft
