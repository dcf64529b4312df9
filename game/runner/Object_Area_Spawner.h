#pragma once
// Scatters a random number of copies over a box, each dropped onto whatever the ray
// below it finds (a few tries, then the last random point as it is).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/player/Raycaster.h"

namespace heft {

template <class T>
class TypeBuilder;
class GameObject;
class Transform;

class Object_Area_Spawner final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Object_Area_Spawner>& t);

    std::vector<Ref<GameObject>> ObjectsToSpawn;
    Ref<Transform> MinPoint, MaxPoint;
    int MinCount = 1, MaxCount = 2;  // the upper bound is excluded
    Raycaster raycaster;

    static constexpr int kTries = 10;

    void Spawn();
    void Start() override { Spawn(); }
    const std::vector<Ref<GameObject>>& Spawned() const { return spawned; }

private:
    std::vector<Ref<GameObject>> spawned;
};

}  // namespace heft
