/*
 * Routes a physics trigger to the matching entry point of its section. The kind set on the trigger
 * chooses the call, and the collider is passed on unchecked for the section to judge. A trigger
 * without a section does nothing.
 */
#include "game/runner/SectionTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/runner/PathSection.h"
#include "game/runner/SplitSection.h"

namespace heft {

void SectionTrigger::Reflect(TypeBuilder<SectionTrigger>& t) {
    t.Base<Behaviour>().Field("section", &SectionTrigger::section).Field("kind", &SectionTrigger::kind);
}

void SectionTrigger::OnTriggerEnter(Collider& other) {
    PathSection* s = section.Get();
    if (!s) return;
    switch (kind) {
        case SectionTriggerKind::Enter: s->PlayerEntered(other); break;
        case SectionTriggerKind::FinishedEntering: s->PlayerFinsihedEntering(other); break;
        case SectionTriggerKind::WillLeave: s->PlayerWillLeave(other); break;
        case SectionTriggerKind::Left: s->PlayerLeft(other); break;
        // Only a SplitSection has choices, so the cast turns a choice trigger on another kind of
        // section into a no-op.
        case SectionTriggerKind::ChoiceOne:
            if (auto* split = dynamic_cast<SplitSection*>(s)) split->ChoiceOneTrigger(other);
            break;
        case SectionTriggerKind::ChoiceTwo:
            if (auto* split = dynamic_cast<SplitSection*>(s)) split->ChoiceTwoTrigger(other);
            break;
    }
}

}  // namespace heft
