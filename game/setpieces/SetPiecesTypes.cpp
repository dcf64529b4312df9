/*
 * Fills the registry it is given with the set-piece classes, their utility data types and one
 * enum. Each entry ties a C++ type to a string spelled like the type. The function holds no state
 * of its own, so all it does ends up in the registry.
 */
#include "game/setpieces/SetPiecesTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/setpieces/ArcadePath.h"
#include "game/setpieces/ArcadePlayerHolder.h"
#include "game/setpieces/Canon.h"
#include "game/setpieces/CarArcade.h"
#include "game/setpieces/CoinPoint.h"
#include "game/setpieces/FTUE_OnOff.h"
#include "game/setpieces/HamsterBall.h"
#include "game/setpieces/HamsterWheel.h"
#include "game/setpieces/HamsterWheel_Filler.h"
#include "game/setpieces/PetRider.h"
#include "game/setpieces/PlayerUtility_ArcadePath_Car.h"
#include "game/setpieces/PlayerUtility_ArcadePath_Plane.h"
#include "game/setpieces/PlayerUtility_Canon.h"
#include "game/setpieces/PlayerUtility_CatRiding.h"
#include "game/setpieces/PlayerUtility_HamsterBall.h"
#include "game/setpieces/PlayerUtility_HamsterWheel.h"
#include "game/setpieces/TestCar.h"
#include "game/setpieces/TrackCoinSpawner.h"

namespace heft {

// A new set-piece type needs its header included above and an entry here. The string is a separate
// literal: renaming the class leaves the registered name as it was until the string is changed
// too.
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
    // An enum goes in through AddEnum with its names and numbers written out by hand. Nothing
    // derives them from PathType, so an added or renumbered enumerator has to be entered here as
    // well.
    r.AddEnum<PathType>("PathType", {{"Plane", 0}, {"Car", 1}});
    r.Add<ArcadePath>("ArcadePath");
    r.Add<ArcadePlayerHolder>("ArcadePlayerHolder");
    r.Add<CarArcade>("CarArcade");
    r.Add<Utility_Data_CarArcade>("Utility_Data_CarArcade");
    r.Add<Utility_Data_ArcadePath>("Utility_Data_ArcadePath");
    r.Add<PlayerUtility_ArcadePath_Car>("PlayerUtility_ArcadePath_Car");
    r.Add<PlayerUtility_ArcadePath_Plane>("PlayerUtility_ArcadePath_Plane");
    r.Add<CoinPoint>("CoinPoint");
    r.Add<TestCar>("TestCar");
    r.Add<TrackCoinSpawner>("TrackCoinSpawner");
}

}  // namespace heft
