#pragma once
// Frame pacing and the application's life: target frame rate, vertical sync, quitting.
// The play loop asks FrameLimiter how long to wait after each frame.
namespace heft {

class Application {
public:
    // -1 (the default) runs as fast as vsync allows; otherwise frames per second.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool isPlaying() { return true; }
    static bool isFocused();
    static void SetFocused(bool focused);
    static bool runInBackground();
    static void SetRunInBackground(bool run);
    static void Quit();
    static bool quitRequested();
};

class QualitySettings {
public:
    // 0: no vsync (the target frame rate paces); 1 or more: every vblank.
    static int vSyncCount();
    static void SetVSyncCount(int count);
    // Bumped on every change so the window applies it once.
    static unsigned version();
};

// Sleeps out the rest of a frame so that frames start 1/targetFrameRate apart.
class FrameLimiter {
public:
    // Seconds to wait now, given the time the frame began and now (both in seconds).
    static double WaitSeconds(double frameStart, double now, int targetFps, int vSyncCount);
    static void Wait(double seconds);
};

}  // namespace heft
