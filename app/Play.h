#pragma once
// heft play (a window) and heft screenshot (offscreen, one PNG): both build the start
// scene, the input system and the GL renderer the same way.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"

namespace heft {
class Engine;
class Window;
class RenderSystem;
class InputSystem;
}  // namespace heft

namespace heft::app {

int PlayMain(const Options& options);
int ScreenshotMain(const Options& options);

class GameSession;

struct GraphicsSession {
    std::unique_ptr<GameSession> game;  // outlives the engine: its SDK systems live in it
    std::unique_ptr<Window> window;
    std::unique_ptr<Engine> engine;
    RenderSystem* render = nullptr;
    InputSystem* input = nullptr;
    ~GraphicsSession();
    // One frame, the same in play and in screenshots: the window applies the display
    // settings the scenes changed (vsync), the engine steps and renders at Screen's render
    // size, and a visible window shows that frame scaled to its drawable.
    void Frame(float dt);
};

// Opens the window (offscreen or not), the engine with input and rendering, and loads the
// start scene (--scene, else build-list scene 0). False with a one-line reason.
bool OpenGraphicsSession(const Options& options, bool offscreen, GraphicsSession& s, std::string& error,
                         const nlohmann::json& prefs = nlohmann::json());

}  // namespace heft::app
