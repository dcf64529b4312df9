/*
 * Enters the game core's messages and components in the type registry under their names. Messages
 * come first, starting with their two bases, then the components, and last the bot route types
 * through their own function. Fields and bases are described in the types' Reflect functions, so a
 * new field needs no change here, but a new type needs a line.
 */
#include "game/core/GameCoreTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/core/BotRoute.h"
#include "game/core/Configs.h"
#include "game/core/ContinueButton.h"
#include "game/core/GameButtons.h"
#include "game/core/GameManager.h"
#include "game/core/GameMessages.h"
#include "game/core/InvokeEventOnMessage.h"
#include "game/core/Level.h"
#include "game/core/Msg.h"
#include "game/core/RemoteSpawner.h"

namespace heft {

void RegisterGameCoreTypes(TypeRegistry& r) {
    // Message bases first: every message type names one of them as its base.
    r.Add<Message>("Message");
    // Described by this lambda, which names only its base.
    r.Add<MessageDic>("MessageDic", [](TypeBuilder<MessageDic>& t) { t.Base<Message>(); });
    r.Add<Game_StartGame>("Game_StartGame");
    r.Add<Game_GameStarted>("Game_GameStarted");
    // This message and Game_GameEnded build on MessageDic, so their chain is Message, MessageDic,
    // then the type itself.
    r.Add<Game_EndGame>("Game_EndGame");
    r.Add<Game_GameEnded>("Game_GameEnded");
    r.Add<Game_RestartGame>("Game_RestartGame");
    r.Add<Event_RestartButtonPressed>("Event_RestartButtonPressed");
    r.Add<Game_SkipGame>("Game_SkipGame");
    r.Add<Game_LevelSelected>("Game_LevelSelected");
    r.Add<Game_ContinueButtonMsg>("Game_ContinueButtonMsg");
    r.Add<Input_OpenItemMenu>("Input_OpenItemMenu");
    r.Add<Input_CloseItemMenu>("Input_CloseItemMenu");

    r.Add<Msg>("Msg");
    r.Add<InvokeEventOnMessage>("InvokeEventOnMessage");
    r.Add<InvokeMessageOnKey>("InvokeMessageOnKey");
    r.Add<EventOnStart>("EventOnStart");
    r.Add<GameManager>("GameManager");
    r.Add<Game_TapStartGameButton>("Game_TapStartGameButton");
    r.Add<Game_GameStarterButton>("Game_GameStarterButton");
    r.Add<ContinueButton>("ContinueButton");
    r.Add<Game_GameEnderButton>("Game_GameEnderButton");
    r.Add<Game_RestartGameButton>("Game_RestartGameButton");
    r.Add<Game_GameResetButton>("Game_GameResetButton");
    r.Add<Game_SkipGameButton>("Game_SkipGameButton");
    r.Add<Level>("Level");
    r.Add<Level_RemoveTutorial>("Level_RemoveTutorial");
    r.Add<LoadASceneOnStart>("LoadASceneOnStart");
    r.Add<RemoteSpawner>("RemoteSpawner");
    r.Add<Configs>("Configs");
    // Has no Reflect of its own, unlike Configs and the two setters: there is no field to
    // describe.
    r.Add<Configs_NoUI>("Configs_NoUI");
    r.Add<FrameRateSetter>("FrameRateSetter");
    r.Add<ResolutionSetter>("ResolutionSetter");
    // Fills the same registry, so the caller needs only the one call.
    RegisterBotRouteTypes(r);
}

}  // namespace heft
