#pragma once
// The game's settings over the engine's store, with the game's rule for booleans:
// stored as 1 and 0, read as true only when equal to 1.
#include <string>

#include "engine/platform/PlayerPrefs.h"

namespace heft {

class GamePrefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0) { return PlayerPrefs::GetInt(key, defaultValue); }
    static void SetInt(const std::string& key, int value) { PlayerPrefs::SetInt(key, value); }
    static std::string GetString(const std::string& key, const std::string& defaultValue = "") {
        return PlayerPrefs::GetString(key, defaultValue);
    }
    static void SetString(const std::string& key, const std::string& value) { PlayerPrefs::SetString(key, value); }
    static bool GetBool(const std::string& key, bool defaultValue = false) { return GetInt(key, defaultValue ? 1 : 0) == 1; }
    static void SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }
    static void DeleteAll() { PlayerPrefs::DeleteAll(); }
};

}  // namespace heft
