#pragma once
// The trigger objects of a section: whatever enters one is handed to the section's
// entry point for that place (the section checks that it is the player, once).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class PathSection;

enum class SectionTriggerKind { Enter = 0, FinishedEntering = 1, WillLeave = 2, Left = 3, ChoiceOne = 4, ChoiceTwo = 5 };

class SectionTrigger final : public Behaviour {
public:
    static void Reflect(TypeBuilder<SectionTrigger>& t);

    Ref<PathSection> section;
    SectionTriggerKind kind = SectionTriggerKind::Enter;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace heft
