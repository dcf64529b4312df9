#pragma once
// A bus world with the runner track's types and helpers that lay out section templates
// in code: straights along +z and circular turns (positive degrees turn right).
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/SessionState.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/render/RenderTypes.h"
#include "engine/spline/BezierSpline.h"
#include "engine/spline/SplineCursor.h"
#include "engine/spline/SplineTypes.h"
#include "game/runner/CreatePathFromSpline.h"
#include "game/runner/M_RoadMeshCreator.h"
#include "game/runner/NormalSection.h"
#include "game/runner/PathManager.h"
#include "game/runner/PathManagerMessages.h"
#include "game/runner/RunnerTypes.h"
#include "game/runner/SectionSpawner.h"
#include "game/runner/SplitSection.h"
#include "tests/game/core/BusFixture.h"

namespace heft::test {

// A point of a section spline: local position and the second handle's offset (the
// first mirrors it).
struct SectionPoint {
    Vector3 position;
    Vector3 handle;
};

// Handles a third of the step unless given: sections that meet need handles of one
// length there, since the main spline keeps only the next section's copy of the point.
inline std::vector<SectionPoint> StraightPoints(float length, int points = 2, float handle = 0.0f) {
    std::vector<SectionPoint> p;
    const float step = length / static_cast<float>(points - 1);
    const float h = handle > 0.0f ? handle : step / 3.0f;
    for (int i = 0; i < points; ++i) p.push_back({{0, 0, step * static_cast<float>(i)}, {0, 0, h}});
    return p;
}

inline float ArcHandle(float degrees, float r) { return 4.0f / 3.0f * std::tan(std::fabs(degrees) * 3.14159265f / 720.0f) * r; }

// A circular arc of `degrees` (positive right) and radius r, as one Bezier segment.
inline std::vector<SectionPoint> TurnPoints(float degrees, float r) {
    const float a = degrees * 3.14159265f / 180.0f;
    const float s = a < 0 ? -1.0f : 1.0f;
    const float k = ArcHandle(degrees, r);
    const Vector3 end{s * r * (1.0f - std::cos(a)), 0, r * std::sin(std::fabs(a))};
    const Vector3 endTangent{std::sin(a), 0, std::cos(a)};
    return {{{0, 0, 0}, {0, 0, k}}, {end, endTangent * k}};
}

class RunnerWorld : public BusWorld {
protected:
    void SetUp() override {
        BusWorld::SetUp();
        TypeRegistry& r = TypeRegistry::Instance();
        RegisterRenderTypes(r);
        RegisterSplineTypes(r);
        RegisterRunnerTypes(r);
        Random::InitState(1234);
        templates = Make("Templates");
        templates->SetActive(false);
    }

    static BezierSpline* AddSpline(GameObject* go, const std::vector<SectionPoint>& points) {
        auto* s = go->AddComponent<BezierSpline>();
        for (const SectionPoint& p : points) s->InsertPoint(s->pointCount(), BezierPoint{p.position, p.handle * -1.0f, p.handle});
        return s;
    }

    // A section template (inactive until copied) with its spline, cursor and triggers.
    template <class S = NormalSection>
    S* Section(const std::string& name, const std::vector<SectionPoint>& points, SectionTag tag = SectionTag::Road) {
        GameObject* go = Make(name, templates->transform());
        auto* section = go->AddComponent<S>();
        section->curve = AddSpline(go, points);
        auto* cursor = go->AddComponent<SplineCursor>();
        cursor->spline = section->curve;
        section->cursor = cursor;
        section->sectionTag = tag;
        section->enterTrigger = Make("Enter", go->transform())->transform();
        section->finshedEnteringTrigger = Make("FinishedEntering", go->transform())->transform();
        section->willLeaveTrigger = Make("WillLeave", go->transform())->transform();
        section->lefttrigger = Make("Left", go->transform())->transform();
        section->obstaclesParent = go->transform();
        return section;
    }

    SectionSpawner* Spawner(std::vector<PathSection*> pool, int count) {
        GameObject* go = Make("Spawner");
        auto* sp = go->AddComponent<SectionSpawner>();
        sp->sectionsParent = Make("Sections")->transform();
        for (PathSection* s : pool) sp->sectionsPrefab.emplace_back(s);
        sp->sectionsToSpawn = count;
        return sp;
    }

    // A manager over a spawner; built on its first frame (Step once after).
    PathManager* Manager(SectionSpawner* spawner, bool roads = false) {
        GameObject* go = Make("PathManager");
        go->SetActive(false);
        auto* m = go->AddComponent<PathManager>();
        m->curve = go->AddComponent<BezierSpline>();
        m->sectionSpawner = spawner;
        if (roads) {
            auto* creator = go->AddComponent<M_RoadMeshCreator>();
            auto* builder = go->AddComponent<CreatePathFromSpline>();
            builder->roadMeshCreator = creator;
            m->roadGenerator = builder;
        }
        go->SetActive(true);
        return m;
    }

    static std::string BaseName(const GameObject* go) {
        std::string n = go->name();
        const auto cut = n.find("(Clone)");
        return cut == std::string::npos ? n : n.substr(0, cut);
    }

    GameObject* templates = nullptr;
};

}  // namespace heft::test
