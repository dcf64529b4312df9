#pragma once
// The runner track of a scene: on its first frame it has the spawner pick the sections,
// joins them end to end, copies their points into one main spline, and has the road and
// the borders built from it. Everything on the track measures in distance along the
// main spline from its start.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"
#include "engine/math/Vector3.h"

namespace heft {

template <class T>
class TypeBuilder;
class BezierSpline;
class CreatePathFromSpline;
class Material;
class PathBorderGenerator;
class PathSection;
class SectionSpawner;

class PathManager final : public Behaviour {
public:
    static void Reflect(TypeBuilder<PathManager>& t);
    static SessionStatic<Ref<PathManager>> instance;

    Ref<BezierSpline> curve;  // the main track spline (it answers the distance queries itself)
    Ref<SectionSpawner> sectionSpawner;
    Ref<CreatePathFromSpline> roadGenerator;
    Material* roadMat = nullptr;
    Material* undersideMat = nullptr;
    float roadWidth = 0.4f;  // half the road's width
    float roadThickness = 0.15f;

    PathSection* CurrrentSection() const;
    void SetCurrrentSection(PathSection* s);
    PathBorderGenerator* GetPathBorderGenerator() const { return pathBorderGenerator.Get(); }
    const std::vector<Ref<PathSection>>& SpawnedSections() const { return spawnedSections; }

    // --- queries (d: distance along the main spline)
    Vector3 GetPositionOnPath(float d) const;
    Vector3 GetTangent(float d) const;
    Vector3 GetTangent(int pointIndex) const;
    float GetDistance(int pointIndex) const;
    Vector3 GetLookAtPosition(float d) const;
    float GetMaxDistanceOnPath() const;
    // Progress 0..1 (not clamped; 0 on an empty track).
    float GetRatioInPath(float d) const;
    float GetRatioInSection(Vector3 position) const;
    Vector3 lastPointOnPath() const;

    // --- building
    void Initialize();
    void SpawnSections();
    void CombineSections();
    void InitializeSections();
    void CreateRoad();
    void GenerateBorder();
    // Replaces the inner points after `startPointId` (oldPointCount - 1 of them) with the
    // inner points of `route`, flagged not usable for road (the route has its own road).
    void SwitchPath(const BezierSpline& route, uint32_t startPointId, int oldPointCount);

    // --- the player's passage
    void PlayerEnteredSection(PathSection* section);
    void PlayerFinishEnteringSection(PathSection* section);
    void PlayerWillLeaveSection(PathSection* section);
    void PlayerLeftSection(PathSection* section);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Inserts a copy of `from`'s point i (world position and handles, mirrored handles).
    int InsertPointFrom(int index, const BezierSpline& from, int i, bool usableForRoad);

    Ref<PathSection> currentSection;
    std::vector<Ref<PathSection>> spawnedSections;
    Ref<PathBorderGenerator> pathBorderGenerator;
};

}  // namespace heft
