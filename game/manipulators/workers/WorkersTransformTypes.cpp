/*
 * Enters in the type registry the workers that move, turn, scale, push or spawn things, each under
 * a string that repeats its class name. The lines are grouped by what the workers act on, and the
 * function keeps no state of its own. RegisterManipulatorWorkerTypes calls it last, after adding
 * several basic blends itself, so those are absent from the groups below. Shared bases get no
 * entry; only the concrete workers do.
 */
#include "game/manipulators/workers/WorkersTransformTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/manipulators/workers/M_ColliderWorkers.h"
#include "game/manipulators/workers/M_CoinWorkers.h"
#include "game/manipulators/workers/M_LerpTwoFloatOL.h"
#include "game/manipulators/workers/M_MoveOL.h"
#include "game/manipulators/workers/M_MoveWorkers.h"
#include "game/manipulators/workers/M_RBWorkers.h"
#include "game/manipulators/workers/M_RotateWorkers.h"
#include "game/manipulators/workers/M_ScaleOL.h"
#include "game/manipulators/workers/M_SpawnWorkers.h"
#include "game/manipulators/workers/M_TransformWorkers.h"

namespace heft {

void RegisterTransformWorkerTypes(TypeRegistry& r) {
    // Over-lifetime blends.
    r.Add<M_MoveThreeVector3OL>("M_MoveThreeVector3OL");
    r.Add<M_MoveTwoTransformOL>("M_MoveTwoTransformOL");
    r.Add<M_MoveFromCurrentToReverseOL>("M_MoveFromCurrentToReverseOL");
    // The blends between two Vector3 values for moving and scaling, M_MoveTwoVector3OL and
    // M_ScaleTwoVector3OL, are added by RegisterManipulatorWorkerTypes, so only the other variants
    // are listed here.
    r.Add<M_ScaleThreeVector3OL>("M_ScaleThreeVector3OL");
    r.Add<M_LerpThreeFloatOL>("M_LerpThreeFloatOL");
    r.Add<M_LerpTwoVector3OL>("M_LerpTwoVector3OL");
    r.Add<M_LerpThreeVector3OL>("M_LerpThreeVector3OL");
    r.Add<M_LerpFourVector3OL>("M_LerpFourVector3OL");
    // Movement.
    r.Add<M_MoveForward>("M_MoveForward");
    r.Add<M_MoveToward>("M_MoveToward");
    // The string follows the class name letter for letter, Trasform included. Changing the
    // spelling in the string alone would register the worker under a different name.
    r.Add<M_MoveMoveTowardsTrasform>("M_MoveMoveTowardsTrasform");
    r.Add<M_MoveFollowTransform>("M_MoveFollowTransform");
    r.Add<M_MoveSmoothDampTowardsTransform>("M_MoveSmoothDampTowardsTransform");
    r.Add<M_MoveSmoothDampTowardsVector3>("M_MoveSmoothDampTowardsVector3");
    r.Add<M_MoveFollowPointsConstant>("M_MoveFollowPointsConstant");
    r.Add<M_MoveFollowTransformListConstant>("M_MoveFollowTransformListConstant");
    r.Add<M_MoveFollowPointsOL>("M_MoveFollowPointsOL");
    r.Add<M_MoveListTransformToInitialVector3>("M_MoveListTransformToInitialVector3");
    r.Add<M_UIMoveOL>("M_UIMoveOL");
    // Rotation.
    r.Add<M_RotateThreeVector3OL>("M_RotateThreeVector3OL");
    r.Add<M_RotateTwoTransformOL>("M_RotateTwoTransformOL");
    r.Add<M_RotateAsTransform>("M_RotateAsTransform");
    r.Add<M_RotateLookAtOnUpdate>("M_RotateLookAtOnUpdate");
    r.Add<M_RotateLookAtVector3>("M_RotateLookAtVector3");
    r.Add<M_RotateOnAxis>("M_RotateOnAxis");
    r.Add<M_RotateRandomOnPlay>("M_RotateRandomOnPlay");
    r.Add<M_RotateListSegmants>("M_RotateListSegmants");
    r.Add<M_RotateGoBackToZeroOL>("M_RotateGoBackToZeroOL");
    r.Add<M_RotateTowards>("M_RotateTowards");
    // Transform values.
    r.Add<M_TransformSetParentOnPlay>("M_TransformSetParentOnPlay");
    // Derived from M_OnceAfterMark, like M_TransformDetachParentAt and M_TransformSetScaleAt. That
    // base leaves Act pure virtual, so it cannot be instantiated and has no line here. With At at
    // 0.5, a tick at exactly 0.5 does nothing and the next one past it acts.
    r.Add<M_TransformSetParentAt>("M_TransformSetParentAt");
    r.Add<M_TransformDetachParentAt>("M_TransformDetachParentAt");
    // Three workers set a position and differ in when they do it: this one in Play, the next at
    // each of its timed events, the third in Stop. Only this one lists its position in GetFields.
    r.Add<M_TransformSetPosition>("M_TransformSetPosition");
    r.Add<M_TransformSetPositionAt>("M_TransformSetPositionAt");
    r.Add<M_TransformSetPositionOnStop>("M_TransformSetPositionOnStop");
    r.Add<M_TransformSetRotation>("M_TransformSetRotation");
    r.Add<M_TransformSetScaleAt>("M_TransformSetScaleAt");
    r.Add<M_TransformSetRandomPositionEvery>("M_TransformSetRandomPositionEvery");
    // Colliders and physics bodies.
    r.Add<M_ColliderSetTriggerOnPlay>("M_ColliderSetTriggerOnPlay");
    r.Add<M_RBVelocityOL>("M_RBVelocityOL");
    r.Add<M_RBIncreaseDragOT>("M_RBIncreaseDragOT");
    r.Add<M_RBAddForceToList>("M_RBAddForceToList");
    r.Add<M_RBDebugVelocity>("M_RBDebugVelocity");
    // Spawning and coins.
    r.Add<M_SpawnOnPlay>("M_SpawnOnPlay");
    r.Add<M_SpawnAtPosition>("M_SpawnAtPosition");
    r.Add<M_SpawnFromListOnPlay>("M_SpawnFromListOnPlay");
    r.Add<M_SpawnFromListEvery>("M_SpawnFromListEvery");
    r.Add<M_SpawnFromListUsingListPosition>("M_SpawnFromListUsingListPosition");
    r.Add<M_SpawnFromListUsingListTransform>("M_SpawnFromListUsingListTransform");
    r.Add<M_SpawnFromListUsingMinMaxPoints>("M_SpawnFromListUsingMinMaxPoints");
    r.Add<M_CoinCreatePlus>("M_CoinCreatePlus");
    r.Add<M_CoinCreatePlusOL>("M_CoinCreatePlusOL");
}

}  // namespace heft
