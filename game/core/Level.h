#pragma once
// The root component of every level template, and the small level-scene pieces around it.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"

namespace heft {

class Level final : public Behaviour {
public:
    static SessionStatic<Ref<Level>> CurrentLevel;

    // "<CurrentLevel>-<level object's name>", e.g. "7-A": the tail of analytics names.
    static std::string LevelName();
    // The same, written into one buffer kept for the session (valid until the next call).
    static const std::string& LevelNameBuffer();
    // Stored "Level_Repeating": the player has gone past the predefined order.
    static bool IsRepeating();
    static void SetIsRepeating(bool value);

    void Awake() override;
    void OnDestroy() override;
};

// On tutorial pieces inside levels: moved out of the playing area once levels repeat.
class Level_RemoveTutorial final : public Behaviour {
public:
    void Start() override;
};

// In the first scene: loads the level scene (build index 1).
class LoadASceneOnStart final : public Behaviour {
public:
    void Start() override;
};

}  // namespace heft
