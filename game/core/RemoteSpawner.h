#pragma once
// Chooses and instantiates the level for the stored level number: a remote level name
// first, then the predefined order, and past its end a pseudo-random pick seeded with
// the level number (so a level number always gives the same template). Levels are
// prefabs (built only when chosen) or inactive scene objects (copied).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/Dictionary.h"
#include "game/core/LevelSource.h"
#include "game/utility/SerializableList.h"

namespace heft {

template <class T>
class TypeBuilder;

class GameObject;

// Level name -> level.
using StringLevelDic = Dictionary<std::string, LevelSource>;

class RemoteSpawner final : public Behaviour {
public:
    static void Reflect(TypeBuilder<RemoteSpawner>& t);
    bool UsePredefined = false;
    StringLevelDic dic;
    std::vector<LevelSource> AllLevels;
    std::vector<LevelSource> UseableLevels;
    std::vector<StringList> PreDefined;

    void LoadLevels();
    void SpawnRandom(int level);
    GameObject* Spawn(const LevelSource& level);
    // Designer validation: fills dic from AllLevels and reports order names it lacks.
    void CheckLevels();

    // The index SpawnRandom picks for a level among `count` templates.
    static int RandomIndex(int level, int count);

    GameObject* spawned() const { return spawned_.Get(); }

    void Start() override;

private:
    Ref<GameObject> spawned_;
};

}  // namespace heft
