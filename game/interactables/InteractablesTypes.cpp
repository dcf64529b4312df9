/*
 * Registers this folder's components, the pin hit message and the FallAxis enum under text names.
 * Each class listed here describes its own fields and methods in its static Reflect, so this
 * function only names them. IKickable has no Reflect and no entry, since props find it with a
 * dynamic_cast on an object's components.
 */
#include "game/interactables/InteractablesTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/interactables/BowlingPinManager.h"
#include "game/interactables/Fan.h"
#include "game/interactables/FixedRotation.h"
#include "game/interactables/HitFeedback.h"
#include "game/interactables/InteractableBase.h"
#include "game/interactables/Interactable_BowlingBall.h"
#include "game/interactables/Interactable_GiantDomino.h"
#include "game/interactables/Interactable_Natural.h"
#include "game/interactables/Interactable_Neutral_BowlingPin.h"
#include "game/interactables/Interactable_Pillar.h"
#include "game/interactables/Piano.h"
#include "game/interactables/Piano_Key.h"
#include "game/interactables/Props_Ball.h"
#include "game/interactables/Props_Frame.h"
#include "game/interactables/Props_Goal.h"
#include "game/interactables/Rat.h"

namespace heft {

void RegisterInteractablesTypes(TypeRegistry& r) {
    // These pairs repeat the enum's declaration by hand, so a value added or renumbered in
    // FallAxis has to be changed here as well.
    r.AddEnum<FallAxis>("FallAxis", {{"xAxis", 0}, {"zAxis", 1}});
    // Base classes stand ahead of the classes that name them in Reflect: InteractableBase first,
    // and Interactable_Natural before the ball and the pin.
    r.Add<InteractableBase>("InteractableBase");
    r.Add<Interactable_GiantDomino>("Interactable_GiantDomino");
    r.Add<Interactable_Natural>("Interactable_Natural");
    r.Add<Interactable_BowlingBall>("Interactable_BowlingBall");
    r.Add<Interactable_Neutral_BowlingPin>("Interactable_Neutral_BowlingPin");
    r.Add<Interactable_Pillar>("Interactable_Pillar");
    r.Add<BowlingPinManager>("BowlingPinManager");
    // The name matches the message's own TypeName constant; keep the two equal when renaming.
    r.Add<BowlingPinManager_PinHit_Msg>("BowlingPinManager_PinHit_Msg");
    r.Add<Props_Ball>("Props_Ball");
    r.Add<Props_Goal>("Props_Goal");
    r.Add<Props_Frame>("Props_Frame");
    r.Add<Piano>("Piano");
    r.Add<Piano_Key>("Piano_Key");
    r.Add<Rat>("Rat");
    r.Add<Fan>("Fan");
    r.Add<FixedRotation>("FixedRotation");
    r.Add<HitFeedback>("HitFeedback");
}

}  // namespace heft
