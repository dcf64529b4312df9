/*
 * Enters the pickup, coin layout and magnet types into the type registry, each under a string
 * equal to its class name.
 */
#include "game/powerups/PowerUpsTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/powerups/CoinSpawner.h"
#include "game/powerups/CollectibleItem_Button.h"
#include "game/powerups/CollectibleItem_Coin.h"
#include "game/powerups/CollectibleItem_PopUp.h"
#include "game/powerups/PowerUps_MagnetMessages.h"
#include "game/powerups/PowerUps_Magnet_Coin.h"
#include "game/powerups/PowerUps_Magnet_DisableIfNotEnabled.h"
#include "game/powerups/PowerUps_Magnet_Manager.h"
#include "game/powerups/PowerUps_Magnet_Player.h"
#include "game/powerups/PowerUps_Magnet_Prefab.h"
#include "game/powerups/RvPrefab.h"

namespace heft {

// The strings are separate from the C++ names, so renaming a class does not change its registered
// name; the two have to be kept equal by hand.
void RegisterPowerUpsTypes(TypeRegistry& r) {
    r.Add<CollectibleItem_Coin>("CollectibleItem_Coin");
    r.Add<CollectibleItem_Button>("CollectibleItem_Button");
    r.Add<CollectibleItem_PopUp>("CollectibleItem_PopUp");
    r.Add<RvPrefab>("RvPrefab");
    r.Add<CoinSpawner>("CoinSpawner");
    // The two messages are registered like the behaviours, under the same name that
    // HEFT_MESSAGE_NAME receives in their declarations.
    r.Add<PowerUps_Magnet_Msg_Spawned>("PowerUps_Magnet_Msg_Spawned");
    r.Add<PowerUps_Magnet_Msg_Activated>("PowerUps_Magnet_Msg_Activated");
    r.Add<PowerUps_Magnet_Manager>("PowerUps_Magnet_Manager");
    r.Add<PowerUps_Magnet_Prefab>("PowerUps_Magnet_Prefab");
    r.Add<PowerUps_Magnet_Player>("PowerUps_Magnet_Player");
    r.Add<PowerUps_Magnet_Coin>("PowerUps_Magnet_Coin");
    r.Add<PowerUps_Magnet_DisableIfNotEnabled>("PowerUps_Magnet_DisableIfNotEnabled");
}

}  // namespace heft
