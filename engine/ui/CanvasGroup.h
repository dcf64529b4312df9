#pragma once
// Fades and locks a whole branch of UI: alpha multiplies into every graphic below,
// interactable = false makes the selectables below ignore input, blocksRaycasts = false
// lets the pointer pass through. ignoreParentGroups stops the walk at this group.
#include "engine/core/Behaviour.h"

namespace heft {

template <class T>
class TypeBuilder;


class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined value for an object, from the groups on it and its ancestors.
    static float AlphaFor(const GameObject* go);
    static bool InteractableFor(const GameObject* go);
    static bool BlocksRaycastsFor(const GameObject* go);

    static void Reflect(TypeBuilder<CanvasGroup>& t);
};

}  // namespace heft
