/*
 * Opens a graphics session, with window, engine, input, UI and renderer around one GameSession,
 * and runs the interactive loop on it. OpenGraphicsSession fills the session step by step and may
 * stop part-way; the session's destructor then takes down whatever was made. PlayMain gives each
 * frame the measured time and reacts to window events through a listener on the input system.
 */
#include "app/Play.h"

#include <SDL.h>

#include <filesystem>
#include <iostream>

#include "app/GameSession.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/SceneLoader.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Gpu.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"

namespace heft::app {

GraphicsSession::~GraphicsSession() {
    // The engine is still null when opening failed at the window.
    if (engine) engine->Quit();
    engine.reset();  // systems shut down while the context is still current
    // Comes after the systems that use the assets are gone and before the window closes.
    AssetDatabase::UnloadAll();
    window.reset();
}

bool OpenGraphicsSession(const Options& o, bool offscreen, GraphicsSession& s, std::string& error,
                         const nlohmann::json& prefs) {
    SessionOptions so;
    so.headless = offscreen;                        // a screenshot plays no sound and runs the SDKs on the frame clock
    // An offscreen run that names a data directory still opens the store there.
    so.persistPrefs = !offscreen || !o.dataDir.empty();  // nor does it touch the player's settings
    so.seed = o.seed ? *o.seed : 0;
    so.prefs = prefs;
    if (!so.persistPrefs) PlayerPrefs::Reset();
    // GameSession keeps a reference to the options, so `o` must outlive `s`.
    s.game = std::make_unique<GameSession>(o, so);
    WindowOptions wo;
    wo.width = o.width;
    wo.height = o.height;
    wo.offscreen = offscreen;
    wo.vsync = QualitySettings::vSyncCount();
    s.window = std::make_unique<Window>();
    if (!s.window->Open(wo, error)) return false;
    if (offscreen) Screen::SetDrawableSize(o.width, o.height);
    s.engine = std::make_unique<Engine>();
    s.input = &s.engine->AddSystem<InputSystem>(0);
    s.input->SetPollSdl(!offscreen);
    s.render = &s.engine->AddSystem<RenderSystem>(100, RenderSystem::Mode::Gpu);
    s.engine->AddSystem<UISystem>(90, true);  // layout and events; draws in the render's overlay pass
    // Needs the opened window, which supplies gles().
    if (!s.render->Initialise(s.window->gles(), error)) {
        error = "renderer: " + error;
        return false;
    }
    // The systems go in before the scene loads, so they are in place for its objects.
    s.game->Install(*s.engine);
    return s.game->LoadFirstScene(*s.engine, error);
}

void GraphicsSession::Frame(float dt) {
    window->ApplyDisplaySettings();
    // Offscreen the frame stays in the render target, where a screenshot reads it.
    if (!window->offscreen()) render->SetPresentSize(window->drawableWidth(), window->drawableHeight());
    engine->Step(dt);
    window->SwapBuffers();
}

int PlayMain(const Options& o) {
    GraphicsSession s;
    std::string error;
    if (!OpenGraphicsSession(o, false, s, error)) {
        std::cerr << "heft play: " << error << "\n";
        return 2;
    }
    Window& w = *s.window;
    bool quit = false;
    // Setting quit doesn't cut a frame short: the loop tests it before starting the next one.
    s.input->SetSdlListener([&](const SDL_Event& e) {
        if (e.type == SDL_QUIT) quit = true;
        if (e.type == SDL_WINDOWEVENT) {
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) w.RefreshSize();
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                Application::SetFocused(false);
                if (!Application::runInBackground()) s.engine->SetPaused(true);
            }
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                Application::SetFocused(true);
                // Unconditional, so regaining focus also ends a pause that was set for another
                // reason.
                s.engine->SetPaused(false);
            }
        }
    });
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    double last = static_cast<double>(SDL_GetPerformanceCounter()) / freq;
    while (!quit && !s.engine->quitRequested()) {
        double start = static_cast<double>(SDL_GetPerformanceCounter()) / freq;
        // The time runs from start to start, so the limiter's wait is included: 6 ms of work and a
        // 10 ms wait give the next frame 16 ms. The first frame gets almost 0.
        s.Frame(static_cast<float>(start - last));
        last = start;
        double now = static_cast<double>(SDL_GetPerformanceCounter()) / freq;
        FrameLimiter::Wait(FrameLimiter::WaitSeconds(start, now));
    }
    return 0;
}

}  // namespace heft::app
