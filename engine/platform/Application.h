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
    // A development build (--debug-build, or built with HEFT_DEVELOPMENT_BUILD): the game
    // turns its testers' tools on.
    static bool isDebugBuild();
    static void SetDebugBuild(bool on);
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
    // The same with the engine's settings: Application's target frame rate and
    // QualitySettings' vsync count (what the play loop paces by).
    static double WaitSeconds(double frameStart, double now);
    static void Wait(double seconds);
};

}  // namespace heft
