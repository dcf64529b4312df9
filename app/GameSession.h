#pragma once
// What play, scripted runs and screenshots share: type registration, the content root,
// settings files, the settings store, the simulation systems (physics, animation,
// navigation, audio, settings commits), the SDK stand-ins, and the first scene.
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"

namespace heft {
class InputSystem;
class Engine;
class SdkServices;
}  // namespace heft

namespace heft::app {

struct SessionOptions {
    bool headless = false;     // no sound device, simulated SDK clock
    bool persistPrefs = true;  // open <data-dir>/prefs.db
    uint64_t seed = 0;
    nlohmann::json adsOverride, remoteOverride;  // a script's "ads" and "remote"
    nlohmann::json prefs;  // a script's "prefs": stored before the first scene
};

// Every SessionStatic is reset when a session is constructed and again when it is
// destroyed: a second session in the same process starts as the first did.
class GameSession {
public:
    GameSession(const Options& options, SessionOptions session);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Adds the simulation systems and the SDK stand-ins; input, rendering and UI are the caller's.
    void Install(Engine& engine);
    // --scene FILE (inside the content folder), else build-list scene 0 of content/build.json.
    bool LoadFirstScene(Engine& engine, std::string& error);
    SdkServices* sdk() { return sdk_.get(); }

private:
    const Options& options_;
    SessionOptions session_;
    std::unique_ptr<SdkServices> sdk_;
};

// The front end of a headless run (heft run, benchmarks): scripted input only, UI layout
// and events without drawing, and the null renderer (particles and trails simulate).
InputSystem& InstallHeadlessFrontEnd(Engine& engine);

}  // namespace heft::app
