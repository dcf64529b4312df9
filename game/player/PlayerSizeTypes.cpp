/*
 * Enters the size-related player types in the registry it is given. RegisterPlayerTypes calls it
 * as one step among the player families.
 */
#include "engine/reflect/TypeRegistry.h"
#include "game/player/PlayerCollider.h"
#include "game/player/PlayerModel.h"
#include "game/player/PlayerRigidBody.h"
#include "game/player/PlayerScaler.h"
#include "game/player/PlayerSlider.h"
#include "game/player/PlayerTypes.h"
#include "game/player/Player_ChangeMinSpeed.h"
#include "game/player/Player_LimitedArea.h"
#include "game/player/Player_SetSliderInput.h"
#include "game/player/Player_ShowSlider.h"
#include "game/player/Player_SizeLimit.h"
#include "game/player/Player_StartSize.h"
#include "game/player/SliderManager.h"
#include "game/player/SliderManager_Slider.h"
#include "game/player/Slider_ChangeText.h"
#include "game/player/Slider_Custom.h"

namespace heft {

// A new type of this family needs its header included above and its own Add line here. The Ref
// fields and reflected members of a type are described in its Reflect method, not here.
void RegisterPlayerSizeTypes(TypeRegistry& r) {
    // The registered name is a separate string, so renaming a class in code does not change it;
    // here each string matches its class name.
    r.Add<PlayerSlider>("PlayerSlider");
    r.Add<SliderManager>("SliderManager");
    r.Add<SliderManager_Slider>("SliderManager_Slider");
    r.Add<Slider_Custom>("Slider_Custom");
    r.Add<PlayerScaler>("PlayerScaler");
    r.Add<PlayerCollider>("PlayerCollider");
    r.Add<PlayerModel>("PlayerModel");
    r.Add<PlayerRigidBody>("PlayerRigidBody");
    r.Add<Player_SizeLimit>("Player_SizeLimit");
    r.Add<Player_StartSize>("Player_StartSize");
    r.Add<Player_SetSliderInput>("Player_SetSliderInput");
    r.Add<Player_ShowSlider>("Player_ShowSlider");
    r.Add<Player_ChangeMinSpeed>("Player_ChangeMinSpeed");
    r.Add<Player_LimitedArea>("Player_LimitedArea");
    r.Add<Slider_ChangeText>("Slider_ChangeText");
}

}  // namespace heft
