#pragma once
// Fallback for scenes built without a level: on its first frame it brings in the level
// template for the stored level number, cycling through its list.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class GameObject;

class Spawner final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Spawner>& t);
    std::vector<Ref<GameObject>> Levels;
    void Start() override;
    // The template's index for a level number (from 1), cycling; -1 without templates.
    static int IndexFor(int level, int count);
};

}  // namespace heft
