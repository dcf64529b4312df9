/*
 * Scatters copies between two corner points. For each copy it picks a template, then draws random
 * points in the box and casts a ray down from each until one hits or the tries run out. The copy
 * is placed there unrotated and remembered in the spawned list.
 */
#include "game/runner/Object_Area_Spawner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/math/Random.h"
#include "engine/physics/RaycastHit.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

void Object_Area_Spawner::Reflect(TypeBuilder<Object_Area_Spawner>& t) {
    t.Base<Behaviour>()
        .Field("ObjectsToSpawn", &Object_Area_Spawner::ObjectsToSpawn)
        .Field("MinPoint", &Object_Area_Spawner::MinPoint)
        .Field("MaxPoint", &Object_Area_Spawner::MaxPoint)
        .Field("MinCount", &Object_Area_Spawner::MinCount)
        .Field("MaxCount", &Object_Area_Spawner::MaxCount)
        .Field("raycaster", &Object_Area_Spawner::raycaster);
}

void Object_Area_Spawner::Spawn() {
    const Transform* lo = MinPoint.Get();
    const Transform* hi = MaxPoint.Get();
    if (!lo || !hi || ObjectsToSpawn.empty()) return;
    const Vector3 a = lo->position(), b = hi->position();
    // Sorting each pair lets the two corners be placed either way round.
    auto between = [](float x, float y) { return Random::Range(std::min(x, y), std::max(x, y)); };
    // Counts 1 and 2 give exactly one copy, as the upper bound is left out.
    const int n = Random::Range(MinCount, MaxCount);
    for (int i = 0; i < n; ++i) {
        const GameObject* pick =
            ObjectsToSpawn[static_cast<size_t>(Random::Range(0, static_cast<int>(ObjectsToSpawn.size())))].Get();
        Vector3 at;
        for (int attempt = 0; attempt < kTries; ++attempt) {
            at = {between(a.x, b.x), between(a.y, b.y), between(a.z, b.z)};
            RaycastHit hit;
            if (raycaster.Raycast(at, Vector3::down(), hit)) {
                at = hit.point;
                break;
            }
        }
        // An empty template slot uses up its turn, so fewer than n copies may appear.
        if (pick) spawned.emplace_back(Instantiate(pick, at, Quaternion::identity()));
    }
}

}  // namespace heft
