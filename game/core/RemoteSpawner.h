#pragma once
// Chooses and instantiates the level for the stored level number: a remote level name
// first, then the predefined order, and past its end a pseudo-random pick seeded with
// the level number (so a level number always gives the same template).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/utility/SerializableList.h"

namespace heft {

template <class T>
class TypeBuilder;

class GameObject;

// Level name -> level template, as the scene stores it: a list of entries.
struct StringLevelDic {
    struct Entry {
        std::string key;
        Ref<GameObject> value;
        static void Reflect(TypeBuilder<Entry>& t);
    };
    std::vector<Entry> entries;

    GameObject* Find(const std::string& key) const;
    bool ContainsKey(const std::string& key) const;
    void Add(const std::string& key, Ref<GameObject> value);  // keeps an existing entry
    static void Reflect(TypeBuilder<StringLevelDic>& t);
};

class RemoteSpawner final : public Behaviour {
public:
    static void Reflect(TypeBuilder<RemoteSpawner>& t);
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
