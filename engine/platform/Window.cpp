/*
 * Opens an SDL window with an OpenGL context, trying a desktop core profile and GLES in the
 * preferred order. Open first closes what this object had open, then starts SDL video, makes the
 * window and context, and reports size and DPI to Screen. After that, ApplyDisplaySettings and
 * RefreshSize carry later changes over. Offscreen windows skip swapping and size queries, as their
 * size is fixed by the options.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"

namespace heft {

Window* Window::current_ = nullptr;

Window::~Window() { Close(); }

bool Window::Open(const WindowOptions& o, std::string& error) {
    Close();
    offscreen_ = o.offscreen;
    // Offscreen runs never need a display; an explicit SDL_VIDEODRIVER still wins.
    if (o.offscreen && !std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Hints are set before SDL video starts, since the driver is picked at that point; this one
    // stops SDL from making touch events out of mouse input.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return false;
    }
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (o.offscreen) flags |= SDL_WINDOW_HIDDEN;
    else {
        if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
        if (o.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    }
    struct Try {
        int profile, major, minor;
        bool gles;
    };
    const Try core{SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, false}, es{SDL_GL_CONTEXT_PROFILE_ES, 3, 0, true};
    const Try tries[] = {o.preferGles ? es : core, o.preferGles ? core : es};
    for (const Try& t : tries) {
        // Clears what the previous try asked for. The attributes must be in place before the
        // window is created, as its pixel format depends on them, so each try makes a new window.
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, t.profile);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, t.major);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, t.minor);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                   o.height, flags);
        if (!window_) {
            error = std::string("cannot open a window: ") + SDL_GetError();
            continue;
        }
        context_ = SDL_GL_CreateContext(window_);
        if (context_) {
            gles_ = t.gles;
            break;
        }
        // The text stays in error even if the second try succeeds, so callers must go by the
        // returned value.
        error = std::string("cannot create an OpenGL context: ") + SDL_GetError();
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (!window_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    SetVSync(o.offscreen ? 0 : o.vsync);
    // Marks the present settings as applied, so the vsync from the options stays until
    // QualitySettings changes.
    qualityVersion_ = QualitySettings::version();
    current_ = this;
    RefreshSize();
    if (o.offscreen) {
        // The hidden window's drawable may not follow the requested size: the renderer
        // draws into its own target of exactly this size.
        drawableW_ = o.width;
        drawableH_ = o.height;
        Screen::SetDrawableSize(o.width, o.height);
    }
    float ddpi = 0;
    if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) Screen::SetDpi(ddpi);
    return true;
}

void Window::Close() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    if (window_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    context_ = nullptr;
    window_ = nullptr;
    // Another window opened later may be the current one by now, and must stay so.
    if (current_ == this) current_ = nullptr;
}

void Window::SwapBuffers() {
    if (window_ && !offscreen_) SDL_GL_SwapWindow(window_);
}

void Window::SetVSync(int count) {
    if (!window_) return;
    // Counts above 1 also give an interval of 1; if the driver refuses it, swaps go on without
    // waiting.
    if (count > 0 && SDL_GL_SetSwapInterval(1) == 0) return;
    SDL_GL_SetSwapInterval(0);
}

void Window::ApplyDisplaySettings() {
    if (!window_ || QualitySettings::version() == qualityVersion_) return;
    qualityVersion_ = QualitySettings::version();
    if (!offscreen_) SetVSync(QualitySettings::vSyncCount());  // a hidden window never swaps
}

void Window::RefreshSize() {
    if (!window_ || offscreen_) return;
    SDL_GL_GetDrawableSize(window_, &drawableW_, &drawableH_);
    Screen::SetDrawableSize(drawableW_, drawableH_);
}

}  // namespace heft
