/*
 * Picks the data directory from the environment and builds file paths under it, with SetDataDir
 * replacing the default for the rest of the run.
 */
#include "engine/platform/DataLocation.h"

#include <cstdlib>
#include <filesystem>

namespace heft {

namespace {
std::string& Dir() {
    // The environment is read once, on first use, so later changes to it don't move dataDir().
    static std::string d = DataLocation::DefaultDataDir();
    return d;
}
}  // namespace

std::string DataLocation::DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored.
    if (xdg && *xdg == '/') return (std::filesystem::path(xdg) / "heft").string();
    const char* home = std::getenv("HOME");
    if (home && *home) return (std::filesystem::path(home) / ".local" / "share" / "heft").string();
    return (std::filesystem::temp_directory_path() / "heft").string();
}

const std::string& DataLocation::dataDir() { return Dir(); }
void DataLocation::SetDataDir(const std::string& dir) { Dir() = dir; }
std::string DataLocation::File(const std::string& relative) {
    return (std::filesystem::path(Dir()) / relative).string();
}

}  // namespace heft
