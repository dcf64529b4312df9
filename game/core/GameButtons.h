#pragma once
// The buttons and input components that send the run's requests.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/GameInput.h"

namespace heft {

template <class T>
class TypeBuilder;

class GameObject;
class Message;

// A tap anywhere but on a UI element starts the run (delivered at once).
class Game_TapStartGameButton final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Game_TapStartGameButton>& t);
    Ref<GameObject> Panel;
    void Start() override;
    void Update() override;
    void OnKillAllEnemiesActivated(Message& message);

private:
    bool activated = false;
};

class Game_GameStarterButton final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Game_GameStarterButton>& t);
    void OnButtonDown();
};

// Development keys: the win key ends the run as a win, the lose key as a loss; once.
class Game_GameEnderButton final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Game_GameEnderButton>& t);
    KeyCode WinKeyCode = KeyCode::G;
    KeyCode LoseKeyCode = KeyCode::H;
    void Update() override;

private:
    bool gameEnded = false;
};

class Game_RestartGameButton final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Game_RestartGameButton>& t);
    void OnButtonDown();
};

// Deletes every stored setting, then restarts.
class Game_GameResetButton final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Game_GameResetButton>& t);
    void OnButtonDown();
};

// Shown only while a rewarded video could be offered; skipping counts as a win.
class Game_SkipGameButton final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Game_SkipGameButton>& t);
    Ref<GameObject> image;
    void Update() override;
    void OnButtonPressed();
};

}  // namespace heft
