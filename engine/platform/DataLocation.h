#pragma once
// Where the game keeps its files: the settings store and the analytics queue live in the
// data directory, by default $XDG_DATA_HOME/heft (~/.local/share/heft), or --data-dir.
#include <string>

namespace heft {

class DataLocation {
public:
    static std::string DefaultDataDir();
    // The run's data directory (DefaultDataDir until set).
    static const std::string& dataDir();
    static void SetDataDir(const std::string& dir);
    // dataDir()/relative.
    static std::string File(const std::string& relative);
};

}  // namespace heft
