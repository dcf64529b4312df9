/*
 * Applies the start-up settings of the app run and keeps the one Configs object that other code
 * asks for its switches. Configs::Awake claims the shared instance, and the static getters in the
 * header read through it. The two setters act once each on the engine's frame rate and render size
 * and do not depend on Configs.
 */
#include "game/core/Configs.h"

#include "engine/reflect/TypeBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"

namespace heft {

SessionStatic<Ref<Configs>> Configs::instance;
SessionStatic<bool> ResolutionSetter::DidSet{false};

void Configs::Awake() {
    // Loading the first scene again creates a second Configs while the first still lives; the copy
    // leaves before it touches the instance.
    if (instance && instance.Get() != this) {
        Object::Destroy(gameObject());  // the first one wins
        return;
    }
    instance = this;
    // Only ever raises the flag: a release build keeps the loaded value.
    if (Application::isDebugBuild()) debugBuild = true;
    Object::DontDestroyOnLoad(gameObject());
}

void Configs::OnDestroy() {
    // A duplicate destroyed in Awake also ends here, and must not clear the reference to the
    // surviving object.
    if (instance.Get() == this) instance = nullptr;
}

void Configs_NoUI::Start() {
    if (Configs::NoUI()) gameObject()->SetActive(false);
}

void FrameRateSetter::Start() {
    Application::SetTargetFrameRate(FrameRate);
    QualitySettings::SetVSyncCount(0);  // so the target frame rate governs
}

namespace {
// Beyond any render target a phone's GPU takes; also keeps the product inside an int.
constexpr float kMaxRenderSide = 8192.0f;

int ScaledSide(float percentage, int side) {
    // The clamp comes before the cast, which drops the fraction: 0.75 of 1125 is 843.75 and gives
    // 843, while 0.0001 of 1080 gives 1, not 0.
    return static_cast<int>(std::clamp(percentage * static_cast<float>(side), 1.0f, kMaxRenderSide));
}
}  // namespace

void ResolutionSetter::Awake() {
    if (DidSet) return;
    // Set before the check below, so a bad percentage uses up the single attempt too.
    DidSet = true;
    if (!std::isfinite(percentage) || percentage <= 0.0f) {
        Debug::LogError(Str("ResolutionSetter '", gameObject()->name(), "': percentage ", percentage,
                            " is not above 0; rendering at the window's size"));
        return;
    }
    // The window's own size, not Screen::width(): that is already the render size.
    Screen::SetResolution(ScaledSide(percentage, Screen::drawableWidth()),
                          ScaledSide(percentage, Screen::drawableHeight()), true);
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
