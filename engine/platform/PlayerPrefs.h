#pragma once
// The settings store: int, float and string values by key. The in-memory table is the
// truth during a frame; PlayerPrefsSystem commits the frame's changes to
// <data-dir>/prefs.db in one SQLite transaction at the end of the frame, on Save(), on
// pause and on quit, so a kill loses at most the current frame and never half of one.
// Without Open the store is memory-only (tests). Main thread only.
//
// A key holds one typed value; reading it as another type gives the default.
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/EngineSystem.h"

namespace heft {

class PlayerPrefs {
public:
    using Value = std::variant<int, float, std::string>;

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, const std::string& defaultValue = "");
    // The stored text without a copy, empty when the key holds none; valid until the next
    // change to the store.
    static std::string_view GetStringView(std::string_view key);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Commits now (no-op for a memory-only store or when nothing changed).
    static void Save();

    // Opens (or creates) <dataDir>/prefs.db and loads it into memory, replacing what is
    // there. A store that cannot be opened or fails its check is moved aside to
    // prefs.db.corrupt-<timestamp> with one logged error; the game then starts from
    // defaults in a fresh file. False only when not even a fresh file can be made (the
    // store then stays memory-only).
    static bool Open(const std::string& dataDir);
    // Commits and closes; the values stay in memory.
    static void Close();
    // Closes without committing and forgets every value (tests, a new run).
    static void Reset();
    static bool isOpen();
    static const std::string& path();
    // Changes made since the last commit.
    static bool dirty();
    // Every stored setting, sorted by key (the scripted run's prefs.json).
    static std::map<std::string, Value, std::less<>> All();
};

// Commits the frame's changes in FrameEnd, and on pause, quit and shutdown.
class PlayerPrefsSystem final : public EngineSystem {
public:
    const char* Name() const override { return "PlayerPrefs"; }
    void FrameEnd() override { PlayerPrefs::Save(); }
    void ApplicationPause(bool paused) override {
        if (paused) PlayerPrefs::Save();
    }
    void ApplicationQuit() override { PlayerPrefs::Save(); }
    void Shutdown() override { PlayerPrefs::Save(); }
};

}  // namespace heft
