/*
 * Enters the types behind the character's appearance into the type registry, among them animation,
 * body parts, colours and the model setup. It keeps no state of its own and works only on the
 * registry it is given.
 */
#include "engine/reflect/TypeRegistry.h"
#include "game/player/AnimationEvent.h"
#include "game/player/AnimationEventReporter.h"
#include "game/player/AnimatorEventsListener.h"
#include "game/player/BodyParts.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerColorManager.h"
#include "game/player/PlayerName.h"
#include "game/player/PlayerRagdol.h"
#include "game/player/PlayerTypes.h"
#include "game/player/Player_BodyPart.h"
#include "game/player/Player_ModelInitializer.h"
#include "game/player/Player_SetAsRagdolTransform.h"
#include "game/player/ResetBool.h"

namespace heft {

void RegisterPlayerLooksTypes(TypeRegistry& r) {
    r.Add<PlayerAnimator>("PlayerAnimator");
    r.Add<AnimatorEventsListener>("AnimatorEventsListener");
    r.Add<AnimationEvent>("AnimationEvent");
    r.Add<ResetBool>("ResetBool");
    r.Add<AnimationEventReporter>("AnimationEventReporter");
    r.Add<BodyParts>("BodyParts");
    r.Add<PlayerRagdol>("PlayerRagdol");
    r.Add<Player_BodyPart>("Player_BodyPart");
    r.Add<Player_SetAsRagdolTransform>("Player_SetAsRagdolTransform");
    // The palette struct is registered as a type of its own besides the component, whose reflected
    // palettes field is a list of it.
    r.Add<PlayerColorManager_Palette>("PlayerColorManager_Palette");
    r.Add<PlayerColorManager>("PlayerColorManager");
    r.Add<Player_ModelInitializer>("Player_ModelInitializer");
    r.Add<PlayerName>("PlayerName");
}

}  // namespace heft
