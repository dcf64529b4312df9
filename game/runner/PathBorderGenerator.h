#pragma once
// Two borders beside the track's road: border splines offset from the main spline to
// each side (handles lengthened on the outside of a bend, shortened on the inside) and
// a road mesh over each, in the border's own width, thickness and material.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace heft {

template <class T>
class TypeBuilder;
class BezierSpline;
class Material;
class Transform;

class PathBorderGenerator final : public Behaviour {
public:
    static void Reflect(TypeBuilder<PathBorderGenerator>& t);

    Ref<Transform> placeHolder;  // scratch; the frame is computed without it when missing
    float width = 0.1f;
    float thickness = 0.3f;
    float height = 0.3f;  // of the border's top above the road
    Material* material = nullptr;
    Ref<BezierSpline> rightBorder;
    Ref<BezierSpline> leftBorder;

    // Fills the border splines from the track and builds their meshes.
    void GenerateBorder(const BezierSpline& spline);
    // Degrees from tangent `current` to tangent `previous` about world up; positive (a
    // left turn) when (current x previous) . up >= 0.
    static float BendAngle(Vector3 current, Vector3 previous);
};

}  // namespace heft
