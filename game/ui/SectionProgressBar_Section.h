#pragma once
// One section of a section bar: its own scene object, shown or hidden by the bar, with a
// designer-built sequence that animates its fill.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class Image;
class Manipulator;

class SectionProgressBar_Section final : public Behaviour {
public:
    static void Reflect(TypeBuilder<SectionProgressBar_Section>& t);

    Ref<Image> background;  // only displayed
    Ref<Image> fillImage;
    Ref<Manipulator> FillManipulator;

    // Shows the section with an empty fill.
    void TurnOn();
    void TurnOff();
    void Advance();
};

}  // namespace heft
