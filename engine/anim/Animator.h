#pragma once
// Plays an AnimatorController on the hierarchy below its object. Evaluated by the
// AnimationSystem after Update, delayed calls and coroutines, before LateUpdate, so
// LateUpdate sees this frame's pose and may adjust it.
//
// Unknown parameter or state names log one warning per name and do nothing.
// Clip events call the method of that name (through the type registry) on every
// behaviour of the animator's object that has one; the method's argument kind picks
// the event's int, float or string value.
// State behaviours and clip events run inside Evaluate; they may set parameters and
// call Play/CrossFade (applied from the next evaluation) but must not destroy the
// animator's hierarchy at once (Destroy is deferred to the end of the frame anyway).
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace heft {

class AnimationClip;
class SkinnedMeshRenderer;
class GameObject;
class StateMachineBehaviour;
class Transform;
struct AnimationClipEvent;
template <class T>
class TypeBuilder;

struct AnimatorStateInfo {
    const std::string* stateName = nullptr;
    float normalizedTime = 0.0f;  // 1 at the end of the first cycle, growing on loops
    float length = 0.0f;          // seconds of one cycle at speed 1
    float speed = 1.0f;
    bool loop = false;

    std::string_view name() const { return stateName ? std::string_view(*stateName) : std::string_view(); }
    bool IsName(std::string_view n) const { return stateName && *stateName == n; }
};

class Animator : public Behaviour {
public:
    static void Reflect(TypeBuilder<Animator>& t);
    Animator();
    ~Animator() override;

    const AnimatorController* controller() const { return controller_; }
    // Binds the curves to the hierarchy and enters each layer's default state.
    void SetController(AnimatorController* controller);
    // Re-resolves curve paths after the hierarchy changed.
    void Rebind();

    float speed = 1.0f;
    bool applyRootMotion = false;

    void SetFloat(std::string_view name, float value);
    // Moves the parameter towards `value` with critically damped smoothing over dampTime.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // Layer -1 means the first layer holding a state of that name. CrossFade's duration
    // is a fraction of the current state's length; the InFixedTime form takes seconds.
    void CrossFade(std::string_view state, float normalizedDuration, int layer = -1, float normalizedOffset = 0.0f);
    void CrossFadeInFixedTime(std::string_view state, float seconds, int layer = -1, float fixedOffset = 0.0f);
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f);
    bool HasState(int layer, std::string_view state) const;

    int layerCount() const { return static_cast<int>(layers_.size()); }
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    // One animator step of `deltaTime` seconds: time, transitions, behaviours, events, pose.
    void Evaluate(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Param {
        float f = 0.0f;
        int i = 0;
        bool b = false;
        float velocity = 0.0f;  // damped SetFloat
    };
    struct Playback {
        int state = -1;
        double time = 0.0;      // normalised, unwrapped
        double prevTime = 0.0;
        bool fresh = true;      // just entered: events at the entry time fire
        uint32_t entry = 0;     // changes on every entry, so callbacks that re-enter are seen
    };
    struct LayerRuntime {
        Playback current, next;
        bool inTransition = false;
        float elapsed = 0.0f, duration = 0.0f;
        float weight = 1.0f;
    };
    struct Channel {
        Ref<SkinnedMeshRenderer> shapes;
        int shapeIndex = -1;
        std::string shapeName;
        float defaultValue = 0.0f;
        bool root = false;
    };
    // One transform written per step, from the channels of its animated members.
    struct TransformBinding {
        Ref<Transform> transform;
        int position[3] = {-1, -1, -1}, euler[3] = {-1, -1, -1}, rotation[4] = {-1, -1, -1, -1}, scale[3] = {-1, -1, -1};
        int active = -1;
        std::vector<int> shapes;
        Vector3 defaultEuler{};
        bool root = false;
    };
    struct ClipBinding {
        const AnimationClip* clip = nullptr;
        std::vector<int> channelOfCurve;  // -1 when the path does not exist
    };

    bool Bind();
    int FindParam(std::string_view name, AnimatorParameterType type) const;
    int ResolveLayer(std::string_view state, int layer, int& stateIndex) const;
    void Warn(std::string_view what, std::string_view name) const;
    const ClipBinding* BindingOf(const AnimationClip* clip) const;
    float StateLength(int layer, int state) const;
    float StateSpeed(int layer, int state) const;
    AnimatorStateInfo Info(int layer, const Playback& p) const;
    void Enter(int layer, Playback& p, int state, double normalizedTime);
    void ExitState(int layer, const Playback& p);
    void StartTransition(int layer, int state, float seconds, double offset);
    bool ConditionsHold(const AnimatorTransition& t) const;
    void ConsumeTriggers(const AnimatorTransition& t);
    bool CheckTransitions(int layer);
    void CallBehaviours(int layer, const Playback& p, int hook);
    void FireEvents(int layer, bool next);
    float BlendWeight(const AnimatorMotion& m, size_t child) const;
    void FireClipEvents(const AnimationClip& clip, double prevSeconds, double seconds, bool fresh);
    void Dispatch(const AnimationClipEvent& e);
    void SampleMotion(int layer, const Playback& p, float weight, float layerWeight);
    void SampleClip(const AnimationClip& clip, const Playback& p, float weight, float layerWeight);
    void WritePose();

    AnimatorController* controller_ = nullptr;  // an asset: lives for the run
    const AnimatorController* boundController_ = nullptr;
    bool bound_ = false;
    std::vector<Param> params_;
    std::vector<LayerRuntime> layers_;
    std::vector<Channel> channels_;
    std::vector<TransformBinding> transforms_;
    std::vector<ClipBinding> clips_;
    std::vector<float> values_, layerValues_, layerCoverage_;
    // Behaviours per state, flattened: behaviourStart_[layerStateIndex] .. next entry.
    std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours_;
    std::vector<int> behaviourStart_;
    std::vector<int> stateBase_;  // first flattened index of each layer
    Vector3 rootDelta_{};
    mutable std::vector<std::pair<std::string, std::string>> warned_;
    uint32_t entrySerial_ = 0;
    class AnimationSystem* system_ = nullptr;
    int systemSlot_ = -1;
    friend class AnimationSystem;
};

}  // namespace heft
