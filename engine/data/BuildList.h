#pragma once
// content/build.json: the scenes by build index (0 boot, 1 level).
//   {"scenes": ["scenes/boot.json", {"name": "Level", "path": "scenes/level.json"}]}
// A bare list works too. Each scene's name defaults to its file name.
#include <string>
#include <vector>

#include "engine/data/DataError.h"

namespace heft {

struct BuildListEntry {
    std::string name;
    std::string path;  // content-relative
};

// Reads the list; problems go to `errors`. A missing file is an error too (the caller
// decides whether that matters).
bool ReadBuildList(const std::string& path, std::vector<BuildListEntry>& out, DataErrors& errors);
// Reads the list and hands it to SceneManager::SetBuildList; each entry's build loads its
// scene file with LoadSceneFile.
bool LoadBuildList(const std::string& path = "build.json");

}  // namespace heft
