/*
 * Builds a hidden panel once in Awake, then asks the local ad network every frame whether its
 * debugger should be visible and copies the answer onto the panel. The network owns that flag: the
 * close button only tells the network to hide, and Update takes the panel down when it sees the
 * change. While the panel is up, Refresh rewrites its texts from the network's state at a fixed
 * interval.
 */
#include "game/ads/MediationDebuggerOverlay.h"

#include <cstdio>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdOverlayParts.h"
#include "sdk/SdkServices.h"
#include "sdk/ads/AdBehaviour.h"
#include "sdk/ads/LocalAdNetwork.h"

namespace heft {

using ad_overlay::MakeCanvas;
using ad_overlay::MakeRect;
using ad_overlay::MakeText;
using ad_overlay::Network;

namespace {
const char* KindName(AdKind k) {
    switch (k) {
        case AdKind::Banner: return "Banner";
        case AdKind::Interstitial: return "Interstitial";
        case AdKind::Rewarded: return "Rewarded";
    }
    // Reached only by a value outside the three kinds, so the debugger still prints a line for it.
    return "?";
}

// Adding 0.5 before the cast, which truncates, rounds a non-negative share to the nearest whole
// percent: 0.256 gives 26.1 and so "26%".
std::string Percent(double p) { return std::to_string(static_cast<int>(p * 100.0 + 0.5)) + "%"; }

std::string Seconds(double s) {
    char buf[32];
    // snprintf cuts off text that would not fit the buffer instead of running past it; 1.5 becomes
    // "1.50 s".
    std::snprintf(buf, sizeof buf, "%.2f s", s);
    return buf;
}

// The two flags add text only when set. With fill 0.8, latency 0.5, load fail 0.1 and display fail
// 0, a banner reads "Banner: fill 80%, latency 0.50 s, load fail 10%, display fail 0%".
std::string KindLine(const char* name, const AdKindBehaviour& b) {
    return std::string(name) + ": fill " + Percent(b.fill) + ", latency " + Seconds(b.loadLatency) + ", load fail " +
           Percent(b.loadFail) + ", display fail " + Percent(b.displayFail) + (b.closeEarly ? ", closed early" : "") +
           (b.neverCallBack ? ", never calls back" : "");
}
}  // namespace

void MediationDebuggerOverlay::Awake() {
    // Above the test ad, so it can be read while an ad is up.
    GameObject* canvas = MakeCanvas("MediationDebugger", transform(), 30001, true);
    Image* back = canvas->AddComponent<Image>();
    back->SetColor({0.05f, 0.07f, 0.12f, 1});
    Text* title = MakeText("Title", canvas->transform(), {0, 0.9f}, {1, 0.97f}, "Mediation Debugger", 72);
    title->SetColor({1, 0.85f, 0.3f, 1});
    status_ = MakeText("Status", canvas->transform(), {0.05f, 0.86f}, {0.95f, 0.9f}, "", 36);
    Text* unitsHead = MakeText("UnitsHeader", canvas->transform(), {0.05f, 0.8f}, {0.95f, 0.84f}, "Ad units", 46);
    unitsHead->SetAlignment(TextAnchor::MiddleLeft);
    units_ = MakeText("Units", canvas->transform(), {0.05f, 0.5f}, {0.95f, 0.79f}, "", 32);
    units_->SetAlignment(TextAnchor::UpperLeft);
    Text* fillHead = MakeText("FillHeader", canvas->transform(), {0.05f, 0.44f}, {0.95f, 0.49f}, "Fill settings", 46);
    fillHead->SetAlignment(TextAnchor::MiddleLeft);
    settings_ = MakeText("Fill", canvas->transform(), {0.05f, 0.22f}, {0.95f, 0.44f}, "", 32);
    settings_->SetAlignment(TextAnchor::UpperLeft);

    RectTransform* close = MakeRect("Close", canvas->transform(), {0.5f, 0}, {0.5f, 0}, {0, 330}, {420, 130});
    close->gameObject()->AddComponent<Image>()->SetColor({0.9f, 0.3f, 0.25f, 1});
    Button* b = close->gameObject()->AddComponent<Button>();
    // Captures nothing and looks the network up at press time, so the handler holds no pointer
    // that could outlive its target.
    b->onClick.AddListener([] {
        if (LocalAdNetwork* net = Network()) net->HideMediationDebugger();
    });
    MakeText("Label", close, {0, 0}, {1, 1}, "CLOSE", 52);
    panel_ = canvas;
    // Starts inactive, so the first Update that finds the debugger visible sees a difference and
    // runs the opening steps.
    canvas->SetActive(false);
}

void MediationDebuggerOverlay::Update() {
    LocalAdNetwork* net = Network();
    GameObject* panel = panel_.Get();
    if (!panel) return;
    // No network counts as hidden, so an open panel closes if the network goes away.
    const bool shown = net && net->debuggerVisible();
    // Acts only on a change, which gives one log line per opening or closing rather than one per
    // frame.
    if (panel->activeSelf() != shown) {
        Debug::Log(shown ? "MediationDebuggerOverlay: shown" : "MediationDebuggerOverlay: closed");
        panel->SetActive(shown);
        sinceRefresh_ = RefreshSeconds;  // fresh text on the first frame it shows
    }
    if (!shown) return;
    // Unscaled time keeps the texts updating while the game's time scale is zero.
    sinceRefresh_ += Time::unscaledDeltaTime();
    if (sinceRefresh_ < RefreshSeconds) return;
    // Starts again from zero and drops the overshoot, so one long frame causes a single refresh,
    // not several to catch up.
    sinceRefresh_ = 0;
    Refresh();
}

void MediationDebuggerOverlay::Refresh() {
    LocalAdNetwork* net = Network();
    if (!net) return;
    const AdBehaviour& b = net->behaviour();
    if (status_)
        status_->SetText(std::string("SDK ") + (net->IsInitialized() ? "initialized" : "not initialized") + "  |  network " +
                         (b.reachable ? "reachable" : "unreachable"));
    std::string lines;
    // Each unit takes two lines: kind and unit name, then its indented state and last load answer.
    for (const AdUnitState& u : net->UnitStates()) {
        lines += std::string(KindName(u.kind)) + "  " + u.unit + "\n    " + u.state + "  |  last load: " +
                 (u.lastLoad.empty() ? "none yet" : u.lastLoad) + "\n";
    }
    if (units_) units_->SetText(lines.empty() ? "No ad units yet" : lines);
    if (settings_)
        settings_->SetText(KindLine("Banner", b.banner) + "\n" + KindLine("Interstitial", b.interstitial) + "\n" +
                           KindLine("Rewarded", b.rewarded));
}

}  // namespace heft
