/*
 * Registers the sequence, its worker bases, the play triggers, the list getters and the data
 * holders with the type registry, then hands over to the registration of the concrete workers.
 * Each name is a string separate from the C++ identifier, so renaming a class does not change its
 * registered name.
 */
#include "game/manipulators/ManipulatorsTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/manipulators/M_DataHolders.h"
#include "game/manipulators/M_LTTimedEvent.h"
#include "game/manipulators/M_TargetBases.h"
#include "game/manipulators/Manipulator.h"
#include "game/manipulators/ManipulatorTimedWorker.h"
#include "game/manipulators/ManipulatorValueSources.h"
#include "game/manipulators/PlayManipulatorTriggers.h"
#include "game/manipulators/workers/WorkersTypes.h"

namespace heft {

void RegisterManipulatorsTypes(TypeRegistry& r) {
    // Ties each mode name to a number; these pairs have to stay in step with the enum's own
    // values.
    r.AddEnum<UpdateMode>("UpdateMode", {{"Update", 0}, {"LateUpdate", 1}, {"FixedUpdate", 2}, {"UnscaledUpdate", 3}});
    r.Add<Manipulator>("Manipulator");
    r.Add<ManipulatorWorker>("ManipulatorWorker");
    // Abstract bases such as this one, whose TimedEvent is pure virtual, are registered as well as
    // the concrete types. ManipulatorWorker is added before the workers that name it as their base
    // in Reflect.
    r.Add<ManipulatorTimedWorker>("ManipulatorTimedWorker");
    r.Add<M_LTTimedEvent>("M_LTTimedEvent");
    r.Add<M_TransformBase>("M_TransformBase");
    r.Add<M_RendererBase>("M_RendererBase");
    r.Add<M_RigidBodyBase>("M_RigidBodyBase");
    r.Add<PlayManipulatorOnEnable>("PlayManipulatorOnEnable");
    r.Add<PlayManipulatorOnStart>("PlayManipulatorOnStart");
    r.Add<PlayManipulatorOnKeyDown>("PlayManipulatorOnKeyDown");
    r.Add<PlayNextManipulatorOnKeyDown>("PlayNextManipulatorOnKeyDown");
    r.Add<PlayManipulatorOnMessage>("PlayManipulatorOnMessage");
    r.Add<PlayManipulatorOnTrigger>("PlayManipulatorOnTrigger");
    r.Add<ManipulatorListGetter>("ManipulatorListGetter");
    r.Add<M_SceneListGetter>("M_SceneListGetter");
    r.Add<M_DataColorHolder>("M_DataColorHolder");
    r.Add<M_DataGameObjectHolder>("M_DataGameObjectHolder");
    r.Add<M_DataTransformHolder>("M_DataTransformHolder");
    r.Add<M_DataVector3Holder>("M_DataVector3Holder");
    r.Add<M_DataGetterFromManipulator>("M_DataGetterFromManipulator");
    RegisterManipulatorWorkerTypes(r);
}

}  // namespace heft
