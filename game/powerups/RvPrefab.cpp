/*
 * Grants a stay-in-zone pickup free or through a rewarded video. Initialize stores the choice in
 * shouldUseRv, and TimerComplete follows that stored value.
 */
#include "game/powerups/RvPrefab.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/ads/RvVideo.h"
#include "game/economy/CollectibleItem_View.h"

namespace heft {

void RvPrefab::Reflect(TypeBuilder<RvPrefab>& t) { t.Base<CollectibleItem>().Field("rvVideo", &RvPrefab::rvVideo); }

void RvPrefab::Initialize(Action collected) {
    onAdWatched = std::move(collected);
    shouldUseRv = !FirstTime();
    CollectibleItem_View* v = view.Get();
    if (!shouldUseRv) {
        if (v) v->SetType(false, true, false, 0);
        return;
    }
    if (v) v->SetType(true, false, false, 0);
    if (RvVideo* r = rvVideo.Get()) {
        Ref<RvPrefab> self(this);
        r->Initialize([self] {
            if (RvPrefab* p = self.Get())
                if (p->onAdWatched) p->onAdWatched();
        });
    }
}

void RvPrefab::TimerComplete() {
    if (shouldUseRv) {
        // This only presses the button; the owner's callback is run by the function given to
        // RvVideo in Initialize.
        if (RvVideo* r = rvVideo.Get()) r->OnRVButtonClicked();
    } else {
        if (onAdWatched) onAdWatched();
        SetFirstTime(false);
    }
    // Both branches reset the progress, even when there is no RvVideo to press.
    ResetProgress();
}

}  // namespace heft
