#pragma once
// A scripted headless run (HARNESS.md): what to feed the game frame by frame and when to stop.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace heft::app {

struct ScriptInput {
    enum class Kind { Pointer, Key, Slider, Tap, Text, Message };
    int frame = 0;
    Kind kind = Kind::Pointer;
    std::string pointer;  // down, move, up
    float x = 0, y = 0;
    std::string key;
    bool ctrl = false, shift = false, alt = false;
    float slider = 0;
    std::string tap;
    std::string text;  // typed into the focused field
    std::string message;
};

struct ScriptProbe {
    std::string component;  // the first object carrying this component type
    std::string path;       // or an object path
    int every = 1;
};

struct ScriptUntil {
    std::string message;
    int count = 1;
    int thenFrames = 0;
};

struct RunScript {
    uint64_t seed = 0;
    float dt = 1.0f / 60.0f;
    int frames = 3600;
    int width = 1080, height = 1920;
    nlohmann::json prefs = nlohmann::json::object();
    nlohmann::json remote;  // null when absent
    nlohmann::json ads;     // null when absent
    std::vector<ScriptInput> input;  // sorted by frame, stable
    std::vector<ScriptProbe> probes;
    bool bot = false;
    std::optional<ScriptUntil> until;
};

// Fills `out` from a parsed script; on failure `error` names the JSON path and the reason.
bool ParseRunScript(const nlohmann::json& j, RunScript& out, std::string& error);
// Reads and parses a script file; errors name the file.
bool LoadRunScript(const std::string& path, RunScript& out, std::string& error);

}  // namespace heft::app
