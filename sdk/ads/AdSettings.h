#pragma once
// The SDK key and the ad unit ids (content/settings/ads.json). The key is a secret of
// sorts: only Masked() may go into logs.
//   {"sdkKey": "<86 characters>", "android": {"banner": "<16 hex>", "interstitial": ..., "rewarded": ...},
//    "ios": {...}}
#include <string>

namespace heft {

struct AdUnits {
    std::string banner, interstitial, rewarded;
};

struct AdSettings {
    std::string sdkKey;
    AdUnits android, ios;
    // Optional "showTimeoutSeconds": a shown full-screen ad that reports neither hidden nor
    // failed within this time is completed as failed by the game's adapter.
    double showTimeoutSeconds = 60;

    // False with one logged error naming the file, field and reason per problem; fields
    // that were valid are kept.
    bool Load(const std::string& file);
    bool LoadText(const std::string& text, const std::string& file);

    static bool ValidKey(const std::string& key);       // 86 letters, digits, '-' or '_'
    static bool ValidUnitId(const std::string& unit);   // 16 hex digits
    // The first and last four characters and the length: "abcd…wxyz (86)".
    static std::string Masked(const std::string& key);
};

}  // namespace heft
