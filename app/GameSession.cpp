/*
 * Prepares, fills and ends one run of the game around an engine that the caller supplies. The
 * constructor sets process-wide state (types, content root, data folder, random seed, prefs) and
 * creates the SDK services; Install adds the systems to the engine, and LoadFirstScene then picks
 * and loads a scene that relies on both. The destructor saves the prefs and clears the session
 * state, and because so much of this is global, sessions should follow one another, not overlap.
 * InstallHeadlessFrontEnd supplies input, UI and rendering for a run without a window.
 */
#include "app/GameSession.h"

#include <filesystem>

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SessionState.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/BuildList.h"
#include "engine/data/SceneLoader.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Random.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataLocation.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"
#include "game/AllTypes.h"
#include "game/core/GameCoreRuntime.h"
#include "sdk/SdkServices.h"

namespace heft::app {

namespace fs = std::filesystem;

// System order within each frame hook.
enum SystemOrder : int {
    // Lower numbers come first. The headless front end uses 0, 50 and 100 in the same scale, so
    // input precedes all of these, UI falls between animation and audio, and rendering comes
    // before the prefs are committed.
    kSdk = 5,          // SDK clock, then the main-thread dispatcher at 6
    kPhysics = 20,
    kNavigation = 25,  // agents move before the animators write the pose
    kAnimation = 30,
    kAudio = 60,
    kPrefs = 200,      // commits after everything else of the frame
};

GameSession::GameSession(const Options& options, SessionOptions session)
    : options_(options), session_(std::move(session)) {
    // Nothing an earlier session (or anything before it) left in a SessionStatic is seen here.
    SessionState::Reset();
    // Types are registered and the content root set before any scene is read.
    RegisterAllTypes(TypeRegistry::Instance());
    const std::string content = ContentDir(options_);
    AssetDatabase::SetContentRoot(content);
    DataLocation::SetDataDir(DataDir(options_));
    // The cast keeps only the low 32 bits of a wider seed, while the SDK services below receive
    // the seed as it is.
    Random::InitState(static_cast<int32_t>(session_.seed));
    // A missing or bad physics file is logged and the session goes on.
    if (!PhysicsSettings::Get().LoadFile(content + "/settings/physics.json"))
        Debug::LogError(Str(content, "/settings/physics.json: physics layers not loaded; using the defaults"));
    if (session_.persistPrefs) PlayerPrefs::Open(DataDir(options_));
    // --level and a script's prefs are stored before the first scene loads.
    if (options_.level) PlayerPrefs::SetInt("CurrentLevel", *options_.level);
    // Script prefs are written after --level, so a script that sets "CurrentLevel" overrides the
    // option.
    if (session_.prefs.is_object()) {
        for (auto it = session_.prefs.begin(); it != session_.prefs.end(); ++it) {
            // Integers also count as numbers, so this test has to come first: 3 is stored as an
            // int, 3.0 as a float. Booleans, null, arrays and objects are skipped without a
            // message.
            if (it->is_number_integer()) PlayerPrefs::SetInt(it.key(), it->get<int>());
            else if (it->is_number()) PlayerPrefs::SetFloat(it.key(), it->get<float>());
            else if (it->is_string()) PlayerPrefs::SetString(it.key(), it->get<std::string>());
        }
    }

    SdkServicesOptions so;
    so.contentDir = content;
    so.dataDir = session_.persistPrefs ? DataDir(options_) : std::string();
    so.seed = session_.seed;
    // A headless session runs the SDK on a simulated clock; Install makes the same choice for
    // audio with the silent mode.
    so.simulatedClock = session_.headless;
    so.adsFile = options_.ads;
    so.remoteFile = options_.remote;
    so.adsOverride = session_.adsOverride;
    so.remoteOverride = session_.remoteOverride;
    so.offline = options_.offline;
    sdk_ = std::make_unique<SdkServices>(so);
}

GameSession::~GameSession() {
    // Prefs are open only when this session keeps them, and saving has to come before closing.
    // sdk_ still exists throughout this body, since members are destroyed after it.
    if (PlayerPrefs::isOpen()) {
        PlayerPrefs::Save();
        PlayerPrefs::Close();
    }
    SessionState::Reset();  // instances, handlers and saved messages end with the session
}

// Call this before LoadFirstScene, so that the systems are in place when the scene's objects
// appear. The game core goes in last, after the systems added here.
void GameSession::Install(Engine& engine) {
    Application::SetDebugBuild(options_.debugBuild);
    sdk_->Install(engine, kSdk);
    engine.AddSystem<PhysicsWorld>(kPhysics);
    engine.AddSystem<NavigationSystem>(kNavigation);
    engine.AddSystem<AnimationSystem>(kAnimation);
    engine.AddSystem<AudioSystem>(kAudio, session_.headless ? AudioSystem::Mode::Silent : AudioSystem::Mode::Device);
    engine.AddSystem<PlayerPrefsSystem>(kPrefs);
    InstallGameCore();
}

bool GameSession::LoadFirstScene(Engine& engine, std::string& error) {
    const std::string content = ContentDir(options_);
    if (!options_.scene.empty()) {
        // --scene names a file here or inside the content folder; the loader takes
        // content-relative paths, so the file must lie inside the content folder.
        std::error_code ec;
        fs::path file = options_.scene;
        // A path that exists from the working directory wins over one of the same name in the
        // content folder.
        if (!fs::exists(file, ec)) file = fs::path(content) / options_.scene;
        if (!fs::exists(file, ec)) {
            error = "cannot read the scene file " + options_.scene;
            return false;
        }
        // Both paths are made canonical first, so links and ".." are resolved before the
        // comparison. With content at /g/content, /g/content/scenes/a.json becomes scenes/a.json,
        // while /g/other/a.json becomes ../other/a.json and is refused for its first element.
        fs::path rel = fs::relative(fs::weakly_canonical(file, ec), fs::weakly_canonical(content, ec), ec);
        if (ec || rel.empty() || *rel.begin() == "..") {
            error = "the scene file " + options_.scene + " is not inside the content folder " + content;
            return false;
        }
        std::string relPath = rel.generic_string();
        // The build list is replaced by this one scene, which makes it index 0. relPath is
        // captured by value because the list keeps the loader after this function has returned,
        // for instance for a reload.
        SceneManager::SetBuildList({{file.stem().string(), [relPath](Scene& scene) {
                                         DataErrors errors;
                                         bool ok = LoadSceneFile(relPath, scene, &errors);
                                         for (const auto& e : errors.list()) Debug::LogError(e.ToString());
                                         return ok;
                                     }}});
        return engine.LoadSceneNow(0);
    }
    if (!LoadBuildList("build.json")) {
        error = "content/build.json lists no loadable scenes (in " + content + ")";
        return false;
    }
    return engine.LoadSceneNow(0);
}

}  // namespace heft::app

namespace heft::app {

// With SDL polling off, input comes from what the caller injects through the returned system.
// RenderSystem runs in its Null mode, so no GL target is needed.
InputSystem& InstallHeadlessFrontEnd(Engine& engine) {
    InputSystem& input = engine.AddSystem<InputSystem>(0);
    input.SetPollSdl(false);
    engine.AddSystem<UISystem>(50, false);
    engine.AddSystem<RenderSystem>(100, RenderSystem::Mode::Null);
    return input;
}

}  // namespace heft::app
