#pragma once
// A stay-in-zone item paid with a rewarded video: completing the timer presses the
// offer's video button (free, without a video, the first time when so set).
#include "engine/core/Ref.h"
#include "game/economy/CollectibleItem.h"

namespace heft {

class RvVideo;

class RvPrefab final : public CollectibleItem {
public:
    static void Reflect(TypeBuilder<RvPrefab>& t);

    Ref<RvVideo> rvVideo;

    bool ShouldUseRv() const { return shouldUseRv; }

    void Initialize(Action onCollected) override;
    void TimerComplete() override;

private:
    Action onAdWatched;
    bool shouldUseRv = true;
};

}  // namespace heft
