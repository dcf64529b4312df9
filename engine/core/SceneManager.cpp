/*
 * Keeps the session's list of loadable scenes and passes the rest on to the current engine. A load
 * by name is turned into an index, checked against the list and then queued on the engine, so no
 * scene is built during the call. With no current engine, load requests do nothing and queries to
 * it give null, false or 0.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SessionState.h"

namespace heft {

namespace {
std::vector<SceneEntry>& BuildList() {
    static SessionStatic<std::vector<SceneEntry>> list;
    return list;
}
}  // namespace

void SceneManager::SetBuildList(std::vector<SceneEntry> scenes) { BuildList() = std::move(scenes); }

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(BuildList().size()); }

// The result points into the list itself, so it holds only until the list is next set or the
// session is reset.
const SceneEntry* SceneManager::GetBuildEntry(int index) {
    auto& l = BuildList();
    if (index < 0 || index >= static_cast<int>(l.size())) return nullptr;
    return &l[static_cast<size_t>(index)];
}

void SceneManager::LoadScene(int buildIndex) {
    if (!GetBuildEntry(buildIndex)) {
        Debug::LogError(Str("Scene with build index ", buildIndex, " couldn't be loaded: it is not in the build list"));
        return;
    }
    if (Engine* e = Engine::current()) e->RequestSceneLoad(buildIndex);
}

// With duplicate names the first entry in list order wins.
void SceneManager::LoadScene(const std::string& name) {
    auto& l = BuildList();
    for (size_t i = 0; i < l.size(); ++i) {
        if (l[i].name == name) {
            LoadScene(static_cast<int>(i));
            return;
        }
    }
    Debug::LogError(Str("Scene '", name, "' couldn't be loaded: it is not in the build list"));
}

Scene* SceneManager::GetActiveScene() {
    Engine* e = Engine::current();
    return e ? e->activeScene() : nullptr;
}

bool SceneManager::loadPending() {
    Engine* e = Engine::current();
    return e && e->sceneLoadPending();
}

int SceneManager::AddSceneLoadedListener(std::function<void(Scene&)> listener) {
    Engine* e = Engine::current();
    return e ? e->sceneLoadedListener(std::move(listener)) : 0;
}

void SceneManager::RemoveSceneLoadedListener(int handle) {
    if (Engine* e = Engine::current()) e->removeSceneLoadedListener(handle);
}

}  // namespace heft
