#pragma once
// Chooses and instantiates the level for the stored level number: a remote level name
// first, then the predefined order, and past its end a pseudo-random pick seeded with
// the level number (so a level number always gives the same template).
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

class GameObject;

using StringList = std::vector<std::string>;
using StringLevelDic = std::map<std::string, Ref<GameObject>>;

class RemoteSpawner final : public Behaviour {
public:
    bool UsePredefined = false;
    StringLevelDic dic;
    std::vector<Ref<GameObject>> AllLevels;
    std::vector<Ref<GameObject>> UseableLevels;
    std::vector<StringList> PreDefined;

    void LoadLevels();
    void SpawnRandom(int level);
    GameObject* Spawn(GameObject* levelTemplate);
    // Designer validation: fills dic from AllLevels and reports order names it lacks.
    void CheckLevels();

    // The index SpawnRandom picks for a level among `count` templates.
    static int RandomIndex(int level, int count);

    // How a template becomes a scene object (the scene loader's Instantiate once wired).
    using InstantiateFn = GameObject* (*)(GameObject* levelTemplate);
    static void SetInstantiate(InstantiateFn fn);

    GameObject* spawned() const { return spawned_.Get(); }

    void Start() override;

private:
    Ref<GameObject> spawned_;
};

}  // namespace heft
