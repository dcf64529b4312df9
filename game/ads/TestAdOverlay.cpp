/*
 * Draws what the local ad network reports and keeps no ad state of its own. Awake builds two
 * hidden canvases, one for full-screen ads and one for the banner; Update then reads the network
 * every frame and switches them to match. Close only passes the request on to the network, so the
 * ad leaves the screen through the same path as any other change.
 */
#include "game/ads/TestAdOverlay.h"

#include <charconv>

#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdOverlayParts.h"
#include "sdk/SdkServices.h"
#include "sdk/ads/LocalAdNetwork.h"

namespace heft {

using ad_overlay::MakeCanvas;
using ad_overlay::MakeRect;
using ad_overlay::MakeText;
using ad_overlay::Network;

void TestAdOverlay::Awake() {
    // Above every game canvas; the full-screen image catches every pointer.
    GameObject* ad = MakeCanvas("TestAd", transform(), 30000);
    Image* back = ad->AddComponent<Image>();
    back->SetColor({0.08f, 0.09f, 0.12f, 1});
    title_ = MakeText("Title", ad->transform(), {0, 0.55f}, {1, 0.7f}, "Test advertisement", 56);
    countdown_ = MakeText("Countdown", ad->transform(), {0, 0.4f}, {1, 0.52f}, "", 44);
    RectTransform* close = MakeRect("Close", ad->transform(), {1, 1}, {1, 1}, {-80, -80}, {110, 110});
    close->gameObject()->AddComponent<Image>()->SetColor({0.85f, 0.85f, 0.85f, 1});
    Button* b = close->gameObject()->AddComponent<Button>();
    // The button holds a Ref rather than a raw pointer, so a press after the overlay is gone does
    // nothing.
    Ref<TestAdOverlay> self(this);
    b->onClick.AddListener([self] {
        if (TestAdOverlay* o = self.Get()) o->Close();
    });
    Text* x = MakeText("X", close, {0, 0}, {1, 1}, "X", 56);
    x->SetColor({0.1f, 0.1f, 0.1f, 1});
    // Room for the longest countdown line, here rather than when the first ad plays.
    constexpr size_t kCountdownRoom = 32;
    countdownText_.reserve(kCountdownRoom);
    countdown_->ReserveText(kCountdownRoom);
    fullScreen_ = ad;
    ad->SetActive(false);

    // One layer below the full-screen ad's 30000, so the ad would cover the strip.
    GameObject* banner = MakeCanvas("TestBanner", transform(), 29999);
    RectTransform* strip = MakeRect("Strip", banner->transform(), {0, 0}, {1, 0}, {0, 60}, {0, 120});
    strip->gameObject()->AddComponent<Image>()->SetColor({0.95f, 0.8f, 0.2f, 1});
    Text* label = MakeText("Label", strip, {0, 0}, {1, 1}, "Test banner", 40);
    label->SetColor({0.1f, 0.1f, 0.1f, 1});
    banner_ = banner;
    banner->SetActive(false);
}

void TestAdOverlay::Update() {
    LocalAdNetwork* net = Network();
    GameObject* ad = fullScreen_.Get();
    GameObject* banner = banner_.Get();
    if (!ad || !banner) return;
    // Both values are filled in by the network call below; without a network these defaults stand
    // and nothing is shown.
    AdKind kind = AdKind::Interstitial;
    double secondsLeft = 0;
    const bool shown = net && net->fullScreenAdTime(kind, secondsLeft);
    if (ad->activeSelf() != shown) {
        Debug::Log(shown ? "TestAdOverlay: full-screen test ad up" : "TestAdOverlay: full-screen test ad closed");
        ad->SetActive(shown);
    }
    // The banner gives way to a full-screen ad and returns by itself afterwards if the network
    // still wants it.
    const bool bannerOn = net && net->bannerVisible() && !shown;
    if (banner->activeSelf() != bannerOn) banner->SetActive(bannerOn);
    if (!shown) {
        // The countdown is never negative, so -1 matches no real value and the next ad writes its
        // text on its first frame.
        shownSeconds_ = -1;
        return;
    }
    // The text changes once a second, not every frame.
    const int seconds = static_cast<int>(std::ceil(std::max(0.0, secondsLeft)));
    if (seconds != shownSeconds_ && countdown_) {
        shownSeconds_ = seconds;
        countdownText_.assign(kind == AdKind::Rewarded ? "Rewarded video - " : "");  // keeps its capacity
        char buf[16];
        // to_chars writes no terminator and returns the end of the digits, so exactly that range
        // is appended. A rewarded ad with 5 seconds left reads "Rewarded video - 5 s".
        countdownText_.append(buf, std::to_chars(buf, buf + sizeof buf, seconds).ptr);
        countdownText_ += " s";
        countdown_->AssignText(countdownText_);
    }
}

void TestAdOverlay::Close() {
    if (LocalAdNetwork* net = Network()) net->CloseFullScreenAd();
}

}  // namespace heft
