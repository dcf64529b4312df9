#include "game/powerups/CollectibleItem_PopUp.h"

#include "engine/reflect/TypeBuilder.h"

namespace heft {

void CollectibleItem_PopUp::Reflect(TypeBuilder<CollectibleItem_PopUp>& t) {
    t.Base<CollectibleItem>().Field("FullTimeAfterFirstUse", &CollectibleItem_PopUp::FullTimeAfterFirstUse);
}

void CollectibleItem_PopUp::TimerComplete() {
    // Progress first: the callback may pause the game or switch this item off. Staying in
    // the zone fills it again, over the longer time.
    RestartProgress();
    FullTime = FullTimeAfterFirstUse;
    if (onCollected) onCollected();
}

}  // namespace heft
