#include "game/core/GameCoreTypes.h"

#include "game/ads/Ads_WatchedAd.h"
#include "game/core/GameMessages.h"
#include "game/core/MessageRegistry.h"
#include "game/utility/Noice_Msg.h"
#include "game/utility/PosFeedbackManager.h"

namespace heft {

void RegisterGameCoreTypes() {
    MessageRegistry::Add<Game_StartGame>();
    MessageRegistry::Add<Game_GameStarted>();
    MessageRegistry::Add<Game_EndGame>();
    MessageRegistry::Add<Game_GameEnded>();
    MessageRegistry::Add<Game_RestartGame>();
    MessageRegistry::Add<Event_RestartButtonPressed>();
    MessageRegistry::Add<Game_SkipGame>();
    MessageRegistry::Add<Game_LevelSelected>();
    MessageRegistry::Add<Game_ContinueButtonMsg>();
    MessageRegistry::Add<Input_OpenItemMenu>();
    MessageRegistry::Add<Input_CloseItemMenu>();
    MessageRegistry::Add<Ads_WatchedAd>();
    MessageRegistry::Add<Noice_Msg>();
    MessageRegistry::Add<PosFeedbackManager_DoGeneralFeedBack>();
    MessageRegistry::Add<PosFeedbackManager_DoSpecificFeedBack>();
}

}  // namespace heft
