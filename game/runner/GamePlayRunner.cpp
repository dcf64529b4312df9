/*
 * Keeps the movement hooks from running until the start flag is set, by the game's start message
 * or by a direct call to GameStarted; after that, the update callback that matches updateType
 * moves the runner and the other does nothing.
 */
#include "game/runner/GamePlayRunner.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameMessages.h"
#include "game/core/Msg.h"

namespace heft {

void GamePlayRunner::Reflect(TypeBuilder<GamePlayRunner>& t) {
    t.Base<Runner>()
        .Field("updateType", &GamePlayRunner::updateType)
        .Field("gameStarted", &GamePlayRunner::gameStarted)
        .Method("GameStarted", &GamePlayRunner::GameStarted);
}

void GamePlayRunner::OnStart() {
    Msg::AddListener<Game_GameStarted>(this, &GamePlayRunner::OnGameStartedMsg);
    SetInitialPosition();
}

void GamePlayRunner::OnGameStartedMsg(Game_GameStarted&) { GameStarted(); }

void GamePlayRunner::GameStarted() {
    gameStarted = true;
    OnGameStarted();
}

void GamePlayRunner::FixedUpdate() {
    if (gameStarted && updateType == UpdateType::FixedUpdate) OnFixedUpdate();
}

void GamePlayRunner::Update() {
    if (gameStarted && updateType == UpdateType::Update) OnUpdate();
}

void TestRunner::Reflect(TypeBuilder<TestRunner>& t) { t.Base<GamePlayRunner>(); }

void TestRunner::OnStart() {
    // The base goes first, so the listener and starting position are set up before the flag lets
    // movement begin.
    GamePlayRunner::OnStart();
    GameStarted();
}

}  // namespace heft
