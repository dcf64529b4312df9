/*
 * Spawns copies of template objects at once on Play, at marks of the life time, or from a
 * coroutine that waits between copies. The workers resolve template and place first, then go
 * through Instantiate, either at a world point with no parent or under a parent transform. Those
 * that draw from a list share PickTemplate, whose result can be null and has to be checked before
 * spawning. Marks, the turn index and the drawn points live in members that Play sets up again, so
 * Play has to run before DoUpdate.
 */
#include "game/manipulators/workers/M_SpawnWorkers.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/math/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/manipulators/Manipulator.h"
#include "game/manipulators/ManipulatorValueSources.h"

namespace heft {

namespace {
// A uniformly random entry; null for an empty list.
GameObject* PickTemplate(const std::vector<Ref<GameObject>>& list) {
    // Guards the index below: the upper end of Range is exclusive, so three entries give 0 to 2,
    // but an empty list has no valid index. A null result can also come from an empty entry.
    if (list.empty()) return nullptr;
    return list[static_cast<size_t>(Random::Range(0, static_cast<int>(list.size())))].Get();
}

GameObject* SpawnAtPoint(const GameObject* tpl, Vector3 p, Quaternion r = Quaternion::identity()) {
    return Instantiate(tpl, p, r, nullptr);
}

Vector3 BetweenPoints(Vector3 a, Vector3 b) {
    // Ordering each axis lets the two corners come in any arrangement: x values of 4 and -2 draw
    // from -2 to 4.
    auto between = [](float x, float y) { return Random::Range(std::min(x, y), std::max(x, y)); };
    return {between(a.x, b.x), between(a.y, b.y), between(a.z, b.z)};
}
}  // namespace

void M_SpawnOnPlay::Reflect(TypeBuilder<M_SpawnOnPlay>& t) {
    t.Base<ManipulatorWorker>()
        .Field("ObjectToSpawn", &M_SpawnOnPlay::ObjectToSpawn)
        .Field("PositionToSpawn", &M_SpawnOnPlay::PositionToSpawn)
        .Field("PlayManipulator", &M_SpawnOnPlay::PlayManipulator);
}

void M_SpawnOnPlay::Play() {
    const GameObject* tpl = ObjectToSpawn.value.Get();
    const Transform* at = PositionToSpawn.value.Get();
    if (!tpl || !at) return Fail("Play", !tpl ? "ObjectToSpawn is empty" : "PositionToSpawn is empty");
    GameObject* copy = SpawnAtPoint(tpl, at->position());
    // A missing copy ends quietly. The Manipulator is then looked up on the copy, so the
    // template's own is not played.
    if (!copy || !PlayManipulator) return;
    if (Manipulator* m = copy->GetComponent<Manipulator>()) m->Play();
    else Fail("Play", "the spawned object has no Manipulator to play");
}

void M_SpawnAtPosition::Reflect(TypeBuilder<M_SpawnAtPosition>& t) {
    t.Base<M_LTTimedEvent>()
        .Field("ObjectToSpawn", &M_SpawnAtPosition::ObjectToSpawn)
        .Field("ObjectParent", &M_SpawnAtPosition::ObjectParent);
}

void M_SpawnAtPosition::DoEvent() {
    const GameObject* tpl = ObjectToSpawn.value.Get();
    Transform* parent = ObjectParent.value.Get();
    if (!tpl || !parent) return Fail("DoUpdate", !tpl ? "ObjectToSpawn is empty" : "ObjectParent is empty");
    Instantiate(tpl, parent, false);
}

void M_SpawnFromListOnPlay::Reflect(TypeBuilder<M_SpawnFromListOnPlay>& t) {
    t.Base<M_TransformBase>().Field("Objects", &M_SpawnFromListOnPlay::Objects);
}

void M_SpawnFromListOnPlay::Play() {
    const Transform* at = transformToManipulate();
    const GameObject* tpl = PickTemplate(Objects);
    if (!at || !tpl) return Fail("Play", !at ? "no transform to manipulate" : "no template in Objects");
    SpawnAtPoint(tpl, at->position());
}

void M_SpawnFromListEvery::Reflect(TypeBuilder<M_SpawnFromListEvery>& t) {
    t.Base<M_TransformBase>()
        .Field("list", &M_SpawnFromListEvery::list)
        .Field("SpawnEvery", &M_SpawnFromListEvery::SpawnEvery)
        .Field("SpawnOnStart", &M_SpawnFromListEvery::SpawnOnStart);
}

void M_SpawnFromListEvery::Play() {
    NextTimer_.Arm(SpawnEvery);
    if (SpawnOnStart) SpawnOne();
}

void M_SpawnFromListEvery::DoUpdate() {
    if (NextTimer_.Pass(GetRLifeTime(), SpawnEvery, true)) SpawnOne();
}

void M_SpawnFromListEvery::SpawnOne() {
    const Transform* at = transformToManipulate();
    const GameObject* tpl = PickTemplate(list);
    if (!at || !tpl) return Fail("Spawn", !at ? "no transform to manipulate" : "no template in list");
    SpawnAtPoint(tpl, at->position());
}

void M_SpawnFromListUsingListPosition::Reflect(TypeBuilder<M_SpawnFromListUsingListPosition>& t) {
    t.Base<ManipulatorWorker>()
        .Field("Points", &M_SpawnFromListUsingListPosition::Points)
        .Field("Objects", &M_SpawnFromListUsingListPosition::Objects)
        .Field("Rotation", &M_SpawnFromListUsingListPosition::Rotation)
        .Field("RandomizeEverySpawn", &M_SpawnFromListUsingListPosition::RandomizeEverySpawn)
        .Field("SpawnEvery", &M_SpawnFromListUsingListPosition::SpawnEvery);
}

void M_SpawnFromListUsingListPosition::Play() {
    if (!Objects) return Fail("Play", "Objects is empty");
    StartCoroutine(SpawnAlong());
}

GameObject* M_SpawnFromListUsingListPosition::Pick() {
    ManipulatorListGetter* getter = Objects.Get();
    return getter ? PickTemplate(getter->GetList()) : nullptr;
}

Coroutine M_SpawnFromListUsingListPosition::SpawnAlong() {
    Ref<GameObject> tpl(Pick());
    for (size_t i = 0; i < Points.size(); ++i) {
        // Tested for each point, since a repick can come back null midway; the copies spawned so
        // far remain.
        if (!tpl) {
            Fail("Play", "no template in Objects");
            co_return;
        }
        // Rotation is read for each copy, so a change made during a wait shows from the next point
        // on.
        SpawnAtPoint(tpl.Get(), Points[i], Quaternion::Euler(Rotation.value));
        if (RandomizeEverySpawn) tpl = Pick();
        // Zero or less never suspends, so all points are served in one go. With 0.5 and three
        // points the copies come at about 0, 0.5 and 1 second, with one more wait before the
        // routine ends.
        if (SpawnEvery > 0.0f) co_await WaitForSeconds(SpawnEvery);
    }
}

void M_SpawnFromListUsingListTransform::Reflect(TypeBuilder<M_SpawnFromListUsingListTransform>& t) {
    t.Base<ManipulatorWorker>()
        .Field("Positions", &M_SpawnFromListUsingListTransform::Positions)
        .Field("Objects", &M_SpawnFromListUsingListTransform::Objects)
        .Field("SpawnEvery", &M_SpawnFromListUsingListTransform::SpawnEvery)
        .Field("SpawnPercentage", &M_SpawnFromListUsingListTransform::SpawnPercentage)
        .Field("RandomizePositions", &M_SpawnFromListUsingListTransform::RandomizePositions);
}

void M_SpawnFromListUsingListTransform::Play() {
    mark_ = SpawnEvery;
    // One before the start, so the first turn lands on entry 0.
    SpawnIndex_ = -1;
}

void M_SpawnFromListUsingListTransform::DoUpdate() {
    // The marks would never move on: refuse rather than spawn without end.
    if (SpawnEvery <= 0.0f) return Fail("DoUpdate", "SpawnEvery must be above 0");
    const float rl = GetRLifeTime();
    // Catches up after a long tick: with SpawnEvery 0.5 and a life time jumping from 0.4 to 1.6,
    // the marks 0.5, 1.0 and 1.5 each get a batch and the next mark is 2.0. A life time exactly on
    // a mark waits for a later tick.
    while (rl > mark_) {
        SpawnBatch();
        mark_ += SpawnEvery;
    }
}

void M_SpawnFromListUsingListTransform::SpawnBatch() {
    const std::vector<Ref<Transform>>& positions = Positions.value;
    const std::vector<Ref<GameObject>>& objects = Objects.value;
    if (positions.empty() || objects.empty()) return Fail("DoUpdate", positions.empty() ? "Positions is empty" : "Objects is empty");
    // Truncated, and based on the number of templates, not positions: 50 percent of five gives 2,
    // while 10 percent gives 0 and spawns nothing.
    const int count = static_cast<int>(SpawnPercentage / 100.0f * static_cast<float>(objects.size()));
    const int n = static_cast<int>(positions.size());
    for (int i = 0; i < count; ++i) {
        int at;
        if (RandomizePositions) {
            at = Random::Range(0, n);
        } else {
            // The turn carries on across batches: with three positions and two copies a batch, it
            // goes 0, 1, then 2, 0.
            SpawnIndex_ = (SpawnIndex_ + 1) % n;
            at = SpawnIndex_;
        }
        const GameObject* tpl = PickTemplate(objects);
        Transform* parent = positions[static_cast<size_t>(at)].Get();
        if (!tpl || !parent) {
            Fail("DoUpdate", !tpl ? "an entry of Objects is empty" : "an entry of Positions is empty");
            // The skipped copy still uses up its turn and is not made up for.
            continue;
        }
        Instantiate(tpl, parent, false);
    }
}

void M_SpawnFromListUsingMinMaxPoints::Reflect(TypeBuilder<M_SpawnFromListUsingMinMaxPoints>& t) {
    t.Base<ManipulatorWorker>()
        .Field("Objects", &M_SpawnFromListUsingMinMaxPoints::Objects)
        .Field("Min", &M_SpawnFromListUsingMinMaxPoints::Min)
        .Field("Max", &M_SpawnFromListUsingMinMaxPoints::Max)
        .Field("MinCount", &M_SpawnFromListUsingMinMaxPoints::MinCount)
        .Field("MaxCount", &M_SpawnFromListUsingMinMaxPoints::MaxCount)
        .Field("Radius", &M_SpawnFromListUsingMinMaxPoints::Radius);
}

void M_SpawnFromListUsingMinMaxPoints::Play() {
    const Transform* lo = Min.Get();
    const Transform* hi = Max.Get();
    if (!lo || !hi || Objects.empty()) return Fail("Play", !lo || !hi ? "Min or Max is empty" : "Objects is empty");
    const Vector3 a = lo->position(), b = hi->position();
    const int count = Random::Range(MinCount, MaxCount);
    // Points left from an earlier Play would be spawned again and would crowd the new ones.
    points_.clear();
    constexpr int kRetries = 10;
    for (int i = 0; i < count; ++i) {
        Vector3 p = BetweenPoints(a, b);
        // The tenth redraw leaves the loop untested, which bounds the work when the box is too
        // small for the spacing. With a Radius of 0 no point counts as crowded.
        for (int retry = 0; retry < kRetries; ++retry) {
            const bool crowded = std::any_of(points_.begin(), points_.end(),
                                             [&](Vector3 q) { return Vector3::Distance(p, q) < Radius; });
            if (!crowded) break;
            p = BetweenPoints(a, b);
        }
        points_.push_back(p);
    }
    // A template is drawn for each point separately; an empty entry leaves its point without a
    // copy and without a Fail.
    for (Vector3 p : points_)
        if (const GameObject* tpl = PickTemplate(Objects)) SpawnAtPoint(tpl, p);
}

}  // namespace heft
