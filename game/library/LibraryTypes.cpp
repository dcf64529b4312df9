/*
 * Registers the library's behaviours, their plain data structs and one enum with the type
 * registry, each under a text name. The function is a flat list without conditions, and a new type
 * of this library needs its own line here. The names are string literals, so renaming a C++ class
 * leaves its registered name as it was.
 */
#include "game/library/LibraryTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/library/Deform.h"
#include "game/library/DisableAfterOnEnable.h"
#include "game/library/Generators.h"
#include "game/library/Movers.h"
#include "game/library/Positioner.h"
#include "game/library/SceneSwitches.h"
#include "game/library/TriangleExplosion.h"
#include "game/library/RotateObject.h"

namespace heft {

void RegisterLibraryTypes(TypeRegistry& r) {
    r.Add<RotateObject>("RotateObject");
    r.Add<Rotator>("Rotator");
    r.Add<DisableAfterOnEnable>("DisableAfterOnEnable");
    // Registered in its own right as well as being the base that MoveForward names in its Reflect.
    r.Add<Activatable>("Activatable");
    r.Add<MoveForward>("MoveForward");
    r.Add<MoveForwardLeftRight>("MoveForwardLeftRight");
    r.Add<FollowTransform>("FollowTransform");
    r.Add<FollowPlayerZ>("FollowPlayerZ");
    r.Add<FollowRotation>("FollowRotation");
    r.Add<SinMovement>("SinMovement");
    r.Add<Scaler>("Scaler");
    // These pairs repeat the values of the enum in Positioner.h by hand, so a change there has to
    // be made here too.
    r.AddEnum<Position>("Position", {{"TopLeft", 0}, {"TopRight", 1}, {"BottomLeft", 2}, {"BottomRight", 3}, {"Middle", 4}});
    r.Add<Positioner>("Positioner");
    r.Add<CameraScaler>("CameraScaler");
    r.Add<TurnOffOnCollision>("TurnOffOnCollision");
    r.Add<TurnOnRandom>("TurnOnRandom");
    r.Add<UnParent>("UnParent");
    r.Add<EnableGameObjectsOnStart>("EnableGameObjectsOnStart");
    r.Add<FlipChildrenXPosition>("FlipChildrenXPosition");
    r.Add<GameObjectSelector>("GameObjectSelector");
    r.Add<EventOnTrigger>("EventOnTrigger");
    r.Add<CallAnActionOnTrigger>("CallAnActionOnTrigger");
    r.Add<EventsContainer>("EventsContainer");
    // Not a behaviour but the type of a NameGenerator field; BodyPair below plays the same part
    // for BodyGenerator.
    r.Add<NamesList>("NamesList");
    r.Add<NameGenerator>("NameGenerator");
    r.Add<BodyPair>("BodyPair");
    r.Add<BodyGenerator>("BodyGenerator");
    r.Add<AgentManager>("AgentManager");
    r.Add<SurfaceSubscriber>("SurfaceSubscriber");
    r.Add<Deform>("Deform");
    r.Add<TriangleExplosion>("TriangleExplosion");
}

}  // namespace heft
