/*
 * Keeps settings in one in-memory map from key to a value that remembers its type. A setter
 * replaces the whole entry, type included; a typed getter goes through Read and falls back to the
 * caller's default.
 */
#include "game/core/GamePrefs.h"

namespace heft {

namespace {
std::map<std::string, GamePrefs::Value>& store() {
    // Built on first use, so a call during another file's static initialisation still finds a live
    // map.
    static std::map<std::string, GamePrefs::Value> s;
    return s;
}
template <class T>
T Read(const std::string& key, T def) {
    auto it = store().find(key);
    if (it == store().end()) return def;
    // No conversion between types: after SetInt("a", 3), GetFloat("a", 0.5f) gives 0.5, not 3.
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return def;  // stored with another type
}
}  // namespace

int GamePrefs::GetInt(const std::string& key, int d) { return Read<int>(key, d); }
void GamePrefs::SetInt(const std::string& key, int v) { store()[key] = v; }
float GamePrefs::GetFloat(const std::string& key, float d) { return Read<float>(key, d); }
void GamePrefs::SetFloat(const std::string& key, float v) { store()[key] = v; }
std::string GamePrefs::GetString(const std::string& key, const std::string& d) { return Read<std::string>(key, d); }
void GamePrefs::SetString(const std::string& key, const std::string& v) { store()[key] = v; }
bool GamePrefs::HasKey(const std::string& key) { return store().count(key) != 0; }
void GamePrefs::DeleteKey(const std::string& key) { store().erase(key); }
void GamePrefs::DeleteAll() { store().clear(); }
const std::map<std::string, GamePrefs::Value>& GamePrefs::All() { return store(); }

}  // namespace heft
