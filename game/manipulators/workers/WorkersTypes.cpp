/*
 * Entry point for registering the manipulator workers: it adds the Space enum and a few basic
 * blends, then hands the same registry to the presentation and transform groups.
 */
#include "game/manipulators/workers/WorkersTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/manipulators/workers/M_LerpTwoFloatOL.h"
#include "game/manipulators/workers/M_MoveOL.h"
#include "game/manipulators/workers/M_RotateOL.h"
#include "game/manipulators/workers/M_ScaleOL.h"
#include "game/manipulators/workers/WorkersPresentationTypes.h"
#include "game/manipulators/workers/WorkersTransformTypes.h"

namespace heft {

void RegisterManipulatorWorkerTypes(TypeRegistry& r) {
    // Ties the names to stored numbers, which must agree with the enumerators of Space. Workers
    // such as M_TransformSetPosition have a field of this type.
    r.AddEnum<Space>("Space", {{"World", 0}, {"Self", 1}});
    r.Add<M_MoveOL>("M_MoveOL");
    r.Add<M_MoveTwoVector3OL>("M_MoveTwoVector3OL");
    r.Add<M_ScaleOL>("M_ScaleOL");
    r.Add<M_ScaleTwoVector3OL>("M_ScaleTwoVector3OL");
    r.Add<M_RotateOL>("M_RotateOL");
    r.Add<M_LerpTwoFloatOL>("M_LerpTwoFloatOL");
    r.Add<M_ImageFillAmountLerpOL>("M_ImageFillAmountLerpOL");
    RegisterPresentationWorkerTypes(r);
    RegisterTransformWorkerTypes(r);
}

}  // namespace heft
