#pragma once
// The build switches of the app run, on one long-lived object of the first scene.
// Development-only switches take effect only when debugBuild is set.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"

namespace heft {

template <class T>
class TypeBuilder;

class Configs final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Configs>& t);
    static SessionStatic<Ref<Configs>> instance;

    bool debugBuild = false;
    bool noUI = false;
    bool noAds = false;
    int envColorIndex = 0;
    int playerColorIndex = 0;
    int levelsIndex = 0;

    static bool Check() { return static_cast<bool>(instance); }
    // Read before any configuration object exists, the switches are off.
    static bool DebugBuild() { return instance && instance->debugBuild; }
    static bool NoUI() { return DebugBuild() && instance->noUI; }
    static bool NoAds() { return DebugBuild() && instance->noAds; }
    static int EnvColorIndex() { return instance ? instance->envColorIndex : 0; }
    static int PlayerColorIndex() { return instance ? instance->playerColorIndex : 0; }
    static int LevelsIndex() { return instance ? instance->levelsIndex : 0; }
    static bool MarketingCapture() { return false; }  // footage-capture mode: no capture tools in this build
    static void SetNoUI(bool v) { if (instance) instance->noUI = v; }
    static void SetNoAds(bool v) { if (instance) instance->noAds = v; }
    static void SetEnvColorIndex(int v) { if (instance) instance->envColorIndex = v; }
    static void SetPlayerColorIndex(int v) { if (instance) instance->playerColorIndex = v; }
    static void SetLevelsIndex(int v) { if (instance) instance->levelsIndex = v; }

    void Awake() override;
    void OnDestroy() override;
};

// Marks a UI object that disappears when NoUI is on.
class Configs_NoUI final : public Behaviour {
public:
    void Start() override;
};

// On its first frame: the engine's target frame rate, with vsync off so that rate paces.
class FrameRateSetter final : public Behaviour {
public:
    static void Reflect(TypeBuilder<FrameRateSetter>& t);
    int FrameRate = 60;
    void Start() override;
};

// At creation, once per run: renders at `percentage` of the window's size, scaled up to
// the window (Screen::SetResolution). Copies in reloaded scenes do nothing.
class ResolutionSetter final : public Behaviour {
public:
    static void Reflect(TypeBuilder<ResolutionSetter>& t);
    float percentage = 1.0f;
    static SessionStatic<bool> DidSet;
    void Awake() override;
};

}  // namespace heft
