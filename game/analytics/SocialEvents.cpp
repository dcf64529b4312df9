/*
 * Starts the social SDK, activates the app and holds level events for it. Awake either activates
 * at once or waits for the Init callback; a second callback sets the time scale to 0 while the
 * game is hidden and to 1 when it is shown.
 */
#include "game/analytics/SocialEvents.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/SessionState.h"
#include "engine/core/Time.h"
#include "game/core/GameMessages.h"
#include "game/core/Msg.h"
#include "sdk/SdkServices.h"
#include "sdk/social/LocalSocialSdk.h"

namespace heft {

namespace {
SessionStatic<SocialSdk*> g_social{nullptr};
SocialSdk* Sdk() {
    if (g_social) return g_social;
    SdkServices* sdk = SdkServices::current();
    return sdk ? &sdk->social() : nullptr;
}
}  // namespace

void SocialEvents::SetSdk(SocialSdk* sdk) { g_social = sdk; }

void SocialEvents::Awake() {
    SocialSdk* s = Sdk();
    if (!s) return;
    // An SDK that is already up, for example after a second Awake, is just activated and not
    // initialised again.
    if (s->IsInitialized()) {
        s->ActivateApp();
        return;
    }
    // The SDK's callbacks arrive on the main thread.
    s->Init(
        [] {
            // Looked up again instead of captured, since the SDK in use may have changed or gone
            // by the time the callback runs.
            SocialSdk* sdk = Sdk();
            if (sdk && sdk->IsInitialized()) sdk->ActivateApp();
            else Debug::Log("Failed to Initialize the Social SDK");
        },
        [](bool isGameShown) { Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); });
}

void SocialEvents::OnBusStarted() {
    Msg::AddListener<Game_GameStarted>(this, &SocialEvents::OnGameStarted);
    Msg::AddListener<Game_GameEnded>(this, &SocialEvents::OnGameEnded);
}

void SocialEvents::OnGameStarted(Game_GameStarted& m) {
    if (SocialSdk* s = Sdk()) s->LogAppEvent("Level Started", std::nullopt, {{"Level", m.level}});
}

void SocialEvents::OnGameEnded(Game_GameEnded& m) {
    SocialSdk* s = Sdk();
    if (!s) return;
    // "Level Completed" is logged for a loss too; the event after it tells the outcome.
    s->LogAppEvent("Level Completed", std::nullopt, {{"Level", m.level}});
    s->LogAppEvent(m.success ? "Level Won" : "Level Failed", std::nullopt, {{"Level", m.level}});
}

}  // namespace heft
