/*
 * Connects the message log to the bus and builds two scenes in code. Each delivered message goes
 * from the bus to LogDelivery, which passes it on to the logger if one is set. The boot scene sets
 * up the services and then a loader; the level scene holds the bus, the game manager, the level
 * templates and the UI. PlaceholderBuildList hands both builders to the caller, which decides when
 * they run.
 */
#include "game/core/GameCoreRuntime.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SessionState.h"
#include "game/ads/AdsManager.h"
#include "game/ads/DummyAds.h"
#include "game/analytics/EventsManager.h"
#include "game/analytics/CheckPointManager.h"
#include "game/analytics/GAEvents.h"
#include "game/analytics/PavoRemoteValues.h"
#include "game/core/Configs.h"
#include "game/core/GameButtons.h"
#include "game/core/GameCoreTypes.h"
#include "game/core/GameManager.h"
#include "game/core/InvokeEventOnMessage.h"
#include "game/core/Level.h"
#include "game/core/Msg.h"
#include "game/core/RemoteSpawner.h"
#include "game/utility/CameraShaker.h"
#include "game/utility/NoiceManager.h"
#include "game/utility/PosFeedbackManager.h"

namespace heft {

namespace {
// A function-local static is built at first use, so the logger can be reached whatever the order
// in which other files' statics are initialised.
MessageLogger& logger() {
    static SessionStatic<MessageLogger> l;
    return l;
}
void LogDelivery(const Message& m) {
    // The logger is tested first, so no JSON is built while logging is off.
    if (auto& l = logger()) l(m.type, Msg::FieldsJson(m));
}

bool BuildBoot(Scene&) {
    GameObject* cfg = GameObject::Create("Configs");
    cfg->AddComponent<Configs>();
    cfg->AddComponent<FrameRateSetter>();
    cfg->AddComponent<ResolutionSetter>();
    GameObject::Create("RemoteValues")->AddComponent<PavoRemoteValues>();
    GameObject* analytics = GameObject::Create("Analytics");
    analytics->AddComponent<GAEvents>();
    // Configs makes the same call for its own object in Awake; the analytics object gets it here.
    Object::DontDestroyOnLoad(analytics);
    GameObject::Create("AdsManager")->AddComponent<DummyAds>();
    GameObject::Create("SceneLoader")->AddComponent<LoadASceneOnStart>();
    return true;
}

bool BuildLevel(Scene&) {
    GameObject::Create("Bus")->AddComponent<Msg>();
    GameObject* gmObject = GameObject::Create("GameManager");
    // This is the scene that GameManager::RestartGame loads again, and 1 is this builder's own
    // position in PlaceholderBuildList.
    gmObject->AddComponent<GameManager>()->LevelScene = 1;
    gmObject->AddComponent<Game_GameEnderButton>();
    GameObject::Create("CheckPointManager")->AddComponent<CheckPointManager>();

    GameObject* templates = GameObject::Create("LevelTemplates");
    // Switched off before the levels are created beneath it, so they come into being under an
    // inactive parent.
    templates->SetActive(false);
    auto* spawner = GameObject::Create("LevelSpawner")->AddComponent<RemoteSpawner>();
    const char* names[] = {"Level_A", "Level_B", "Level_C"};
    for (const char* n : names) {
        GameObject* t = GameObject::Create(n, templates->transform());
        t->AddComponent<Level>();
        // Each template is entered three times: in both lists and under its name in dic.
        spawner->AllLevels.push_back(t);
        spawner->UseableLevels.push_back(t);
        spawner->dic.Set(n, t);
    }
    // These names repeat the keys set in dic above, so a renamed template has to be changed here
    // too. The second order is the first one reversed.
    spawner->PreDefined = {StringList({"Level_A", "Level_B", "Level_C"}), StringList({"Level_C", "Level_B", "Level_A"})};

    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition(Vector3(0, 5, -8));
    GameObject* shakeRoot = GameObject::Create("CameraShake", cam->transform());
    auto* shaker = shakeRoot->AddComponent<CameraShaker>();
    shaker->CameraTransform = shakeRoot->transform();
    GameObject::Create("Directional Light")->transform()->SetEulerAngles(Vector3(50, -30, 0));

    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* panel = GameObject::Create("TapToStart", canvas->transform());
    // The panel is the button's own object, so hiding Panel switches off the component with it.
    panel->AddComponent<Game_TapStartGameButton>()->Panel = panel;
    auto* praise = GameObject::Create("PosFeedbackManager", canvas->transform())->AddComponent<PosFeedbackManager>();
    praise->ContentPanel = canvas->transform();
    GameObject::Create("NoiceManager")->AddComponent<NoiceManager>();
    // Stands in for the end screen until it exists: the announcement has its listener.
    GameObject::Create("EndScreen")->AddComponent<InvokeEventOnMessage>()->MsgName = "Game_GameEnded";
    return true;
}
}  // namespace

// May come before or after SetMessageLogger, since LogDelivery looks the logger up at every
// delivery.
void InstallGameCore() { Msg::SetDeliveryListener(&LogDelivery); }

void SetMessageLogger(MessageLogger l) { logger() = std::move(l); }

// The order is the scene numbering: boot is 0 and level is 1.
std::vector<SceneEntry> PlaceholderBuildList() { return {{"boot", &BuildBoot}, {"level", &BuildLevel}}; }

}  // namespace heft
