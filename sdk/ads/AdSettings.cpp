/*
 * Loads the SDK key, the ad unit ids of each platform and the show timeout from JSON, storing a
 * field only after it has passed its check. Load reads the file and hands its text to LoadText,
 * which carries on past a bad field so that one load can report several problems. The static
 * checks look at length and character set alone; LocalAdNetwork uses the key check and the masking
 * as well.
 */
#include "sdk/ads/AdSettings.h"

#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/data/JsonFile.h"

namespace heft {

namespace {
using nlohmann::json;

// A missing or non-object platform entry leaves out untouched. Otherwise the three ids are checked
// one by one, so valid ones are stored even when the result is false.
bool ReadUnits(const json& j, const char* platform, AdUnits& out, const std::string& file) {
    if (!j.contains(platform)) {
        Debug::LogError(Str(file, ": ", platform, ": missing"));
        return false;
    }
    const json& p = j[platform];
    if (!p.is_object()) {
        Debug::LogError(Str(file, ": ", platform, ": expected an object of ad unit ids"));
        return false;
    }
    bool ok = true;
    std::pair<const char*, std::string*> fields[] = {
        {"banner", &out.banner}, {"interstitial", &out.interstitial}, {"rewarded", &out.rewarded}};
    for (auto& [name, dst] : fields) {
        auto it = p.find(name);
        if (it == p.end() || !it->is_string() || !AdSettings::ValidUnitId(it->get<std::string>())) {
            Debug::LogError(Str(file, ": ", platform, ".", name, ": expected an ad unit id of 16 hex digits"));
            ok = false;
            continue;
        }
        *dst = it->get<std::string>();
    }
    return ok;
}
}  // namespace

bool AdSettings::ValidKey(const std::string& key) {
    if (key.size() != 86) return false;
    // unsigned char, because std::isalnum is undefined for the negative values a plain char can
    // hold for non-ASCII bytes.
    for (unsigned char c : key)
        if (!std::isalnum(c) && c != '-' && c != '_') return false;
    return true;
}

bool AdSettings::ValidUnitId(const std::string& unit) {
    if (unit.size() != 16) return false;
    for (unsigned char c : unit)
        if (!std::isxdigit(c)) return false;
    return true;
}

std::string AdSettings::Masked(const std::string& key) {
    // Showing eight characters of so short a key would give most of it away, so only its length is
    // printed. A key of 86 characters shows 8 and hides 78.
    if (key.size() <= 12) return Str("(", key.size(), " characters)");
    return Str(key.substr(0, 4), "...", key.substr(key.size() - 4), " (", key.size(), " characters)");
}

bool AdSettings::Load(const std::string& file) {
    std::string text, reason;
    if (!ReadTextFile(file, text, reason)) {
        Debug::LogError(Str(file, ": ", reason));
        return false;
    }
    return LoadText(text, file);
}

bool AdSettings::LoadText(const std::string& text, const std::string& file) {
    // With exceptions turned off, a syntax error gives a discarded value instead of a throw, and
    // the next test catches it.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Debug::LogError(Str(file, ": not a JSON object"));
        return false;
    }
    bool ok = true;
    auto k = j.find("sdkKey");
    if (k == j.end() || !k->is_string() || !ValidKey(k->get<std::string>())) {
        // The value itself stays out of the log.
        Debug::LogError(Str(file, ": sdkKey: expected a key of 86 letters, digits, '-' or '_'"));
        ok = false;
    } else {
        sdkKey = k->get<std::string>();
    }
    if (auto t = j.find("showTimeoutSeconds"); t != j.end()) {
        if (!t->is_number() || t->get<double>() <= 0) {
            Debug::LogError(Str(file, ": showTimeoutSeconds: expected a number of seconds above 0"));
            ok = false;
        } else {
            showTimeoutSeconds = t->get<double>();
        }
    }
    // The &= form calls ReadUnits even when ok is already false, so both platforms are read and
    // reported; a short-circuiting && would skip them.
    ok &= ReadUnits(j, "android", android, file);
    ok &= ReadUnits(j, "ios", ios, file);
    return ok;
}

}  // namespace heft
