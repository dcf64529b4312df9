#pragma once
// Frame time. deltaTime is the frame's real time (at most maximumDeltaTime) times the
// time scale; inside FixedUpdate it is fixedDeltaTime. Headless runs use a fixed frame time.
namespace heft {

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float smoothDeltaTime() { return deltaTime(); }
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);  // 0 or less becomes 0.0001
    static float fixedUnscaledDeltaTime() { return fixedDeltaTime(); }
    static float timeScale();
    static void SetTimeScale(float scale);  // clamped at 0
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static float time();              // scaled seconds since start (fixedTime inside FixedUpdate)
    static float unscaledTime();
    static float timeSinceLevelLoad();
    static float realtimeSinceStartup();
    static float fixedTime();
    static int frameCount();          // 0 during the first frame
    static bool inFixedTimeStep();

    // Engine side.
    struct State {
        double time = 0, unscaledTime = 0, fixedTime = 0, realtime = 0, levelLoadTime = 0;
        float deltaTime = 0, unscaledDeltaTime = 0;
        float fixedDeltaTime = 0.02f, timeScale = 1.0f, maximumDeltaTime = 1.0f / 3.0f;
        int frameCount = 0;
        bool inFixedTimeStep = false;
        bool inFrame = false;  // between the start and the end of Engine::Step
    };
    static State& state();
    static void Reset();
};

}  // namespace heft
