/*
 * Chooses which sections of a list are visible and passes each advance on to the section whose
 * turn it is.
 */
#include "game/ui/SectionProgressBar.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/ui/SectionProgressBar_Section.h"

namespace heft {

SessionStatic<Ref<SectionProgressBar>> SectionProgressBar::instance;

void SectionProgressBar::Awake() { instance = this; }

void SectionProgressBar::SetSections(int number) {
    if (sections.empty()) return;
    const int last = static_cast<int>(sections.size()) - 1;
    for (int i = 0; i < last; ++i) {
        SectionProgressBar_Section* s = sections[static_cast<size_t>(i)].Get();
        if (!s) continue;
        // With five sections and a number of 3, positions 0 and 1 are shown here and 2 and 3
        // hidden; position 4 is shown after the loop. A number of 1 or less leaves just the last
        // one.
        if (i < number - 1) s->TurnOn();
        else s->TurnOff();
    }
    if (SectionProgressBar_Section* s = sections.back().Get()) s->TurnOn();
}

void SectionProgressBar::Advance() {
    if (CurrentIndex < 0 || CurrentIndex >= static_cast<int>(sections.size())) return;
    if (SectionProgressBar_Section* s = sections[static_cast<size_t>(CurrentIndex)].Get()) s->Advance();
    // Moves on even if the entry was empty, so a gap in the list uses up one advance.
    ++CurrentIndex;
}

void SectionProgressBar::Reflect(TypeBuilder<SectionProgressBar>& t) {
    t.Base<Behaviour>()
        .Field("sections", &SectionProgressBar::sections)
        .Field("CurrentIndex", &SectionProgressBar::CurrentIndex)
        .Method("SetSections", &SectionProgressBar::SetSections)
        .Method("Advance", &SectionProgressBar::Advance);
}

}  // namespace heft
