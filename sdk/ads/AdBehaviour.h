#pragma once
// How the local ad network behaves (--ads FILE, or the run script's "ads"): start-up delay,
// reachability, and per ad kind the fill rate, latencies and injected failures. Keys given
// at the top level apply to every kind; "banner", "interstitial" and "rewarded" objects
// override them per kind.
//   {"manager": "MediationAds", "initDelay": 0.5, "reachable": true, "fill": true,
//    "loadLatency": 0.5, "rewarded": {"fill": 0.5, "closeEarly": true}}
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace heft {

struct AdKindBehaviour {
    double fill = 1.0;         // chance that a load finds an ad (true = 1, false = 0)
    double loadLatency = 0.5;  // s from load to its answer
    double loadFail = 0.0;     // chance that a load fails outright (network error)
    double displayFail = 0.0;  // chance that a show fails
    double adDuration = 5.0;   // s a shown ad lasts before it closes on its own
    bool closeEarly = false;   // closed halfway: a rewarded ad grants nothing
    bool neverCallBack = false;  // a shown ad reports nothing, ever
};

struct AdBehaviour {
    std::string manager = "MediationAds";  // or "DummyAds"
    double initDelay = 0.5;
    bool reachable = true;
    AdKindBehaviour banner, interstitial, rewarded;

    // Applies what `j` holds over the current values. Every bad field is a logged error
    // naming `source`, the field and the reason, and keeps its value; false if any.
    bool Apply(const nlohmann::json& j, const std::string& source);
    bool LoadFile(const std::string& file);
    const AdKindBehaviour& Of(int kind) const;  // AdKind as int
};

}  // namespace heft
