/*
 * Runs the shower as a coroutine: Activate starts it, each pass asks PlusSystem for one coin plus,
 * and Finished is called after the last wait.
 */
#include "game/ui/CoinUIAnimation.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/ResourceType.h"
#include "game/ui/CoinProfileHolder.h"
#include "game/ui/PlusSystem.h"

namespace heft {

void CoinUIAnimation::Reflect(TypeBuilder<CoinUIAnimation>& t) {
    t.Base<UIAnimation>()
        .Field("SpawnPoint", &CoinUIAnimation::SpawnPoint)
        .Field("profile", &CoinUIAnimation::profile)
        .Field("WaitTime", &CoinUIAnimation::WaitTime)
        .Method("Activate", &CoinUIAnimation::Activate);
}

void CoinUIAnimation::Activate() {
    activated_ = true;
    StartCoroutine(Shower());
}

Coroutine CoinUIAnimation::Shower() {
    // The profile is looked up again on each pass, since it may vanish during a wait. The delay
    // also follows the last coin: 10 coins at 0.05 s and a WaitTime of 0.5 finish after about 1 s.
    for (int i = 0; i < (profile ? profile->CoinCount() : 0); ++i) {
        const Transform* from = SpawnPoint ? static_cast<Transform*>(SpawnPoint.Get()) : transform();
        PlusSystem::CreateAPlusUI(from->position(), 1, ResourceType::Coin);
        co_await WaitForSecondsRealtime(profile ? profile->Delay() : 0.0f);
    }
    co_await WaitForSecondsRealtime(WaitTime);
    Finished();
}

}  // namespace heft
