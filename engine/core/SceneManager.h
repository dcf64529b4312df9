#pragma once
// The build list of scenes by index, and loading. A load takes effect at the end of the
// frame: the old scene's objects (except those kept with DontDestroyOnLoad) get
// OnDisable, then OnDestroy; then the new scene is built and its objects get Awake and
// OnEnable, and Start before their first Update.
#include <functional>
#include <string>
#include <vector>

namespace heft {

class Scene;

struct SceneEntry {
    std::string name;
    // Builds the scene's objects; runs with activation deferred, so every object of the
    // scene exists before the first Awake.
    std::function<bool(Scene&)> build;
};

class SceneManager {
public:
    static void SetBuildList(std::vector<SceneEntry> scenes);
    static int sceneCountInBuildSettings();
    static const SceneEntry* GetBuildEntry(int index);
    // Queued for the end of the frame; a second request in the same frame replaces the first.
    static void LoadScene(int buildIndex);
    static void LoadScene(const std::string& name);
    static Scene* GetActiveScene();
    static bool loadPending();
    // Called after every scene load, once the new scene's objects are awake.
    static int AddSceneLoadedListener(std::function<void(Scene&)> listener);
    static void RemoveSceneLoadedListener(int handle);
};

}  // namespace heft
