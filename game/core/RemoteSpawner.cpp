/*
 * Turns the stored level number into a level standing at the scene root. Start calls LoadLevels,
 * which settles on a name and looks it up in dic; without a usable entry SpawnRandom takes over,
 * and both hand their choice to Spawn, which keeps the result in spawned_. This path only reads
 * dic, so entries that CheckLevels should add must be there before Start runs.
 */
#include "game/core/RemoteSpawner.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/math/SystemRandom.h"
#include "game/analytics/PavoRemoteValues.h"
#include "game/core/Configs.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"

namespace heft {

void RemoteSpawner::Reflect(TypeBuilder<RemoteSpawner>& t) {
    t.Field("UsePredefined", &RemoteSpawner::UsePredefined)
        .Field("dic", &RemoteSpawner::dic)
        .Field("AllLevels", &RemoteSpawner::AllLevels)
        .Field("UseableLevels", &RemoteSpawner::UseableLevels)
        .Field("PreDefined", &RemoteSpawner::PreDefined)
        .Method("CheckLevels", &RemoteSpawner::CheckLevels);
}

void RemoteSpawner::Start() { LoadLevels(); }

void RemoteSpawner::LoadLevels() {
    const int n = GameManager::CurrentLevel();
    static const StringList kNoOrder;
    const int index = Configs::LevelsIndex();
    // Points at the empty list until the index is proven in range, so the code below needs no null
    // check.
    const StringList* order = &kNoOrder;
    if (index >= 0 && index < static_cast<int>(PreDefined.size())) {
        order = &PreDefined[size_t(index)];
    } else {
        Debug::LogError(Str("RemoteSpawner: PreDefined has no order ", index, " (", PreDefined.size(),
                            " orders); choosing at random"));
    }
    const int orderSize = order->Count();
    // Levels count from 1: an order of 10 names covers levels 1 to 10, and level 11 is the first
    // marked as repeating. A remote name found below does not undo this.
    if (orderSize < n) Level::SetIsRepeating(true);

    std::string name = UsePredefined ? std::string() : PavoRemoteValues::Get("Level" + std::to_string(n), std::string());
    // Reached with a name only from the remote values. The lower bound keeps level 0 from indexing
    // at -1.
    if (name.empty() && n - 1 >= 0 && n - 1 < orderSize) name = (*order)[n - 1];

    const LevelSource* entry = name.empty() ? nullptr : dic.Find(name);
    // A name that dic lacks goes straight to the random pick; a bad remote name does not fall back
    // to the order.
    if (!entry || !entry->valid()) {
        SpawnRandom(n);
        return;
    }
    Spawn(*entry);
}

int RemoteSpawner::RandomIndex(int level, int count) {
    if (count <= 0) return -1;
    SystemRandom rng(level);
    const int32_t v = rng.Next();
    // Scales the draw to the list: with count 4, a draw of 1610612736 gives just over 3, so index
    // 3. A draw of 2147483647 would give 4, which the next line clamps to 3.
    int i = static_cast<int>(static_cast<double>(v) / 2147483647.0 * static_cast<double>(count));
    return i < count ? i : count - 1;
}

void RemoteSpawner::SpawnRandom(int level) {
    // Invalid entries are dropped before the pick, so adding or removing a valid one can change
    // which template a level number gets.
    std::vector<const LevelSource*> useable;
    for (const auto& r : UseableLevels)
        if (r.valid()) useable.push_back(&r);
    if (useable.empty()) {
        // Level data fault; the game must go on with some level.
        const LevelSource* first = nullptr;
        for (const auto& r : AllLevels)
            if (r.valid()) {
                first = &r;
                break;
            }
        if (!first) {
            Debug::LogError(Str("RemoteSpawner: UseableLevels and AllLevels are empty; no level for level ", level));
            return;
        }
        Debug::LogError(Str("RemoteSpawner: UseableLevels is empty; spawning the first of AllLevels (", first->name(), ")"));
        Spawn(*first);
        return;
    }
    Spawn(*useable[size_t(RandomIndex(level, static_cast<int>(useable.size())))]);
}

GameObject* RemoteSpawner::Spawn(const LevelSource& level) {
    GameObject* go = nullptr;
    if (const Prefab* prefab = level.prefab()) {
        // At the root's own pose, as a template standing at the scene's origin would be.
        go = Instantiate(prefab, nullptr);
    } else if (GameObject* levelTemplate = level.Get()) {
        Transform* t = levelTemplate->transform();
        go = Instantiate(levelTemplate, t->position(), t->rotation(), nullptr);
    } else {
        return nullptr;
    }
    if (go) {
        if (go->transform()->parent()) go->transform()->SetParent(nullptr);
        // A copy of an inactive template starts inactive too.
        go->SetActive(true);
    }
    spawned_ = go;
    return go;
}

void RemoteSpawner::CheckLevels() {
    for (const auto& r : AllLevels) {
        if (!r.valid()) continue;
        std::string name = r.name();
        // Existing entries win, so of two levels sharing a name the first stays. Filling comes
        // before the check below, which would otherwise report names that AllLevels supplies.
        if (!dic.ContainsKey(name)) dic.Set(name, r);
    }
    for (const auto& order : PreDefined)
        for (const auto& name : order.list)
            if (!dic.ContainsKey(name)) Debug::Log("Level Not Found " + name);
}

}  // namespace heft
