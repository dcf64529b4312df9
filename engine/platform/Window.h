#pragma once
// The SDL window and its OpenGL context (3.3 core, or GLES 3.0 where that is all there is).
// Offscreen mode creates a hidden window on SDL's "offscreen" driver (EGL, no X server),
// which still gives a full context for rendering into framebuffers and reading back.
#include <string>

struct SDL_Window;

namespace heft {

struct WindowOptions {
    std::string title = "heft";
    int width = 540, height = 960;  // portrait by default
    bool offscreen = false;
    bool resizable = true;
    bool highDpi = true;
    int vsync = 0;
    bool preferGles = false;  // ask for GLES 3.0 first (phones; shader checks on the desktop)
};

class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False with a reason in `error` (no video driver, no GL context).
    bool Open(const WindowOptions& options, std::string& error);
    void Close();
    bool isOpen() const { return window_ != nullptr; }
    bool offscreen() const { return offscreen_; }
    bool gles() const { return gles_; }
    void SwapBuffers();
    void SetVSync(int count);
    // Once per frame, before the engine steps: applies a changed QualitySettings vsync
    // count to the swap interval. The render size (Screen::SetResolution) needs nothing
    // here: the renderer draws at Screen's size and scales the result to the drawable.
    void ApplyDisplaySettings();
    // Drawable size in pixels; also reported to Screen.
    void RefreshSize();
    int drawableWidth() const { return drawableW_; }
    int drawableHeight() const { return drawableH_; }
    const std::string& rendererName() const { return renderer_; }
    SDL_Window* sdlWindow() const { return window_; }
    static Window* current() { return current_; }

private:
    static Window* current_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool offscreen_ = false;
    bool gles_ = false;
    int drawableW_ = 0, drawableH_ = 0;
    unsigned qualityVersion_ = 0;  // the QualitySettings change last applied
    std::string renderer_;
};

}  // namespace heft
