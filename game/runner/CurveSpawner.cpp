/*
 * Fills a curve with copies of the first template, one per frame, from a coroutine that Spawn
 * starts. Each pass makes a copy under a new holder object, moves the spline cursor and waits a
 * frame, then gives the copy the pose of CursorTransform. That transform therefore has to be one
 * of the cursor's followers.
 */
#include "game/runner/CurveSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/spline/SplineCursor.h"

namespace heft {

void CurveSpawner::Reflect(TypeBuilder<CurveSpawner>& t) {
    t.Base<Behaviour>()
        .Field("CursorTransform", &CurveSpawner::CursorTransform)
        .Field("ItemsToSpawn", &CurveSpawner::ItemsToSpawn)
        .Field("Count", &CurveSpawner::Count)
        .Field("cursor", &CurveSpawner::cursor)
        .Field("ObjectName", &CurveSpawner::ObjectName)
        .Field("SpawnRandom", &CurveSpawner::SpawnRandom)
        .Field("EditorSpawn", &CurveSpawner::EditorSpawn)
        .Method("Spawn", &CurveSpawner::Spawn);
}

void CurveSpawner::Spawn() { StartCoroutine(SpawnRoutine()); }

Coroutine CurveSpawner::SpawnRoutine() {
    GameObject* holder = GameObject::Create(ObjectName);
    holder->transform()->SetPosition(transform()->position());
    Ref<GameObject> container(holder);
    const GameObject* item = ItemsToSpawn.empty() ? nullptr : ItemsToSpawn.front().Get();
    if (!item || Count <= 0) co_return;
    // With Count 4 the copies go to ratios 0, 0.25, 0.5 and 0.75; k = 4 gives 1 and ends the loop.
    for (int k = 0; static_cast<float>(k) / static_cast<float>(Count) < 1.0f; ++k) {
        GameObject* parent = container.Get();
        // Frames pass between turns of the loop, so holder and template are looked up again in
        // case either has gone.
        item = ItemsToSpawn.empty() ? nullptr : ItemsToSpawn.front().Get();
        if (!parent || !item) co_return;
        Ref<GameObject> copy(Instantiate(item, parent->transform()));
        spawned.push_back(copy);
        if (SplineCursor* c = cursor.Get()) {
            c->SetRatio(static_cast<float>(k) / static_cast<float>(Count));
            c->UpdateFollowers();
        }
        co_await NextFrame();
        GameObject* placed = copy.Get();
        const Transform* at = CursorTransform.Get();
        if (placed && at) placed->transform()->SetPositionAndRotation(at->position(), at->rotation());
    }
}

}  // namespace heft
