#pragma once
// The ad SDK's remote variable service, served from a local file (content/settings/remote.json,
// --remote FILE, or the script's "remote"). Values are texts by key; numbers and booleans
// in the file are kept as their text. Until LoadVariables every read gives its default,
// as a real service does before it has fetched anything. Thread-safe.
#include <map>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "sdk/ads/AdNetwork.h"

namespace heft {

class LocalVariableService final : public AdVariableService {
public:
    // Adds (over what is there) the values of a JSON object of key -> string, number or
    // bool. Bad entries are logged errors naming `source` and the key, and skipped.
    bool Apply(const nlohmann::json& values, const std::string& source);
    bool LoadFile(const std::string& file);

    void LoadVariables() override;
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    // "true" and "false" (any case); any other text gives the default.
    bool GetBoolean(const std::string& key, bool defaultValue) override;
    void ReadString(std::string_view key, std::string_view defaultValue, std::string& out) override;
    bool ReadBoolean(std::string_view key, bool defaultValue) override;
    bool loaded() const;

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::string, std::less<>> values_;  // found by a view of the key
    bool loaded_ = false;
};

}  // namespace heft
