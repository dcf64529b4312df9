#include "game/core/Configs.h"

#include "engine/reflect/TypeBuilder.h"

#include "engine/core/GameObject.h"

namespace heft {

Ref<Configs> Configs::instance;
bool ResolutionSetter::DidSet = false;
int DisplaySettings::targetFrameRate = -1;
int DisplaySettings::vSyncCount = 1;
int DisplaySettings::width = 0;
int DisplaySettings::height = 0;
bool DisplaySettings::fullScreen = false;
int DisplaySettings::screenWidth = 540;
int DisplaySettings::screenHeight = 960;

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
