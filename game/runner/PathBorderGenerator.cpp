/*
 * Builds a border spline on each side of the track and has a road mesh made over each.
 * GenerateBorder walks the track's points, offsets each one to both sides in a frame that faces
 * along the tangent, and adjusts the handles by the signed angle BendAngle finds between this
 * tangent and the previous point's. The meshes come after the walk, when both splines are
 * complete.
 */
#include "game/runner/PathBorderGenerator.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/spline/BezierSpline.h"
#include "game/runner/CreatePathFromSpline.h"
#include "game/runner/PathManager.h"

namespace heft {

void PathBorderGenerator::Reflect(TypeBuilder<PathBorderGenerator>& t) {
    t.Base<Behaviour>()
        .Field("placeHolder", &PathBorderGenerator::placeHolder)
        .Field("width", &PathBorderGenerator::width)
        .Field("thickness", &PathBorderGenerator::thickness)
        .Field("height", &PathBorderGenerator::height)
        .Field("material", &PathBorderGenerator::material)
        .Field("rightBorder", &PathBorderGenerator::rightBorder)
        .Field("leftBorder", &PathBorderGenerator::leftBorder);
}

float PathBorderGenerator::BendAngle(Vector3 current, Vector3 previous) {
    const float size = Vector3::Angle(current, previous);
    // Turning from forward (0, 0, 1) to left (-1, 0, 0) gives a cross product of (0, 1, 0), so the
    // result is +90.
    return Vector3::Dot(Vector3::Cross(current, previous), Vector3::up()) >= 0.0f ? size : -size;
}

namespace {
// Appends one point, so the border splines must start empty for their indices to match the
// track's. World values are turned into the border's own space, with handles as offsets from the
// point.
void AddBorderPoint(BezierSpline& border, Vector3 world, Vector3 firstOffset, Vector3 secondOffset, bool usable) {
    const Transform* bt = border.transform();
    BezierPoint p;
    p.position = bt->InverseTransformPoint(world);
    p.handle1 = bt->InverseTransformDirection(firstOffset);
    p.handle2 = bt->InverseTransformDirection(secondOffset);
    p.handleMode = BezierHandleMode::Free;
    p.usableForRoad = usable;
    border.InsertPoint(border.pointCount(), std::move(p));
}
}  // namespace

void PathBorderGenerator::GenerateBorder(const BezierSpline& spline) {
    BezierSpline* right = rightBorder.Get();
    BezierSpline* left = leftBorder.Get();
    const PathManager* manager = PathManager::instance.Get();
    if (!right || !left) return;
    const float a = manager ? manager->roadWidth : 0.4f;
    const float side = a + width;
    for (int i = 0; i < spline.pointCount(); ++i) {
        const float d = spline.GetPointDistance(i);
        const Vector3 pos = spline.GetPointPosition(i);
        const Vector3 tangent = spline.GetTangentAtDistance(d);
        // The first point has no earlier tangent, so it counts as straight.
        const float g = i == 0 ? 0.0f : BendAngle(tangent, spline.GetTangentAtDistance(spline.GetPointDistance(i - 1)));
        // The frame of an object at the point facing one unit ahead along the track.
        Vector3 rightAxis, upAxis;
        if (Transform* ph = placeHolder.Get()) {
            ph->SetPosition(pos);
            ph->LookAt(pos + tangent, Vector3::up());
            rightAxis = ph->right();
            upAxis = ph->up();
        } else {
            const Quaternion facing = Quaternion::LookRotation(tangent, Vector3::up());
            rightAxis = facing * Vector3::right();
            upAxis = facing * Vector3::up();
        }
        const Vector3 rightPoint = pos + rightAxis * side + upAxis * height;
        const Vector3 leftPoint = rightPoint - rightAxis * (2.0f * side);
        const Vector3 f = spline.GetHandle1Position(i) - pos;
        const Vector3 s = spline.GetHandle2Position(i) - pos;
        // D runs from the first handle to the second. With handles at -1 and +1 along the tangent,
        // D is 2: the outer border gets -1.44 and 1.44, the inner one -0.56 and 0.54.
        const Vector3 D = s - f;
        Vector3 rf = f, rs = s, lf = f, ls = s;
        if (g > 1.0f) {  // left bend: the right border is outside
            rf = f - D * 0.22f, rs = f + D * 1.22f;
            lf = f + D * 0.22f, ls = f + D * 0.77f;
        } else if (g < -1.0f) {
            rf = f + D * 0.22f, rs = f + D * 0.77f;
            lf = f - D * 0.22f, ls = f + D * 1.22f;
        }
        const bool usable = spline.GetPoint(i).usableForRoad;
        AddBorderPoint(*right, rightPoint, rf, rs, usable);
        AddBorderPoint(*left, leftPoint, lf, ls, usable);
    }
    if (CreatePathFromSpline* roads = CreatePathFromSpline::instance.Get()) {
        roads->GenerateRoad(*right, width, thickness, material);
        roads->GenerateRoad(*left, width, thickness, material);
    }
}

}  // namespace heft
