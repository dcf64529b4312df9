#pragma once
// What the app calls to run the game core: registration, the message log of scripted
// runs and a stand-in build list (boot scene, level scene) built in code while scene
// files cannot be loaded yet.
#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/SceneManager.h"

namespace heft {

class Message;

// Hooks the message log into the bus (the types are registered by RegisterAllTypes). The
// session reset unhooks it, so a session installs it after its reset.
void InstallGameCore();

// Called for every message the bus delivers: its routing name and its registered fields
// as a JSON object ({"level":1}). Null stops logging.
using MessageLogger = Delegate<void(std::string_view type, std::string_view fieldsJson)>;
void SetMessageLogger(MessageLogger logger);

// Scene 0: configuration, frame rate and resolution, remote values, the analytics queue,
// the ad manager (DummyAds) and the loader of scene 1. Scene 1: bus, game manager
// (LevelScene 1), checkpoints, level spawner with three placeholder levels, camera,
// light, tap-to-start, the development end keys, praise manager and a stand-in for
// the end screen that listens for Game_GameEnded.
std::vector<SceneEntry> PlaceholderBuildList();

}  // namespace heft
