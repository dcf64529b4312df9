/*
 * Instantiates one level template at start, chosen by the stored level number, unless a current
 * level already exists.
 */
#include "game/runner/Spawner.h"

#include "engine/core/GameObject.h"
#include "engine/data/Instantiate.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"

namespace heft {

void Spawner::Reflect(TypeBuilder<Spawner>& t) { t.Base<Behaviour>().Field("Levels", &Spawner::Levels); }

int Spawner::IndexFor(int level, int count) {
    if (count <= 0) return -1;
    // Level 5 of 3 gives 4 % 3 = 1. Level 0 gives -1, as C++ remainders keep the sign, and wraps
    // to 2.
    const int i = (level - 1) % count;
    return i < 0 ? i + count : i;
}

void Spawner::Start() {
    if (Level::CurrentLevel) return;
    const int i = IndexFor(GameManager::CurrentLevel(), static_cast<int>(Levels.size()));
    if (i < 0) return;
    if (const GameObject* level = Levels[static_cast<size_t>(i)].Get()) Instantiate(level);
}

}  // namespace heft
