#pragma once
// The road builder of the runner track: one road mesh per run of points usable for
// road, and single roads over a whole spline (split routes, borders).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"
#include "engine/spline/VertexPath.h"

namespace heft {

template <class T>
class TypeBuilder;
class BezierSpline;
class GameObject;
class M_RoadMeshCreator;
class Material;

class CreatePathFromSpline final : public Behaviour {
public:
    static void Reflect(TypeBuilder<CreatePathFromSpline>& t);
    static SessionStatic<Ref<CreatePathFromSpline>> instance;

    Ref<M_RoadMeshCreator> roadMeshCreator;
    // The path sampler's settings: metres between samples.
    float sampleSpacing = 0.5f;

    // The road's sizes and materials for the requests that do not bring their own.
    void SetStyle(float width, float thickness, Material* roadMat, Material* underMat);
    // One road per stretch of usable points; a stretch ends on the first unusable point.
    void GenerateRoad(const BezierSpline& spline, float width, float thickness, Material* roadMat, Material* underMat);
    void GenerateRoad(const BezierSpline& spline, float width, float thickness, Material* mat);
    // One road over every point of a spline, in the remembered style.
    GameObject* CreatePath(const BezierSpline& spline);

    // The Bezier path through points [first, last] of a spline (world anchors and handles).
    static BezierPath PathOf(const BezierSpline& spline, int first, int last);
    // The roads built so far, in order.
    const std::vector<Ref<GameObject>>& Roads() const { return roads; }

    void Awake() override;
    void OnDestroy() override;

private:
    GameObject* BuildRoad(const BezierSpline& spline, int first, int last);

    float width = 0.4f;
    float thickness = 0.15f;
    Material* mat = nullptr;
    Material* underMat = nullptr;
    std::vector<Ref<GameObject>> roads;
};

}  // namespace heft
