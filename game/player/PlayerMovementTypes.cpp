/*
 * Enters the movement states, the player with its helper components, and the two player messages
 * into the type registry. It only fills the registry passed in and returns nothing to check.
 */
#include "engine/reflect/TypeRegistry.h"
#include "game/player/PetData.h"
#include "game/player/Player.h"
#include "game/player/PlayerMessages.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerTypes.h"
#include "game/player/Player_Gravity.h"
#include "game/player/Player_Key.h"
#include "game/player/Player_ObstaclePush.h"
#include "game/player/Player_Spawner.h"
#include "game/player/Raycaster.h"
#include "game/setpieces/PlayerUtility.h"

namespace heft {

void RegisterPlayerMovementTypes(TypeRegistry& r) {
    r.Add<Raycaster>("Raycaster");
    r.Add<PetData>("PetData");
    // The states are value members that PlayerMovement also lists as reflected fields, so an added
    // state belongs in both places.
    r.Add<PlayerMovement_None>("PlayerMovement_None");
    r.Add<PlayerMovement_NormalImproved>("PlayerMovement_NormalImproved");
    r.Add<PlayerMovement_Push>("PlayerMovement_Push");
    r.Add<PlayerMovement_Ball>("PlayerMovement_Ball");
    r.Add<PlayerMovement_Cat>("PlayerMovement_Cat");
    r.Add<PlayerMovement_Cart>("PlayerMovement_Cart");
    r.Add<Player>("Player");
    r.Add<PlayerMovement>("PlayerMovement");
    r.Add<Player_Key>("Player_Key");
    r.Add<Player_Gravity>("Player_Gravity");
    r.Add<Player_Spawner>("Player_Spawner");
    r.Add<Player_ObstaclePush>("Player_ObstaclePush");
    r.Add<Utility_Data>("Utility_Data");
    r.Add<PlayerUtility>("PlayerUtility");
    // The literal equals the message's own TypeName constant but is written separately, so a
    // change to one has to be made in the other.
    r.Add<Player_Msg_Death>("Player_Msg_Death");
    r.Add<Player_Msg_FinishLine>("Player_Msg_FinishLine");
}

}  // namespace heft
