/*
 * Tracks the live level and builds its display name. Awake trims the object's name and publishes
 * the level as CurrentLevel, which LevelNameBuffer then reads, so the name is complete only after
 * Awake.
 */
#include "game/core/Level.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/core/GamePrefs.h"

namespace heft {

SessionStatic<Ref<Level>> Level::CurrentLevel;

std::string Level::LevelName() { return LevelNameBuffer(); }

namespace {
SessionStatic<std::string> g_levelName;
}

const std::string& Level::LevelNameBuffer() {
    std::string& name = g_levelName;
    // Clearing keeps the capacity, so repeated calls reuse the same memory.
    name.clear();
    char digits[16];
    name.append(digits, std::to_chars(digits, digits + sizeof digits, GameManager::CurrentLevel()).ptr);
    name += '-';
    // With no live level the result ends at the dash, as in "7-".
    if (Level* l = CurrentLevel.Get()) name += l->gameObject()->name();
    return name;
}

bool Level::IsRepeating() { return GamePrefs::GetBool("Level_Repeating", false); }
void Level::SetIsRepeating(bool value) { GamePrefs::SetBool("Level_Repeating", value); }

void Level::Awake() {
    // A copy is named after its template plus a seven-character suffix: drop it.
    const std::string& n = gameObject()->name();
    // Cuts by length alone: "GlassRun(Clone)" has 15 characters and becomes "GlassRun".
    if (n.size() > 7) gameObject()->SetName(n.substr(0, n.size() - 7));
    CurrentLevel = this;
}

void Level::OnDestroy() {
    // The next level may wake before this one is destroyed; the test keeps its entry from being
    // wiped.
    if (CurrentLevel.Get() == this) CurrentLevel = nullptr;
}

void Level_RemoveTutorial::Start() {
    if (Level::IsRepeating()) transform()->SetPosition(Vector3(300.0f, 0.0f, 300.0f));
}

void LoadASceneOnStart::Start() { SceneManager::LoadScene(1); }

}  // namespace heft
