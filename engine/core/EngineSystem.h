#pragma once
// A runtime system (physics, rendering, input, UI, audio, animation, ...) plugs into the
// frame through these hooks; core calls them and knows nothing else of the system.
namespace heft {

class Scene;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual const char* Name() const = 0;
    // Phase 1: read this frame's input, run main-thread actions.
    virtual void FrameBegin() {}
    // Phase 2: after every FixedUpdate of one fixed step (physics steps and reports contacts here).
    virtual void FixedStep(float /*dt*/) {}
    // Phase 4: before Update (UI event routing).
    virtual void PreUpdate() {}
    // After Update, delayed calls and coroutines, before LateUpdate (animators).
    virtual void PostUpdate() {}
    // After LateUpdate (particles, layout).
    virtual void PostLateUpdate() {}
    virtual void Render() {}
    // After destroys and scene loads (settings commit).
    virtual void FrameEnd() {}
    virtual void SceneLoaded(Scene& /*scene*/) {}
    // After the components' OnApplicationPause / OnApplicationQuit (settings commit).
    virtual void ApplicationPause(bool /*paused*/) {}
    virtual void ApplicationQuit() {}
    virtual void Shutdown() {}
};

}  // namespace heft
