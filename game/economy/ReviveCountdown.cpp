/*
 * Runs a clock beside the revive offer and answers the offer when the time is up. OnEnable refills
 * the clock; Update drains it while ReviveManager reports an open offer and its video is not
 * showing.
 */
#include "game/economy/ReviveCountdown.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "game/ads/RvVideo.h"
#include "game/economy/ReviveManager.h"

namespace heft {

void ReviveCountdown::Reflect(TypeBuilder<ReviveCountdown>& t) {
    t.Base<Behaviour>()
        .Field("Seconds", &ReviveCountdown::Seconds)
        .Field("countdownText", &ReviveCountdown::countdownText)
        .Field("revive", &ReviveCountdown::revive);
}

void ReviveCountdown::OnEnable() {
    // A NaN, infinite or negative Seconds becomes 0.
    remaining_ = std::isfinite(Seconds) && Seconds > 0.0f ? Seconds : 0.0f;
    Show();
}

void ReviveCountdown::Show() {
    // Rounds up, so 4.2 seconds left reads 5 and 0 appears only when time is out.
    if (Text* t = countdownText.Get()) t->SetText(std::to_string(static_cast<int>(std::ceil(remaining_))));
}

void ReviveCountdown::Update() {
    ReviveManager* r = revive.Get();
    if (!r || !r->OfferOpen()) return;
    RvVideo* video = r->rvVideo.Get();
    if (video && video->VideoShowing()) return;  // the video is on: no running out under it
    remaining_ -= Time::unscaledDeltaTime();
    if (remaining_ > 0.0f) {
        Show();
        return;
    }
    // A long frame can overshoot, say to -1.3, which would be shown as -1.
    remaining_ = 0.0f;
    Show();
    if (video) video->OnLoseItButtonClicked();
    else r->Decline();
}

}  // namespace heft
