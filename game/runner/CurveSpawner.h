#pragma once
// Places copies of one template at equal ratios along a spline: Count items from the
// start, the last at (Count - 1) / Count. The cursor's follower gives each its pose.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class GameObject;
class SplineCursor;
class Transform;

class CurveSpawner final : public Behaviour {
public:
    static void Reflect(TypeBuilder<CurveSpawner>& t);

    Ref<Transform> CursorTransform;
    std::vector<Ref<GameObject>> ItemsToSpawn;
    int Count = 0;
    Ref<SplineCursor> cursor;
    std::string ObjectName = "Items";
    bool SpawnRandom = false;  // editor options
    bool EditorSpawn = false;

    void Spawn();
    Coroutine SpawnRoutine();
    const std::vector<Ref<GameObject>>& Spawned() const { return spawned; }

private:
    std::vector<Ref<GameObject>> spawned;
};

}  // namespace heft
