#pragma once
// The shipped game played headless, as heft run plays it (scripted input, UI without
// drawing, the null renderer, simulated SDK clock, settings in memory), for benchmarks
// that measure the real game rather than a synthetic scene.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "game/core/GameCoreRuntime.h"

namespace heft::bench {

class HeadlessGame {
public:
    explicit HeadlessGame(int level, nlohmann::json adsOverride = nullptr) {
        Debug::SetEchoToStderr(false);
        PlayerPrefs::Reset();
        options_.command = "run";
        options_.level = level;
        app::SessionOptions so;
        so.headless = true;
        so.persistPrefs = false;
        so.seed = 1;
        so.adsOverride = std::move(adsOverride);
        session_ = std::make_unique<app::GameSession>(options_, so);  // resets the session state
        Screen::SetDrawableSize(1080, 1920);
        input = &app::InstallHeadlessFrontEnd(engine);
        session_->Install(engine);
    }
    ~HeadlessGame() { engine.Quit(); }

    // The boot scene, which goes on to the level scene by itself.
    bool Load(std::string& error) { return session_->LoadFirstScene(engine, error); }

private:
    // Declared first: the engine goes before the session it runs on.
    app::Options options_;
    std::unique_ptr<app::GameSession> session_;

public:
    Engine engine;
    InputSystem* input = nullptr;
};

}  // namespace heft::bench
