/*
 * Adds the interpolators, their components, the storable lists and the two contact relays to a
 * type registry, each under a string equal to its class name. The full headers are included
 * because each type is passed as a template argument.
 */
#include "game/utility/UtilityTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/utility/ColorLerp.h"
#include "game/utility/FloatLerp.h"
#include "game/utility/IndexList.h"
#include "game/utility/LerpBlendValue.h"
#include "game/utility/LerpTimer.h"
#include "game/utility/LocalScaleLerp.h"
#include "game/utility/MaterialColorLerp.h"
#include "game/utility/QuaternionLerp.h"
#include "game/utility/RotationLerp.h"
#include "game/utility/SerializableList.h"
#include "game/utility/CollisionRelay.h"
#include "game/utility/TriggerRelay.h"
#include "game/utility/Vector3Lerp.h"

namespace heft {

void RegisterUtilityTypes(TypeRegistry& r) {
    r.Add<LerpTimer>("LerpTimer");
    r.Add<FloatLerp>("FloatLerp");
    r.Add<ThreeFloatLerp>("ThreeFloatLerp");
    r.Add<FourFloatLerp>("FourFloatLerp");
    // The abstract Vector3Lerp base has no Reflect and no entry of its own; its two-, three- and
    // four-point forms are added instead.
    r.Add<TwoVector3Lerp>("TwoVector3Lerp");
    r.Add<ThreeVector3Lerp>("ThreeVector3Lerp");
    r.Add<FourVector3Lerp>("FourVector3Lerp");
    r.Add<QuaternionLerp>("QuaternionLerp");
    r.Add<ColorLerp>("ColorLerp");
    r.Add<LocalScaleLerp>("LocalScaleLerp");
    r.Add<RotationLerp>("RotationLerp");
    r.Add<MaterialColorLerp>("MaterialColorLerp");
    r.Add<LerpBlendValue>("LerpBlendValue");
    // StringList and MaterialList give the list template concrete names; the template itself has
    // no Reflect to register.
    r.Add<StringList>("StringList");
    r.Add<MaterialList>("MaterialList");
    r.Add<IndexList>("IndexList");
    r.Add<TriggerRelay>("TriggerRelay");
    r.Add<CollisionRelay>("CollisionRelay");
}

}  // namespace heft
