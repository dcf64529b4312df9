/*
 * Holds frame-pacing and quit settings in one per-session AppState that the static accessors read
 * and write, and turns the target rate and vsync count into a wait. The play loop asks WaitSeconds
 * how much of the frame is left, then hands the answer to Wait.
 */
#include "engine/platform/Application.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/SessionState.h"

namespace heft {

namespace {
struct AppState {
    int targetFps = -1;
    int vsync = 0;
    unsigned qualityVersion = 0;
    bool focused = true;
    bool background = false;
    bool quit = false;
    bool debugBuild = false;
    bool operator==(const AppState&) const = default;
};
// Settings a scene makes (frame rate, vsync) hold until the session ends.
AppState& A() {
    static SessionStatic<AppState> a;
    return a;
}
}  // namespace

int Application::targetFrameRate() { return A().targetFps; }
void Application::SetTargetFrameRate(int fps) { A().targetFps = fps <= 0 ? -1 : fps; }
bool Application::isFocused() { return A().focused; }
void Application::SetFocused(bool f) { A().focused = f; }
bool Application::runInBackground() { return A().background; }
void Application::SetRunInBackground(bool r) { A().background = r; }
// The flag is set first, so quitRequested() turns true even when there is no current engine to
// ask.
void Application::Quit() {
    A().quit = true;
    if (Engine* e = Engine::current()) e->RequestQuit();
}
bool Application::quitRequested() { return A().quit; }
bool Application::isDebugBuild() { return A().debugBuild; }
void Application::SetDebugBuild(bool on) { A().debugBuild = on; }

int QualitySettings::vSyncCount() { return A().vsync; }
// Clamps to 0..4, so -2 becomes 0 and 7 becomes 4; the version goes up on each call, even when the
// count stays the same.
void QualitySettings::SetVSyncCount(int c) {
    A().vsync = c < 0 ? 0 : (c > 4 ? 4 : c);
    ++A().qualityVersion;
}
unsigned QualitySettings::version() { return A().qualityVersion; }

double FrameLimiter::WaitSeconds(double frameStart, double now, int targetFps, int vSyncCount) {
    if (vSyncCount > 0 || targetFps <= 0) return 0.0;
    // At 50 fps a frame begun at 10.000 and measured at 10.005 has 10.000 + 0.020 - 10.005 = 0.015
    // s left; a late frame goes negative and waits 0.
    double left = frameStart + 1.0 / targetFps - now;
    return left > 0 ? left : 0.0;
}

double FrameLimiter::WaitSeconds(double frameStart, double now) {
    return WaitSeconds(frameStart, now, Application::targetFrameRate(), QualitySettings::vSyncCount());
}

void FrameLimiter::Wait(double seconds) {
    if (seconds <= 0) return;
    // Sleep most of it, then yield-spin the last millisecond for an even pace.
    Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 end = SDL_GetPerformanceCounter() + static_cast<Uint64>(seconds * static_cast<double>(freq));
    if (seconds > 0.002) SDL_Delay(static_cast<Uint32>((seconds - 0.001) * 1000.0));
    while (SDL_GetPerformanceCounter() < end) SDL_Delay(0);
}

}  // namespace heft
