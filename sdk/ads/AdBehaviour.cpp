/*
 * Reads the ad network's behaviour from JSON over the values already held, checking type and range
 * field by field. Apply makes two passes: top-level keys first, where a shared key is written to
 * all three kinds, then the per-kind objects, which can replace those values. A Fields object
 * names the source in messages and remembers whether anything was bad, so one bad field does not
 * stop the others from being applied.
 */
#include "sdk/ads/AdBehaviour.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/data/JsonFile.h"
#include "sdk/ads/AdNetwork.h"

namespace heft {

namespace {
using nlohmann::json;

// Checks and stores single values from one source. A rejected value leaves its target untouched
// and turns ok false for good. source is a reference, so the string must outlive this object.
struct Fields {
    const std::string& source;
    bool ok = true;
    bool silent = false;

    void Bad(const std::string& path, const char* reason) {
        if (!silent) Debug::LogError(Str(source, ": ", path, ": ", reason));
        ok = false;
    }
    void Number(const json& j, const std::string& path, double lo, double hi, double& out) {
        if (!j.is_number()) return Bad(path, "expected a number");
        double v = j.get<double>();
        // Written as a negated range test so that NaN, which fails both comparisons, is rejected
        // too. The upper limit picks the message: up to 1 it is a chance, above that a time.
        if (!(v >= lo && v <= hi)) return Bad(path, hi <= 1.0 ? "expected a probability from 0 to 1" : "expected a number of seconds, 0 or more");
        out = v;
    }
    void Bool(const json& j, const std::string& path, bool& out) {
        if (!j.is_boolean()) return Bad(path, "expected true or false");
        out = j.get<bool>();
    }
    // Returns true when `key` is a per-kind field.
    bool Kind(const std::string& key, const json& v, const std::string& path, AdKindBehaviour& k) {
        constexpr double kMaxSeconds = 1e6;
        if (key == "fill") {
            if (v.is_boolean()) k.fill = v.get<bool>() ? 1.0 : 0.0;
            else Number(v, path, 0.0, 1.0, k.fill);
        } else if (key == "loadLatency") Number(v, path, 0.0, kMaxSeconds, k.loadLatency);
        else if (key == "loadFail") Number(v, path, 0.0, 1.0, k.loadFail);
        else if (key == "displayFail") Number(v, path, 0.0, 1.0, k.displayFail);
        else if (key == "adDuration") Number(v, path, 0.0, kMaxSeconds, k.adDuration);
        else if (key == "closeEarly") Bool(v, path, k.closeEarly);
        else if (key == "neverCallBack") Bool(v, path, k.neverCallBack);
        else return false;
        // A known key with a bad value gets here as well: Bad has already reported it, and
        // returning false would make the caller report it again as unknown.
        return true;
    }
};
}  // namespace

bool AdBehaviour::Apply(const json& j, const std::string& source) {
    Fields f{source};
    if (!j.is_object()) {
        f.Bad("$", "expected an object");
        return false;
    }
    // Shared keys first, so per-kind objects win whatever the key order.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (key == "manager") {
            if (!it->is_string() || (it->get<std::string>() != "MediationAds" && it->get<std::string>() != "DummyAds"))
                f.Bad(key, "expected \"MediationAds\" or \"DummyAds\"");
            else manager = it->get<std::string>();
        } else if (key == "initDelay") f.Number(*it, key, 0.0, 1e6, initDelay);
        else if (key == "reachable") f.Bool(*it, key, reachable);
        else if (key == "banner" || key == "interstitial" || key == "rewarded") continue;
        else {
            // One report for a bad shared value, not one per kind.
            if (!f.Kind(key, *it, key, banner)) f.Bad(key, "unknown field");
            // The result of this second reader can be dropped, because f has already recorded a
            // failure of the same value when it tried it on banner.
            Fields quiet{source};
            quiet.silent = true;
            quiet.Kind(key, *it, key, interstitial);
            quiet.Kind(key, *it, key, rewarded);
        }
    }
    // With {"fill": 0.2, "rewarded": {"fill": 0.9}} the first pass sets all three kinds to 0.2,
    // and this one then raises rewarded alone to 0.9.
    AdKindBehaviour* kinds[] = {&banner, &interstitial, &rewarded};
    const char* names[] = {"banner", "interstitial", "rewarded"};
    for (int i = 0; i < 3; ++i) {
        auto it = j.find(names[i]);
        if (it == j.end()) continue;
        if (!it->is_object()) {
            f.Bad(names[i], "expected an object");
            continue;
        }
        for (auto k = it->begin(); k != it->end(); ++k)
            if (!f.Kind(k.key(), *k, std::string(names[i]) + "." + k.key(), *kinds[i]))
                f.Bad(std::string(names[i]) + "." + k.key(), "unknown field");
    }
    return f.ok;
}

bool AdBehaviour::LoadFile(const std::string& file) {
    nlohmann::json j;
    std::string reason;
    // j is local, so a file that cannot be read leaves the current values as they were.
    if (!ReadJsonFile(file, j, reason)) {
        Debug::LogError(Str(file, ": ", reason));
        return false;
    }
    return Apply(j, file);
}

// Values other than Banner and Interstitial fall through to the rewarded settings.
const AdKindBehaviour& AdBehaviour::Of(int kind) const {
    switch (static_cast<AdKind>(kind)) {
        case AdKind::Banner: return banner;
        case AdKind::Interstitial: return interstitial;
        default: return rewarded;
    }
}

}  // namespace heft
