/*
 * Switches one section's scene object on and off and starts its fill sequence.
 */
#include "game/ui/SectionProgressBar_Section.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "game/manipulators/Manipulator.h"

namespace heft {

void SectionProgressBar_Section::TurnOn() {
    gameObject()->SetActive(true);
    // Hiding leaves the fill as it was, so it is emptied here; otherwise a section filled earlier
    // would reappear full.
    if (Image* fill = fillImage.Get()) fill->SetFillAmount(0.0f);
}

void SectionProgressBar_Section::TurnOff() { gameObject()->SetActive(false); }

// Does not touch fillImage itself: the visible change is left to the sequence, and without one
// nothing happens.
void SectionProgressBar_Section::Advance() {
    if (Manipulator* m = FillManipulator.Get()) m->Play();
}

void SectionProgressBar_Section::Reflect(TypeBuilder<SectionProgressBar_Section>& t) {
    t.Base<Behaviour>()
        .Field("background", &SectionProgressBar_Section::background)
        .Field("fillImage", &SectionProgressBar_Section::fillImage)
        .Field("FillManipulator", &SectionProgressBar_Section::FillManipulator)
        .Method("TurnOn", &SectionProgressBar_Section::TurnOn)
        .Method("TurnOff", &SectionProgressBar_Section::TurnOff)
        .Method("Advance", &SectionProgressBar_Section::Advance);
}

}  // namespace heft
