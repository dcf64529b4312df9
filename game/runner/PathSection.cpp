/*
 * Runs one stretch of the track. Initialize puts the triggers on the section's spline and starts
 * the obstacle routine, which walks the cursor along the spline and places at most one obstacle
 * per frame. The trigger callbacks each react once to the player: they report the passage, then
 * call the matching hook of the derived section. The spline must be in its final place before
 * Initialize, because the trigger positions are read from it only once.
 */
#include "game/runner/PathSection.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/spline/SplineCursor.h"
#include "game/core/Msg.h"
#include "game/runner/PathManager.h"
#include "game/runner/PathManagerMessages.h"

namespace heft {

void CurveDistanceRatio::Reflect(TypeBuilder<CurveDistanceRatio>& t) {
    t.Field("startDistanceRatio", &CurveDistanceRatio::startDistanceRatio)
        .Field("endDistanceRatio", &CurveDistanceRatio::endDistanceRatio);
}

void PathSection::Reflect(TypeBuilder<PathSection>& t) {
    t.Base<Behaviour>()
        .Field("curve", &PathSection::curve)
        .Field("cursor", &PathSection::cursor)
        .Field("spacing", &PathSection::spacing)
        .Field("obstaclesPrefabs", &PathSection::obstaclesPrefabs)
        .Field("obstaclesParent", &PathSection::obstaclesParent)
        .Field("obstacleSpawnPosition", &PathSection::obstacleSpawnPosition)
        .Field("curvesDistanceRatios", &PathSection::curvesDistanceRatios)
        .Field("enterTrigger", &PathSection::enterTrigger)
        .Field("finshedEnteringTrigger", &PathSection::finshedEnteringTrigger)
        .Field("willLeaveTrigger", &PathSection::willLeaveTrigger)
        .Field("lefttrigger", &PathSection::lefttrigger)
        .Field("sectionTag", &PathSection::sectionTag);
}

// Without a spline or points the section's own position stands in, as if it had no length.
Vector3 PathSection::LastPointPositionWorld() const {
    const BezierSpline* s = curve.Get();
    if (!s || s->pointCount() == 0) return transform()->position();
    return s->GetPointPosition(s->pointCount() - 1);
}

Vector3 PathSection::LastTangent() const {
    const BezierSpline* s = curve.Get();
    return s ? s->GetTangentAtRatio(1.0f) : transform()->forward();
}

// Points into the spline's own list, not a copy, so don't hold it beyond the spline's lifetime.
const std::vector<BezierPoint>* PathSection::CurvePointIs() const {
    const BezierSpline* s = curve.Get();
    return s ? &s->points() : nullptr;
}

float PathSection::SectionAngle() const {
    const BezierSpline* s = curve.Get();
    if (!s || s->pointCount() < 2) return 0.0f;
    const Vector3 start = s->GetTangentAtRatio(0.0f);
    const Vector3 end = s->GetTangentAtRatio(1.0f);
    const float size = Vector3::Angle(start, end);  // 0 for vanishing tangents
    // The angle itself has no sign; the cross product supplies it. From +z to +x the cross product
    // points up, giving +90; from +z to -x it points down, giving -90. Exactly opposite tangents
    // have a zero cross product and count as +180.
    return Vector3::Dot(Vector3::Cross(start, end), Vector3::up()) >= 0.0f ? size : -size;
}

void PathSection::Initialize() {
    if (BezierSpline* s = curve.Get()) {
        const Ref<Transform>* triggers[] = {&enterTrigger, &finshedEnteringTrigger, &willLeaveTrigger, &lefttrigger};
        // Ratios match the trigger order above: enter at the start, finished entering at 0.1, will
        // leave at 0.9, left at the end.
        const float ratios[] = {0.0f, 0.1f, 0.9f, 1.0f};
        for (int i = 0; i < 4; ++i)
            if (Transform* t = triggers[i]->Get()) t->SetPosition(s->GetPositionAtRatio(ratios[i]));
    }
    // Started even without a spline, since the routine is what sets obstaclesDone. The triggers
    // are already placed when the hook below runs.
    StartCoroutine(SpawnObstacles());
    OnIntialize();
}

// Shares the cursor with SpawnObstacles, which reads it again after each frame wait, so a call
// made before ObstaclesDone() shifts where the next obstacle goes.
float PathSection::GetDistanceRatio(Vector3 position) {
    BezierSpline* s = curve.Get();
    SplineCursor* c = cursor.Get();
    if (!s || !c) return 0.0f;
    c->SetDistance(s->GetClosestDistance(position));
    return c->ratio();
}

// Doesn't clear the list first; the caller does. Unset templates are skipped, and one listed twice
// takes two places in the draw.
void PathSection::AddToList(std::vector<Obstacle*>& spawnableObstacles, const std::vector<Ref<Obstacle>>& obstacles,
                            ObstacleTags tag) {
    for (const Ref<Obstacle>& r : obstacles) {
        Obstacle* o = r.Get();
        if (o && (o->obstacleTag == tag || o->obstacleTag == ObstacleTags::Both)) spawnableObstacles.push_back(o);
    }
}

Coroutine PathSection::SpawnObstacles() {
    SplineCursor* c = cursor.Get();
    if (!c || !curve) {
        obstaclesDone = true;
        co_return;
    }
    // Obstacles keep to the stretch between the 0.1 and 0.9 triggers, and the first stands one
    // spacing past its start.
    c->SetRatio(0.1f);
    c->Advance(spacing);
    std::vector<Obstacle*> spawnable;
    while (c->ratio() < 0.9f) {
        co_await NextFrame();
        // The cursor or spline may have been destroyed during the wait, so both are fetched again
        // before use.
        c = cursor.Get();
        BezierSpline* s = curve.Get();
        if (!c || !s) break;
        const float before = c->distance();
        const float r = c->ratio();
        ObstacleTags kind = ObstacleTags::Straight;
        // Both bounds are inclusive, and one matching range is enough to make the spot curved.
        for (const CurveDistanceRatio& cdr : curvesDistanceRatios)
            if (r >= cdr.startDistanceRatio && r <= cdr.endDistanceRatio) kind = ObstacleTags::Curve;
        spawnable.clear();
        AddToList(spawnable, obstaclesPrefabs, kind);
        if (!spawnable.empty()) {
            Obstacle* pick = spawnable[static_cast<size_t>(Random::Range(0, static_cast<int>(spawnable.size())))];
            Vector3 at = c->position();
            Quaternion facing = c->rotation();
            // The marker is moved along to each spot and stays at the last one.
            if (Transform* marker = obstacleSpawnPosition.Get()) {
                marker->SetPositionAndRotation(at, facing);
                at = marker->position();
                facing = marker->rotation();
            }
            Obstacle* copy = Instantiate(pick, at, facing, obstaclesParent.Get());
            if (copy) {
                spawnedObstacles.emplace_back(copy);
                const Transform* end = copy->endPoint.Get();
                // Spacing counts from the obstacle's end, not its start: placed at 6 with its end
                // point nearest to 9 and a spacing of 4, the next goes at 13. If nothing was
                // placed, the next try is at 10.
                c->SetDistance(s->GetClosestDistance(end ? end->position() : copy->transform()->position()));
            }
        }
        c->Advance(spacing);
        // An end point behind the spacing (or no spacing at all) would never get past the stretch.
        if (!(c->distance() > before)) {
            Debug::LogError(Str("PathSection '", gameObject()->name(), "': obstacles make no progress along the section (spacing ",
                                spacing, "); spawning stopped"));
            break;
        }
    }
    obstaclesDone = true;
}

bool PathSection::IsPlayer(const Collider& other) { return other.CompareTag("Player"); }

void PathSection::PlayerEntered(Collider& other) {
    if (playerEnterTriggered || !IsPlayer(other)) return;
    // The entry goes straight to the manager when there is one; the message is queued here only in
    // its absence.
    if (PathManager* m = PathManager::instance.Get()) m->PlayerEnteredSection(this);
    else Msg::Queue<PathManager_PlayerEnteredSectionMsg>(this);
    OnPlayerEnter(other);
    playerEnterTriggered = true;
}

void PathSection::PlayerFinsihedEntering(Collider& other) {
    if (playerFinsihedEnteringTriggered || !IsPlayer(other)) return;
    Msg::Queue<PathManager_PlayerFinishedEnteringSectionMsg>(this);
    OnPlayerFinsihedEntering(other);
    playerFinsihedEnteringTriggered = true;
}

void PathSection::PlayerWillLeave(Collider& other) {
    if (playerwillLeaveTriggered || !IsPlayer(other)) return;
    Msg::Queue<PathManager_PlayerWillLeaveSectionMsg>(this);
    OnPlayerWillLeave(other);
    playerwillLeaveTriggered = true;
}

void PathSection::PlayerLeft(Collider& other) {
    if (playerLeftTriggered || !IsPlayer(other)) return;
    Msg::Queue<PathManager_PlayerExitSectionMsg>(this);
    // Queued behind the exit message of the same section.
    if (isLastSection) Msg::Queue<PathManager_PlayerAtEndMsg>();
    OnPlayerLeft(other);
    playerLeftTriggered = true;
}

}  // namespace heft
