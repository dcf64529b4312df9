#pragma once
// A Component lives on one GameObject, which owns it.
//
// Lifecycle hooks (called by the engine, never by game code):
//   Awake      once, when the object is first active in the hierarchy (at creation, or on
//              the first SetActive(true)); Destroy, SetActive and AddComponent are allowed.
//   OnEnable   each time the component becomes active and enabled, right after Awake.
//   Start      once, before the component's first Update or FixedUpdate.
//   OnDisable  each time it stops being active and enabled, and before OnDestroy.
//   OnDestroy  once, at the end of the frame of Destroy (or at a scene unload).
// Inside any hook objects may be created and destroyed: destruction is deferred to the
// end of the frame, and objects created now get Start before their first Update.
#include <cstdint>
#include <type_traits>

#include "engine/core/Object.h"

namespace heft {

class GameObject;
class Transform;

namespace hooks {
enum : uint8_t { Update = 1, FixedUpdate = 2, LateUpdate = 4 };
}

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const;
    // The platform's "isActiveAndEnabled": OnEnable was delivered and OnDisable not since.
    bool isActiveAndEnabled() const { return enabledState_; }
    bool started() const { return started_; }
    // Components (not Behaviours) are always enabled.
    virtual bool enabledSelf() const { return true; }

    template <class T>
    T* GetComponent() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    // Which per-frame hooks a class overrides, so the engine's phase lists hold only
    // components with something to do.
    template <class T>
    static constexpr uint8_t HookMaskOf() {
        uint8_t m = 0;
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) m |= hooks::Update;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) m |= hooks::FixedUpdate;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) m |= hooks::LateUpdate;
        return m;
    }
    uint8_t hookMask() const { return hookMask_; }
    // Set by Behaviour's constructor: the cast asked on every contact and phase change
    // reads a byte instead of looking the class up.
    bool isBehaviour() const { return isBehaviour_; }

private:
    friend class GameObject;
    friend class Engine;
    friend class PhaseList;
    friend class Behaviour;
    GameObject* gameObject_ = nullptr;
    uint8_t hookMask_ = 0;
    bool isBehaviour_ = false;
    bool awoken_ = false;
    bool enabledState_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;  // OnDestroy delivered
    int32_t phaseIndex_[3] = {-1, -1, -1};
};

}  // namespace heft
