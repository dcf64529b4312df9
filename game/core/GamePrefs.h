#pragma once
// The game's settings over the engine's store, with the game's rule for booleans:
// stored as 1 and 0, read as true only when equal to 1. Keys are views, so a literal key
// (read and written per coin) builds no string.
#include <string>
#include <string_view>

#include "engine/platform/PlayerPrefs.h"

namespace heft {

class GamePrefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0) { return PlayerPrefs::GetInt(key, defaultValue); }
    static void SetInt(std::string_view key, int value) { PlayerPrefs::SetInt(key, value); }
    static std::string GetString(std::string_view key, const std::string& defaultValue = "") {
        return PlayerPrefs::GetString(key, defaultValue);
    }
    static std::string_view GetStringView(std::string_view key) { return PlayerPrefs::GetStringView(key); }
    static void SetString(std::string_view key, std::string_view value) { PlayerPrefs::SetString(key, value); }
    static bool GetBool(std::string_view key, bool defaultValue = false) { return GetInt(key, defaultValue ? 1 : 0) == 1; }
    static void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
    static void DeleteAll() { PlayerPrefs::DeleteAll(); }
};

}  // namespace heft
