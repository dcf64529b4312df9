/*
 * Holds one template for each kind of track object, with a method that copies it and returns the
 * new object, or null if the template is unset.
 */
#pragma once
// Editor helpers: default track objects copied from templates at the origin.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class GameObject;
class Transform;

class RunnerObjectCreator final : public Behaviour {
public:
    static void Reflect(TypeBuilder<RunnerObjectCreator>& t);

    Ref<GameObject> pathManager, border, section, splitSection, noneRoadSection, runner;

    // With borderEnabled, a border is also created as the manager's child.
    GameObject* CreatePathManager(bool borderEnabled);
    GameObject* CreateBorderGenerator(Transform* parent);
    GameObject* CreateRunner();
    GameObject* CreateSection();
    GameObject* CreateSplitSection();
    GameObject* CreateNoneRoadSection();
};

}  // namespace heft
