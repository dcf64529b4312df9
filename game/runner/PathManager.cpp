/*
 * Lays the spawned sections end to end, copies their points into one main spline and has the road
 * and borders built from it. Start runs Initialize, which spawns and joins the sections, passes on
 * the road style, schedules the road, lets the sections initialise and schedules the borders.
 * Distance and tangent queries read that same spline. As the player moves through sections, the
 * passage methods queue messages, and entering a section also makes it the current one.
 */
#include "game/runner/PathManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/spline/BezierSpline.h"
#include "game/core/Msg.h"
#include "game/runner/CreatePathFromSpline.h"
#include "game/runner/PathBorderGenerator.h"
#include "game/runner/PathManagerMessages.h"
#include "game/runner/PathSection.h"
#include "game/runner/SectionSpawner.h"

namespace heft {

SessionStatic<Ref<PathManager>> PathManager::instance;

void PathManager::Reflect(TypeBuilder<PathManager>& t) {
    t.Base<Behaviour>()
        .Field("curve", &PathManager::curve)
        .Field("sectionSpawner", &PathManager::sectionSpawner)
        .Field("roadGenerator", &PathManager::roadGenerator)
        .Field("roadMat", &PathManager::roadMat)
        .Field("undersideMat", &PathManager::undersideMat)
        .Field("roadWidth", &PathManager::roadWidth)
        .Field("roadThickness", &PathManager::roadThickness)
        .Field("pathBorderGenerator", &PathManager::pathBorderGenerator);
}

void PathManager::Awake() { instance = Ref<PathManager>(this); }

void PathManager::OnDestroy() {
    // A newer manager may have taken the slot in its Awake, and its entry must survive this one's
    // end.
    if (instance.Get() == this) instance = Ref<PathManager>();
}

void PathManager::Start() { Initialize(); }

PathSection* PathManager::CurrrentSection() const { return currentSection.Get(); }
void PathManager::SetCurrrentSection(PathSection* s) { currentSection = s; }

// --- queries

Vector3 PathManager::GetPositionOnPath(float d) const {
    const BezierSpline* s = curve.Get();
    return s ? s->GetPositionAtDistance(d) : Vector3::zero();
}

Vector3 PathManager::GetTangent(float d) const {
    const BezierSpline* s = curve.Get();
    return s ? s->GetTangentAtDistance(d) : Vector3::forward();
}

// An index out of range counts as distance 0, so it yields the tangent at the track's start.
Vector3 PathManager::GetTangent(int pointIndex) const { return GetTangent(GetDistance(pointIndex)); }

float PathManager::GetDistance(int pointIndex) const {
    const BezierSpline* s = curve.Get();
    if (!s || pointIndex < 0 || pointIndex >= s->pointCount()) return 0.0f;
    return s->GetPointDistance(pointIndex);
}

Vector3 PathManager::GetLookAtPosition(float d) const { return GetPositionOnPath(d) + GetTangent(d); }

float PathManager::GetMaxDistanceOnPath() const {
    const BezierSpline* s = curve.Get();
    return s && s->pointCount() > 0 ? s->GetPointDistance(s->pointCount() - 1) : 0.0f;
}

float PathManager::GetRatioInPath(float d) const {
    const float max = GetMaxDistanceOnPath();
    // Not clamped: a distance past the end gives more than 1.
    return max > 0.0f ? d / max : 0.0f;
}

float PathManager::GetRatioInSection(Vector3 position) const {
    PathSection* s = currentSection.Get();
    return s ? s->GetDistanceRatio(position) : 0.0f;
}

Vector3 PathManager::lastPointOnPath() const {
    const BezierSpline* s = curve.Get();
    return s && s->pointCount() > 0 ? s->GetPointPosition(s->pointCount() - 1) : Vector3::zero();
}

// --- building

void PathManager::Initialize() {
    if (!curve) {
        Debug::LogError(Str("PathManager '", gameObject()->name(), "': no curve; the track is not built"));
        return;
    }
    SpawnSections();
    CombineSections();
    // Split sections build their route roads as they initialise: they need the road's style now.
    if (CreatePathFromSpline* roads = roadGenerator.Get()) roads->SetStyle(roadWidth, roadThickness, roadMat, undersideMat);
    // Delayed so that the sections initialise first; a change they make to the main spline is then
    // part of the road.
    Invoke(&PathManager::CreateRoad, 0.01f);
    InitializeSections();
    if (pathBorderGenerator) Invoke(&PathManager::GenerateBorder, 0.01f);
}

void PathManager::SpawnSections() {
    spawnedSections.clear();
    SectionSpawner* spawner = sectionSpawner.Get();
    if (!spawner) return;
    for (PathSection* s : spawner->SpawnSections()) spawnedSections.emplace_back(s);
}

// The curve must be set, as both callers check. Each handle is transformed as a world point and
// the new position is subtracted, which leaves an offset in the main spline's space.
int PathManager::InsertPointFrom(int index, const BezierSpline& from, int i, bool usableForRoad) {
    BezierSpline* main = curve.Get();
    const Transform* mt = main->transform();
    BezierPoint p;
    p.position = mt->InverseTransformPoint(from.GetPointPosition(i));
    p.handle1 = mt->InverseTransformPoint(from.GetHandle1Position(i)) - p.position;
    p.handle2 = mt->InverseTransformPoint(from.GetHandle2Position(i)) - p.position;
    p.handleMode = BezierHandleMode::Mirrored;
    p.usableForRoad = usableForRoad;
    return main->InsertPoint(index, std::move(p));
}

void PathManager::CombineSections() {
    BezierSpline* main = curve.Get();
    if (!main) return;
    Vector3 p = Vector3::zero();
    Vector3 t = Vector3::zero();
    for (const Ref<PathSection>& ref : spawnedSections) {
        PathSection* section = ref.Get();
        if (!section) continue;
        Transform* root = section->transform();
        root->SetPosition(p);
        // The first section has no tangent to follow, so it keeps its own rotation at the world
        // origin.
        if (t.sqrMagnitude() > 0.0f) root->LookAt(p + t, Vector3::up());
        // Read after the move, since the next section starts from this world position and
        // direction.
        p = section->LastPointPositionWorld();
        t = section->LastTangent();
        const BezierSpline* s = section->curve.Get();
        if (!s) continue;
        // A section's last point falls on the next one's first, so it is dropped except at the
        // track's end. Two sections of 4 points give 3 + 4 = 7.
        const int k = section->IsLastSection() ? s->pointCount() : s->pointCount() - 1;
        const bool road = section->sectionTag != SectionTag::NonRoad;
        for (int i = 0; i < k; ++i) {
            const int at = InsertPointFrom(main->pointCount(), *s, i, road);
            // An id rather than an index, because SwitchPath shifts the indices of later points.
            if (i == 0) section->SetStartBGPointOfSection(main->PointId(at));
        }
    }
}

void PathManager::InitializeSections() {
    for (const Ref<PathSection>& ref : spawnedSections)
        if (PathSection* s = ref.Get()) s->Initialize();
}

void PathManager::CreateRoad() {
    CreatePathFromSpline* roads = roadGenerator.Get();
    const BezierSpline* main = curve.Get();
    if (roads && main) roads->GenerateRoad(*main, roadWidth, roadThickness, roadMat, undersideMat);
}

void PathManager::GenerateBorder() {
    PathBorderGenerator* borders = pathBorderGenerator.Get();
    const BezierSpline* main = curve.Get();
    if (borders && main) borders->GenerateBorder(*main);
}

// Replaces points after the fork's start with the route's inner ones. With start 6, oldPointCount
// 4 and a route of 5 points, the points at 7, 8 and 9 go, and route points 1 to 3 take their
// places, marked as not usable for road.
void PathManager::SwitchPath(const BezierSpline& route, uint32_t startPointId, int oldPointCount) {
    BezierSpline* main = curve.Get();
    if (!main) return;
    const int start = main->IndexOf(startPointId);
    if (start < 0) {
        Debug::LogError("PathManager: the fork's start point is not on the track; the route stays as it was");
        return;
    }
    int j = start + 1;
    // j stays put, as each removal brings the next point to it; the second test stops at the
    // track's end.
    for (int k = 0; k < oldPointCount - 1 && j < main->pointCount(); ++k) main->RemovePoint(j);
    for (int i = 1; i <= route.pointCount() - 2; ++i) InsertPointFrom(j++, route, i, false);
}

// --- the player's passage

void PathManager::PlayerEnteredSection(PathSection* section) {
    // Set before the message is queued, so a listener that asks finds the new section.
    currentSection = section;
    Msg::Queue<PathManager_PlayerEnteredSectionMsg>(section);
}

void PathManager::PlayerFinishEnteringSection(PathSection* section) {
    Msg::Queue<PathManager_PlayerFinishedEnteringSectionMsg>(section);
}

void PathManager::PlayerWillLeaveSection(PathSection* section) { Msg::Queue<PathManager_PlayerWillLeaveSectionMsg>(section); }

// The current section stays set, so GetRatioInSection goes on answering for it until another is
// set.
void PathManager::PlayerLeftSection(PathSection* section) { Msg::Queue<PathManager_PlayerExitSectionMsg>(section); }

}  // namespace heft
