#include "app/Play.h"

#include <SDL.h>

#include <filesystem>
#include <iostream>

#include "app/AllTypes.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/SceneLoader.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Gpu.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"

namespace heft::app {

GraphicsSession::~GraphicsSession() {
    if (engine) engine->Quit();
    engine.reset();  // systems shut down while the context is still current
    AssetDatabase::UnloadAll();
    window.reset();
}

bool OpenGraphicsSession(const Options& o, bool offscreen, GraphicsSession& s, std::string& error) {
    RegisterAllTypes(TypeRegistry::Instance());
    AssetDatabase::SetContentRoot(ContentDir(o));
    RenderSettings::Reset();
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
    if (!s.render->Initialise(s.window->gles(), error)) {
        error = "renderer: " + error;
        return false;
    }
    if (!o.scene.empty()) {
        // --scene names a file (from here, or inside the content folder); the loader
        // takes content-relative paths, so the file must lie inside the content folder.
        namespace fs = std::filesystem;
        std::error_code ec;
        fs::path file = o.scene;
        if (!fs::exists(file, ec)) file = fs::path(ContentDir(o)) / o.scene;
        if (!fs::exists(file, ec)) {
            error = "cannot read the scene file " + o.scene;
            return false;
        }
        fs::path rel = fs::relative(fs::weakly_canonical(file, ec), fs::weakly_canonical(ContentDir(o), ec), ec);
        if (ec || rel.empty() || *rel.begin() == "..") {
            error = "the scene file " + o.scene + " is not inside the content folder " + ContentDir(o);
            return false;
        }
        Scene& scene = s.engine->CreateEmptyScene(file.stem().string());
        DataErrors errors;
        if (!LoadSceneFile(rel.generic_string(), scene, &errors)) {
            for (const auto& e : errors.list()) Debug::LogError(e.ToString());
        }
    } else if (!s.engine->LoadSceneNow(0)) {
        error = "no scene to show: give --scene FILE (the build list is empty)";
        return false;
    }
    return true;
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
                s.engine->SetPaused(false);
            }
        }
    });
    unsigned vsyncVersion = QualitySettings::version();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    double last = static_cast<double>(SDL_GetPerformanceCounter()) / freq;
    while (!quit && !s.engine->quitRequested()) {
        double start = static_cast<double>(SDL_GetPerformanceCounter()) / freq;
        if (QualitySettings::version() != vsyncVersion) {
            vsyncVersion = QualitySettings::version();
            w.SetVSync(QualitySettings::vSyncCount());
        }
        s.render->SetPresentSize(w.drawableWidth(), w.drawableHeight());
        s.engine->Step(static_cast<float>(start - last));
        last = start;
        w.SwapBuffers();
        double now = static_cast<double>(SDL_GetPerformanceCounter()) / freq;
        FrameLimiter::Wait(FrameLimiter::WaitSeconds(start, now, Application::targetFrameRate(), QualitySettings::vSyncCount()));
    }
    return 0;
}

}  // namespace heft::app
