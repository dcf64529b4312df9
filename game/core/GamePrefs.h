#pragma once
// The game core's access to the settings store. Booleans are stored as 1 and 0 and read
// as true when equal to 1. Backed by the engine's settings store once it is in the
// build; until then by an in-memory table with the same rules.
#include <map>
#include <string>
#include <variant>

namespace heft {

class GamePrefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool GetBool(const std::string& key, bool defaultValue = false) { return GetInt(key, defaultValue ? 1 : 0) == 1; }
    static void SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    using Value = std::variant<int, float, std::string>;
    // Every stored setting (for the scripted run's prefs.json).
    static const std::map<std::string, Value>& All();
};

}  // namespace heft
