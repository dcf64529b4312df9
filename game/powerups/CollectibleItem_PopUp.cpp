#include "game/powerups/CollectibleItem_PopUp.h"

#include "engine/reflect/TypeBuilder.h"

namespace heft {

void CollectibleItem_PopUp::Reflect(TypeBuilder<CollectibleItem_PopUp>& t) {
    t.Base<CollectibleItem>().Field("FullTimeAfterFirstUse", &CollectibleItem_PopUp::FullTimeAfterFirstUse);
}

void CollectibleItem_PopUp::TimerComplete() {
    if (onCollected) onCollected();
    ResetProgress();
    FullTime = FullTimeAfterFirstUse;
}

}  // namespace heft
