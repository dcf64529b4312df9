/*
 * Turns stretches of a spline into road meshes and remembers each road built. GenerateRoad splits
 * the spline into runs of usable points, while CreatePath takes the whole spline; both go through
 * BuildRoad, which samples the path and lets M_RoadMeshCreator make the object. The sizes and
 * materials are shared state: GenerateRoad overwrites them, and a later CreatePath uses whatever
 * was set last.
 */
#include "game/runner/CreatePathFromSpline.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/spline/BezierSpline.h"
#include "game/runner/M_RoadMeshCreator.h"

namespace heft {

SessionStatic<Ref<CreatePathFromSpline>> CreatePathFromSpline::instance;

void CreatePathFromSpline::Reflect(TypeBuilder<CreatePathFromSpline>& t) {
    t.Base<Behaviour>()
        .Field("roadMeshCreator", &CreatePathFromSpline::roadMeshCreator)
        .Field("sampleSpacing", &CreatePathFromSpline::sampleSpacing);
}

void CreatePathFromSpline::Awake() { instance = Ref<CreatePathFromSpline>(this); }

void CreatePathFromSpline::OnDestroy() {
    // Clears the reference only if it still points here, so a newer instance stays registered.
    if (instance.Get() == this) instance = Ref<CreatePathFromSpline>();
}

void CreatePathFromSpline::SetStyle(float w, float t, Material* roadMat, Material* under) {
    width = w;
    thickness = t;
    mat = roadMat;
    underMat = under;
}

BezierPath CreatePathFromSpline::PathOf(const BezierSpline& spline, int first, int last) {
    BezierPath path;
    // The check protects the size arithmetic: first 3 and last 1 would give -2, which becomes a
    // huge size_t. Such a range yields an empty path instead.
    if (last >= first) {
        const size_t n = static_cast<size_t>(last - first) + 1;
        path.anchors.reserve(n);
        path.controlsBefore.reserve(n);
        path.controlsAfter.reserve(n);
    }
    for (int i = first; i <= last; ++i) {
        // The three arrays grow together, so entry k in each belongs to spline point first + k.
        path.anchors.push_back(spline.GetPointPosition(i));
        path.controlsBefore.push_back(spline.GetHandle1Position(i));
        path.controlsAfter.push_back(spline.GetHandle2Position(i));
    }
    return path;
}

GameObject* CreatePathFromSpline::BuildRoad(const BezierSpline& spline, int first, int last) {
    M_RoadMeshCreator* creator = roadMeshCreator.Get();
    // A single point spans no road, so first equal to last is refused as well. This also covers
    // CreatePath on an empty spline, which passes last as -1.
    if (!creator || last <= first) return nullptr;
    const VertexPath vp = VertexPath::Build(PathOf(spline, first, last), sampleSpacing > 0.01f ? sampleSpacing : 0.01f);
    GameObject* road = creator->CreatePath(&vp, width, thickness, mat, underMat);
    // Only roads that were really made are listed, and the list keeps growing across calls.
    if (road) roads.emplace_back(road);
    return road;
}

void CreatePathFromSpline::GenerateRoad(const BezierSpline& spline, float w, float t, Material* roadMat,
                                        Material* under) {
    SetStyle(w, t, roadMat, under);
    const int n = spline.pointCount();
    int runStart = -1;  // first point of the current run; -1 while empty
    // With points 0 to 5 usable, usable, not, not, usable, usable, the roads are 0 to 2 and 4 to
    // 5. Point 2 closes the first run, and point 3 builds nothing because the point before it is
    // not usable.
    for (int i = 0; i < n; ++i) {
        if (spline.GetPoint(i).usableForRoad) {
            if (runStart < 0) runStart = i;
            continue;
        }
        // The road ends on the first point that is not usable; the next starts after the gap.
        if (i > 0 && spline.GetPoint(i - 1).usableForRoad && runStart >= 0) BuildRoad(spline, runStart, i);
        runStart = -1;
    }
    // A run that reaches the end of the spline has no unusable point to close it, so it is built
    // here. If only the last point is usable, BuildRoad refuses it.
    if (runStart >= 0) BuildRoad(spline, runStart, n - 1);
}

void CreatePathFromSpline::GenerateRoad(const BezierSpline& spline, float w, float t, Material* m) {
    GenerateRoad(spline, w, t, m, m);
}

GameObject* CreatePathFromSpline::CreatePath(const BezierSpline& spline) {
    return BuildRoad(spline, 0, spline.pointCount() - 1);
}

}  // namespace heft
