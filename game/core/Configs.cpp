#include "game/core/Configs.h"

#include "engine/reflect/TypeBuilder.h"

#include "engine/core/GameObject.h"

namespace heft {

SessionStatic<Ref<Configs>> Configs::instance;
SessionStatic<bool> ResolutionSetter::DidSet{false};
SessionStatic<int> DisplaySettings::targetFrameRate{-1};
SessionStatic<int> DisplaySettings::vSyncCount{1};
SessionStatic<int> DisplaySettings::width{0};
SessionStatic<int> DisplaySettings::height{0};
SessionStatic<bool> DisplaySettings::fullScreen{false};
SessionStatic<int> DisplaySettings::screenWidth{540};
SessionStatic<int> DisplaySettings::screenHeight{960};

void Configs::Awake() {
    if (instance && instance.Get() != this) {
        Object::Destroy(gameObject());  // the first one wins
        return;
    }
    instance = this;
    Object::DontDestroyOnLoad(gameObject());
}

void Configs::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void Configs_NoUI::Start() {
    if (Configs::NoUI()) gameObject()->SetActive(false);
}

void FrameRateSetter::Start() {
    DisplaySettings::targetFrameRate = FrameRate;
    DisplaySettings::vSyncCount = 0;  // so the target frame rate governs
}

void ResolutionSetter::Awake() {
    if (DidSet) return;
    DisplaySettings::width = static_cast<int>(percentage * static_cast<float>(DisplaySettings::screenWidth));
    DisplaySettings::height = static_cast<int>(percentage * static_cast<float>(DisplaySettings::screenHeight));
    DisplaySettings::fullScreen = true;
    DidSet = true;
}

void Configs::Reflect(TypeBuilder<Configs>& t) {
    t.Field("debugBuild", &Configs::debugBuild)
        .Field("noUI", &Configs::noUI)
        .Field("noAds", &Configs::noAds)
        .Field("envColorIndex", &Configs::envColorIndex)
        .Field("playerColorIndex", &Configs::playerColorIndex)
        .Field("levelsIndex", &Configs::levelsIndex);
}
void FrameRateSetter::Reflect(TypeBuilder<FrameRateSetter>& t) { t.Field("FrameRate", &FrameRateSetter::FrameRate); }
void ResolutionSetter::Reflect(TypeBuilder<ResolutionSetter>& t) { t.Field("percentage", &ResolutionSetter::percentage); }

}  // namespace heft
