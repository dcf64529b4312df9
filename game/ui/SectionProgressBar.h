#pragma once
// A progress bar made of sections, driven by designer-wired events: SetSections shows
// how many a level has (always including the last), Advance fills the next one.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"

namespace heft {

template <class T>
class TypeBuilder;
class SectionProgressBar_Section;

class SectionProgressBar final : public Behaviour {
public:
    static void Reflect(TypeBuilder<SectionProgressBar>& t);
    static SessionStatic<Ref<SectionProgressBar>> instance;

    std::vector<Ref<SectionProgressBar_Section>> sections;
    int CurrentIndex = 0;  // not reset by SetSections

    void Awake() override;
    // Shows the first number - 1 sections and the last one; the rest are hidden.
    void SetSections(int number);
    // Fills the section at CurrentIndex and moves on; past the last it does nothing.
    void Advance();
};

}  // namespace heft
