/*
 * Registers the spline enums and classes under their names. The numbers given for CursorEndMode
 * repeat its enumerators in SplineCursor.h, so both must change together.
 */
#include "engine/spline/SplineTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/spline/BezierSpline.h"
#include "engine/spline/SplineCursor.h"

namespace heft {

void RegisterSplineTypes(TypeRegistry& r) {
    r.AddEnum<BezierHandleMode>("BezierHandleMode", {{"Free", 0}, {"Aligned", 1}, {"Mirrored", 2}});
    r.AddEnum<CursorEndMode>("CursorEndMode", {{"Stop", 0}, {"Loop", 1}});
    r.Add<BezierPoint>("BezierPoint");
    r.Add<BezierSpline>("BezierSpline");
    r.Add<SplineCursor>("SplineCursor");
}

}  // namespace heft
