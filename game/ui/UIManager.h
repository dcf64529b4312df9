#pragma once
// The level's screen switch: the landing page until the run starts, then the in-game
// menu.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"

namespace heft {

template <class T>
class TypeBuilder;
class GameObject;
struct Game_GameStarted;
struct Game_GameEnded;

class UIManager final : public Behaviour {
public:
    static void Reflect(TypeBuilder<UIManager>& t);
    static SessionStatic<Ref<UIManager>> instance;

    Ref<GameObject> LandingPage;
    Ref<GameObject> GameMenu;

    void EnableMenu(GameObject* /*menu*/, bool /*force*/) {}
    void TurnOff() {}

    void Awake() override;
    void Start() override;
    void OnGameStarted(Game_GameStarted& m);
    void OnGameEnded(Game_GameEnded& m);
};

// Hides hint objects on the first frame the primary pointer goes down.
class UI_TapToDisable final : public Behaviour {
public:
    static void Reflect(TypeBuilder<UI_TapToDisable>& t);
    std::vector<Ref<GameObject>> objects;
    void Update() override;
};

// Shown on levels 1 to Level, hidden from the next level on.
class UI_TurnOffAfterLevels final : public Behaviour {
public:
    static void Reflect(TypeBuilder<UI_TurnOffAfterLevels>& t);
    int Level = 0;
    void Start() override;
};

}  // namespace heft
