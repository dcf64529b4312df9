/*
 * Keeps remote values as text in a map and answers string and boolean reads from it. Apply fills
 * the map, directly or through LoadFile, but reads give the caller's default until LoadVariables
 * sets the loaded flag. One mutex guards both map and flag; reads and LoadVariables release it
 * before they write their row to SdkEventLog.
 */
#include "sdk/ads/LocalVariableService.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/data/JsonFile.h"
#include "engine/platform/SdkEventLog.h"

namespace heft {

// Merges entry by entry, so a false result can still have changed the map: {"a": 1, "b": null}
// stores "1" under a, logs b, leaves any earlier b as it was and returns false.
bool LocalVariableService::Apply(const nlohmann::json& values, const std::string& source) {
    if (!values.is_object()) {
        Debug::LogError(Str(source, ": expected an object of remote values"));
        return false;
    }
    bool ok = true;
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto it = values.begin(); it != values.end(); ++it) {
        const auto& v = it.value();
        if (v.is_string()) values_[it.key()] = v.get<std::string>();
        else if (v.is_boolean()) values_[it.key()] = v.get<bool>() ? "true" : "false";
        else if (v.is_number_integer()) values_[it.key()] = v.dump();
        else if (v.is_number()) values_[it.key()] = v.dump();  // shortest text that reads back the same
        else {
            Debug::LogError(Str(source, ": ", it.key(), ": a remote value is a string, number or bool"));
            ok = false;
        }
    }
    return ok;
}

bool LocalVariableService::LoadFile(const std::string& file) {
    nlohmann::json j;
    std::string reason;
    if (!ReadJsonFile(file, j, reason)) {
        Debug::LogError(Str(file, ": ", reason));
        return false;
    }
    return Apply(j, file);
}

void LocalVariableService::LoadVariables() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        loaded_ = true;
    }
    SdkEventLog::Append({{"sdk", "ads"}, {"kind", "LoadVariables"}, {"result", "loaded"}});
}

std::string LocalVariableService::GetString(const std::string& key, const std::string& defaultValue) {
    std::string result;
    ReadString(key, defaultValue, result);
    return result;
}

void LocalVariableService::ReadString(std::string_view key, std::string_view defaultValue, std::string& out) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = values_.find(key);
        if (loaded_ && it != values_.end()) out.assign(it->second);
        else out.assign(defaultValue);
    }
    // The row is built from out after the lock is released, so it shows the text this caller got
    // even if Apply changes the map meanwhile.
    SdkEventLog::AppendLazy([&] { return nlohmann::json{{"sdk", "ads"}, {"kind", "GetString"}, {"key", key}, {"result", out}}; });
}

bool LocalVariableService::GetBoolean(const std::string& key, bool defaultValue) { return ReadBoolean(key, defaultValue); }

bool LocalVariableService::ReadBoolean(std::string_view key, bool defaultValue) {
    bool result = defaultValue;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = values_.find(key);
        if (loaded_ && it != values_.end()) {
            // Compared without case and without a lowered copy: asked on per-frame paths.
            auto is = [&v = it->second](std::string_view word) {
                // The size test must come first: std::equal walks word by v's length and would run
                // past its end if v were longer.
                return v.size() == word.size() &&
                       std::equal(v.begin(), v.end(), word.begin(), [](char a, char b) {
                           // The cast keeps negative chars out of tolower, where they are
                           // undefined. Only the stored text is lowered, so word must be lower
                           // case.
                           return std::tolower(static_cast<unsigned char>(a)) == b;
                       });
            };
            // A number 1 in the file is stored as "1", which matches neither word, so the default
            // stands.
            if (is("true")) result = true;
            else if (is("false")) result = false;
        }
    }
    SdkEventLog::AppendLazy([&] { return nlohmann::json{{"sdk", "ads"}, {"kind", "GetBoolean"}, {"key", key}, {"result", result}}; });
    return result;
}

bool LocalVariableService::loaded() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return loaded_;
}

}  // namespace heft
