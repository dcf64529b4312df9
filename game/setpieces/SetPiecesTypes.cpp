#include "game/setpieces/SetPiecesTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/setpieces/Canon.h"
#include "game/setpieces/FTUE_OnOff.h"
#include "game/setpieces/HamsterBall.h"
#include "game/setpieces/HamsterWheel.h"
#include "game/setpieces/HamsterWheel_Filler.h"
#include "game/setpieces/PetRider.h"
#include "game/setpieces/PlayerUtility_Canon.h"
#include "game/setpieces/PlayerUtility_CatRiding.h"
#include "game/setpieces/PlayerUtility_HamsterBall.h"
#include "game/setpieces/PlayerUtility_HamsterWheel.h"

namespace heft {

void RegisterSetPiecesTypes(TypeRegistry& r) {
    r.Add<FTUE_OnOff>("FTUE_OnOff");
    r.Add<Utility_HamsterWheel_Data>("Utility_HamsterWheel_Data");
    r.Add<Utility_Data_HamsterBall>("Utility_Data_HamsterBall");
    r.Add<HamsterWheel_Filler>("HamsterWheel_Filler");
    r.Add<HamsterWheel>("HamsterWheel");
    r.Add<PlayerUtility_HamsterWheel>("PlayerUtility_HamsterWheel");
    r.Add<HamsterBall>("HamsterBall");
    r.Add<PlayerUtility_HamsterBall>("PlayerUtility_HamsterBall");
    r.Add<UtilityData_Canon>("UtilityData_Canon");
    r.Add<Canon>("Canon");
    r.Add<PlayerUtility_Canon>("PlayerUtility_Canon");
    r.Add<Utility_Data_CatRiding>("Utility_Data_CatRiding");
    r.Add<PetRider>("PetRider");
    r.Add<PlayerUtility_CatRiding>("PlayerUtility_CatRiding");
}

}  // namespace heft
