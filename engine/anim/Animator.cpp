/*
 * Turns a controller's states, transitions and parameters into transforms, blend shape weights and
 * active flags. Bind resolves clip curves to numbered channels; clips that animate the same
 * property of the same transform share one, so they blend by index. Evaluate first runs time,
 * transitions, hooks and clip events for each layer, then samples the layers into values_, which
 * WritePose applies. Playback times are normalised to the state length and left unwrapped, which
 * lets exit times, events and root motion see loop boundaries. Parameters and playback exist only
 * after a successful Bind.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/reflect/TypeRegistry.h"

namespace heft {

namespace {
enum Hook { kEnter, kUpdate, kExit };
// Lower bound for the length of a state with clips, since time steps and fixed offsets are divided
// by it.
constexpr float kMinLength = 1e-4f;
}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Reflect(TypeBuilder<Animator>& t) {
    t.Base<Behaviour>()
        .Field("controller", &Animator::controller_)
        .Field("speed", &Animator::speed)
        .Field("applyRootMotion", &Animator::applyRootMotion)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger)
        .Method("Rebind", &Animator::Rebind);
}

// Binds only if nothing is bound yet, so disabling and enabling again keeps states, times and
// parameters. While no system is found the animator stays unregistered, and the next enable tries
// again.
void Animator::OnEnable() {
    if (!bound_ && controller_) Bind();
    if (!system_) system_ = AnimationSystem::Find();
    if (system_) system_->Add(this);
}

void Animator::OnDisable() {
    if (system_) system_->Remove(this);
}

void Animator::SetController(AnimatorController* controller) {
    controller_ = controller;
    bound_ = false;
    Bind();
}

// Does a full Bind: parameters, layer weights and playback restart too, and the running states get
// no exit hook.
void Animator::Rebind() {
    bound_ = false;
    Bind();
}

// Remembers each pair of message and name; Bind does not clear the list. warned_ is mutable
// because the const getters report unknown names through here.
void Animator::Warn(std::string_view what, std::string_view name) const {
    // Compared in place: a name misspelt in an Update warns once and then costs nothing.
    for (const auto& w : warned_)
        if (w.first == what && w.second == name) return;
    warned_.emplace_back(std::string(what), std::string(name));
    Debug::LogWarning(Str("Animator on '", gameObject() ? gameObject()->name() : std::string(), "': ", what, " \"",
                          name, "\" does not exist"));
}

// ---- binding -------------------------------------------------------------------------

bool Animator::Bind() {
    // The old binding is dropped before the check below, so a failed bind leaves no layers or
    // channels behind. boundController_ lets Evaluate notice that controller_ was changed without
    // SetController.
    const AnimatorController* c = controller_;
    boundController_ = c;
    params_.clear();
    layers_.clear();
    channels_.clear();
    transforms_.clear();
    clips_.clear();
    behaviours_.clear();
    behaviourStart_.clear();
    stateBase_.clear();
    bound_ = false;
    if (!c || !gameObject()) return false;

    for (const auto& p : c->parameters) {
        Param v;
        v.f = p.defaultFloat;
        v.i = p.defaultInt;
        v.b = p.defaultBool;
        params_.push_back(v);
    }
    Transform* root = transform();
    // Gives a path its index in transforms_, or -1. Comparing transforms rather than paths makes
    // two paths to the same transform share one binding. An empty path is the animator's own
    // transform.
    auto bindingOf = [&](const std::string& path) -> int {
        Transform* t = path.empty() ? root : root->Find(path);
        if (!t) return -1;
        for (size_t i = 0; i < transforms_.size(); ++i)
            if (transforms_[i].transform.Get() == t) return static_cast<int>(i);
        TransformBinding b;
        b.transform = t;
        b.defaultEuler = t->localEulerAngles();
        b.root = t == root;
        transforms_.push_back(std::move(b));
        return static_cast<int>(transforms_.size() - 1);
    };
    // Finds or creates the channel for one curve. The range tests and index arithmetic rely on
    // ClipProperty listing position, Euler, rotation, scale and active in that order, with
    // PositionX at 0. Defaults are the live values at bind time, so a rebind in mid-animation
    // takes the pose of that moment.
    auto channelOf = [&](int tb, const AnimationClipCurve& curve) -> int {
        TransformBinding& b = transforms_[tb];
        Transform* t = b.transform.Get();
        const int p = static_cast<int>(curve.property);
        int* slot = nullptr;
        float def = 0.0f;
        if (curve.property <= ClipProperty::PositionZ) {
            slot = &b.position[p];
            def = t->localPosition()[p];
        } else if (curve.property <= ClipProperty::EulerZ) {
            const int k = p - static_cast<int>(ClipProperty::EulerX);
            slot = &b.euler[k];
            def = b.defaultEuler[k];
        } else if (curve.property <= ClipProperty::RotationW) {
            const int k = p - static_cast<int>(ClipProperty::RotationX);
            slot = &b.rotation[k];
            const Quaternion q = t->localRotation();
            def = k == 0 ? q.x : k == 1 ? q.y : k == 2 ? q.z : q.w;
        } else if (curve.property <= ClipProperty::ScaleZ) {
            const int k = p - static_cast<int>(ClipProperty::ScaleX);
            slot = &b.scale[k];
            def = t->localScale()[k];
        } else if (curve.property == ClipProperty::Active) {
            slot = &b.active;
            def = t->gameObject()->activeSelf() ? 1.0f : 0.0f;
        } else {
            for (int ch : b.shapes)
                if (channels_[ch].shapeName == curve.blendShape) return ch;
            Channel shape;
            shape.shapeName = curve.blendShape;
            if (auto* target = t->gameObject()->GetComponent<SkinnedMeshRenderer>()) {
                shape.shapes = target;
                shape.shapeIndex = target->GetBlendShapeIndex(curve.blendShape);
                if (shape.shapeIndex >= 0) shape.defaultValue = target->GetBlendShapeWeight(shape.shapeIndex);
            }
            // The channel is created even when the shape is missing: later curves of that name
            // find it, and WritePose skips it for its negative index.
            if (shape.shapeIndex < 0)
                Warn(Str("blend shape on '", curve.path, "'"), curve.blendShape);
            channels_.push_back(std::move(shape));
            b.shapes.push_back(static_cast<int>(channels_.size() - 1));
            return static_cast<int>(channels_.size() - 1);
        }
        // The first curve for this member makes the channel; curves of other clips then get the
        // same index, so their values can be summed.
        if (*slot < 0) {
            Channel ch;
            ch.defaultValue = def;
            ch.root = b.root;
            channels_.push_back(ch);
            *slot = static_cast<int>(channels_.size() - 1);
        }
        return *slot;
    };
    auto bindClip = [&](const AnimationClip* clip) {
        if (!clip || BindingOf(clip)) return;
        ClipBinding cb;
        cb.clip = clip;
        cb.channelOfCurve.assign(clip->curves().size(), -1);
        for (const auto& g : clip->groups()) {
            const int tb = bindingOf(g.path);
            if (tb < 0) continue;  // a path this hierarchy lacks: the curve is ignored
            for (int i : g.curves) cb.channelOfCurve[i] = channelOf(tb, clip->curves()[i]);
        }
        clips_.push_back(std::move(cb));
    };

    for (size_t l = 0; l < c->layers.size(); ++l) {
        const AnimatorLayer& layer = c->layers[l];
        // States of all layers share one flat numbering. With layers of 2 and 3 states, stateBase_
        // is {0, 2} and state 1 of layer 1 has flat index 3.
        stateBase_.push_back(static_cast<int>(behaviourStart_.size()));
        for (const AnimatorState& s : layer.states) {
            bindClip(s.motion.clip);
            for (const auto& child : s.motion.children) bindClip(child.clip);
            behaviourStart_.push_back(static_cast<int>(behaviours_.size()));
            for (const auto& entry : s.behaviours) {
                std::string error;
                auto b = StateMachineBehaviour::Create(entry.type, *entry.fields, error);
                if (b) behaviours_.push_back(std::move(b));
                else Debug::LogError(Str("Animator: state '", s.name, "': ", error));
            }
        }
    }
    // The extra end entry lets CallBehaviours read behaviourStart_[flat + 1] for the last state
    // too.
    behaviourStart_.push_back(static_cast<int>(behaviours_.size()));
    values_.assign(channels_.size(), 0.0f);
    layerValues_.assign(channels_.size(), 0.0f);
    layerCoverage_.assign(channels_.size(), 0.0f);
    layers_.resize(c->layers.size());
    // Set before the default states are entered, because their enter hooks may set parameters or
    // call Play. With bound_ still false, Play would start another Bind inside this one.
    bound_ = true;
    for (size_t l = 0; l < layers_.size(); ++l) {
        layers_[l].weight = c->layers[l].defaultWeight;
        Enter(static_cast<int>(l), layers_[l].current, c->layers[l].defaultState, 0.0);
    }
    return true;
}

const Animator::ClipBinding* Animator::BindingOf(const AnimationClip* clip) const {
    for (const auto& b : clips_)
        if (b.clip == clip) return &b;
    return nullptr;
}

// ---- parameters ----------------------------------------------------------------------

int Animator::FindParam(std::string_view name, AnimatorParameterType type) const {
    // A name of the wrong type is treated like an unknown one. An unbound animator also warns and
    // gives -1, since Bind is what fills params_.
    const AnimatorController* c = controller_;
    const int p = c && bound_ ? c->FindParameter(name) : -1;
    if (p < 0 || c->parameters[p].type != type) {
        const char* kinds[] = {"float parameter", "int parameter", "bool parameter", "trigger"};
        Warn(kinds[static_cast<int>(type)], name);
        return -1;
    }
    return p;
}

bool Animator::HasParameter(std::string_view name) const {
    const AnimatorController* c = controller_;
    return c && c->FindParameter(name) >= 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (int p = FindParam(name, AnimatorParameterType::Float); p >= 0) {
        params_[p].f = value;
        // A direct set stops damped motion, so a later damped call starts from rest.
        params_[p].velocity = 0.0f;
    }
}

// Each call moves one step towards the value; the velocity stored in the parameter carries the
// smoothing over to the next call.
void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    if (int p = FindParam(name, AnimatorParameterType::Float); p >= 0)
        params_[p].f = Mathf::SmoothDamp(params_[p].f, value, params_[p].velocity, dampTime, deltaTime);
}

void Animator::SetInteger(std::string_view name, int value) {
    if (int p = FindParam(name, AnimatorParameterType::Int); p >= 0) params_[p].i = value;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (int p = FindParam(name, AnimatorParameterType::Bool); p >= 0) params_[p].b = value;
}

// A trigger is a bool that stays set across frames until a transition testing it is taken or
// ResetTrigger clears it.
void Animator::SetTrigger(std::string_view name) {
    if (int p = FindParam(name, AnimatorParameterType::Trigger); p >= 0) params_[p].b = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (int p = FindParam(name, AnimatorParameterType::Trigger); p >= 0) params_[p].b = false;
}

float Animator::GetFloat(std::string_view name) const {
    const int p = FindParam(name, AnimatorParameterType::Float);
    return p >= 0 ? params_[p].f : 0.0f;
}

int Animator::GetInteger(std::string_view name) const {
    const int p = FindParam(name, AnimatorParameterType::Int);
    return p >= 0 ? params_[p].i : 0;
}

bool Animator::GetBool(std::string_view name) const {
    const int p = FindParam(name, AnimatorParameterType::Bool);
    return p >= 0 && params_[p].b;
}

// ---- states --------------------------------------------------------------------------

int Animator::ResolveLayer(std::string_view state, int layer, int& stateIndex) const {
    // Returns the layer and writes the state's index, or warns and returns -1. With a negative
    // layer the search stops at the first match, so a name used in layers 0 and 2 gives 0.
    const AnimatorController* c = controller_;
    stateIndex = -1;
    if (c && bound_) {
        if (layer < 0) {
            for (int l = 0; l < static_cast<int>(c->layers.size()) && stateIndex < 0; ++l) {
                stateIndex = c->FindState(l, state);
                if (stateIndex >= 0) layer = l;
            }
        } else {
            stateIndex = c->FindState(layer, state);
        }
    }
    if (stateIndex < 0) {
        Warn(layer < 0 ? "state" : "state in that layer", state);
        return -1;
    }
    return layer;
}

bool Animator::HasState(int layer, std::string_view state) const {
    const AnimatorController* c = controller_;
    return c && c->FindState(layer, state) >= 0;
}

// Share of one child in a blend along one parameter; the shares add up to 1. Needs at least one
// child and ascending thresholds. With thresholds 0, 1 and 3 and a parameter of 2, i stops at 1
// and t is 0.5, so the second and third child get half each.
float Animator::BlendWeight(const AnimatorMotion& m, size_t child) const {
    const auto& ch = m.children;
    const float v = m.blendParameter >= 0 && m.blendParameter < static_cast<int>(params_.size())
                        ? params_[m.blendParameter].f
                        : 0.0f;
    if (ch.size() == 1) return 1.0f;
    // Outside the thresholds the nearest end child plays alone. Ruling these cases out also keeps
    // i + 1 inside the list below.
    if (v <= ch.front().threshold) return child == 0 ? 1.0f : 0.0f;
    if (v >= ch.back().threshold) return child == ch.size() - 1 ? 1.0f : 0.0f;
    size_t i = 0;
    while (i + 1 < ch.size() && v >= ch[i + 1].threshold) ++i;
    const float span = ch[i + 1].threshold - ch[i].threshold;
    const float t = span > 0.0f ? (v - ch[i].threshold) / span : 1.0f;
    if (child == i) return 1.0f - t;
    if (child == i + 1) return t;
    return 0.0f;
}

float Animator::StateLength(int layer, int state) const {
    const AnimatorMotion& m = controller_->layers[layer].states[state].motion;
    if (m.clip) return std::max(kMinLength, m.clip->length());
    if (!m.children.empty()) {
        float len = 0.0f;
        for (size_t i = 0; i < m.children.size(); ++i) len += BlendWeight(m, i) * m.children[i].clip->length();
        return std::max(kMinLength, len);
    }
    return 1.0f;
}

// Leaves out the animator's own speed, which Evaluate applies to the time step. A negative result
// plays the state backwards.
float Animator::StateSpeed(int layer, int state) const {
    const AnimatorState& s = controller_->layers[layer].states[state];
    float v = s.speed;
    if (s.speedParameter >= 0 && s.speedParameter < static_cast<int>(params_.size())) v *= params_[s.speedParameter].f;
    return v;
}

// stateName points into the controller and is not a copy. For a blend, loop is taken from the
// first child alone.
AnimatorStateInfo Animator::Info(int layer, const Playback& p) const {
    AnimatorStateInfo info;
    const AnimatorController* c = controller_;
    if (!c || p.state < 0) return info;
    const AnimatorState& s = c->layers[layer].states[p.state];
    info.stateName = &s.name;
    info.normalizedTime = static_cast<float>(p.time);
    info.length = StateLength(layer, p.state);
    info.speed = StateSpeed(layer, p.state);
    info.loop = s.motion.clip ? s.motion.clip->loop() : (!s.motion.children.empty() && s.motion.children[0].clip->loop());
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size()) || !controller_) return {};
    return Info(layer, layers_[layer].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size()) || !controller_ || !layers_[layer].inTransition)
        return {};
    return Info(layer, layers_[layer].next);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < static_cast<int>(layers_.size()) && layers_[layer].inTransition;
}

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < static_cast<int>(layers_.size()) ? layers_[layer].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer <= 0 || layer >= static_cast<int>(layers_.size())) return;  // the base layer stays at 1
    layers_[layer].weight = Mathf::Clamp01(weight);
}

void Animator::CallBehaviours(int layer, const Playback& p, int hook) {
    if (p.state < 0) return;
    const int flat = stateBase_[layer] + p.state;
    const int begin = behaviourStart_[flat], end = behaviourStart_[flat + 1];
    if (begin == end) return;
    // The info is taken once, before the first hook, so a parameter changed by one hook does not
    // alter what the following hooks receive.
    const AnimatorStateInfo info = Info(layer, p);
    for (int i = begin; i < end; ++i) {
        StateMachineBehaviour* b = behaviours_[i].get();
        if (hook == kEnter) b->OnStateEnter(*this, info, layer);
        else if (hook == kUpdate) b->OnStateUpdate(*this, info, layer);
        else b->OnStateExit(*this, info, layer);
    }
}

// prevTime equals time because nothing has been played yet, and fresh lets events exactly on the
// entry time fire. All fields are set before the hook runs, so a change the hook makes to the
// playback is not overwritten.
void Animator::Enter(int layer, Playback& p, int state, double normalizedTime) {
    p.state = state;
    p.time = p.prevTime = normalizedTime;
    p.fresh = true;
    p.entry = ++entrySerial_;
    const Playback copy = p;  // the hook may change p
    CallBehaviours(layer, copy, kEnter);
}

void Animator::ExitState(int layer, const Playback& p) {
    const Playback copy = p;
    CallBehaviours(layer, copy, kExit);
}

// A layer holds only two playbacks, so a running transition is first reduced to one source state.
// seconds is the fade length, offset the normalised start time in the new state.
void Animator::StartTransition(int layer, int state, float seconds, double offset) {
    LayerRuntime& L = layers_[layer];
    if (L.inTransition) {
        // Interrupted: the state that shows most becomes the source.
        const bool nextShowsMore = L.duration > 0 && L.elapsed / L.duration >= 0.5f;
        // With 0.25 s of a 0.4 s fade elapsed the ratio is 0.625, so the incoming state is kept
        // and the old one exits. The kept state goes to full weight at once.
        if (nextShowsMore) {
            ExitState(layer, L.current);
            L.current = L.next;
        } else {
            ExitState(layer, L.next);
        }
        L.next.state = -1;
        L.inTransition = false;
    }
    // Without a fade the current state is replaced directly and inTransition stays false.
    if (seconds <= 0.0f) {
        ExitState(layer, L.current);
        Enter(layer, L.current, state, offset);
        return;
    }
    L.inTransition = true;
    L.elapsed = 0.0f;
    L.duration = seconds;
    Enter(layer, L.next, state, offset);
}

// Does nothing if the layer is already in the state or fading to it, so calling it every frame
// does not restart the state. The offset is in seconds: 0.5 s into a 2 s state becomes 0.25.
void Animator::CrossFadeInFixedTime(std::string_view state, float seconds, int layer, float fixedOffset) {
    int s;
    if (!bound_ && !Bind()) return Warn("state", state);
    layer = ResolveLayer(state, layer, s);
    if (layer < 0) return;
    LayerRuntime& L = layers_[layer];
    if (!L.inTransition && L.current.state == s) return;  // already there
    if (L.inTransition && L.next.state == s) return;
    const double offset = fixedOffset / StateLength(layer, s);
    StartTransition(layer, s, std::max(0.0f, seconds), offset);
}

// The duration is scaled by the length of the state being left, not the one entered: 0.25 of a 2 s
// state fades for 0.5 s. During a transition that is still the outgoing state.
void Animator::CrossFade(std::string_view state, float normalizedDuration, int layer, float normalizedOffset) {
    int s;
    if (!bound_ && !Bind()) return Warn("state", state);
    layer = ResolveLayer(state, layer, s);
    if (layer < 0) return;
    LayerRuntime& L = layers_[layer];
    if (!L.inTransition && L.current.state == s) return;
    if (L.inTransition && L.next.state == s) return;
    const float sourceLength = L.current.state >= 0 ? StateLength(layer, L.current.state) : 1.0f;
    StartTransition(layer, s, std::max(0.0f, normalizedDuration) * sourceLength, normalizedOffset);
}

// Unlike the cross-fades, this restarts a state that is already playing, with exit and enter
// hooks. A running transition is dropped first, and its incoming state exits before the outgoing
// one.
void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    int s;
    if (!bound_ && !Bind()) return Warn("state", state);
    layer = ResolveLayer(state, layer, s);
    if (layer < 0) return;
    LayerRuntime& L = layers_[layer];
    if (L.inTransition) {
        ExitState(layer, L.next);
        L.next.state = -1;
        L.inTransition = false;
    }
    ExitState(layer, L.current);
    Enter(layer, L.current, s, normalizedTime);
}

// ---- transitions ---------------------------------------------------------------------

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    // Conditions are joined by "and", so a transition without any holds at once.
    const AnimatorController* c = controller_;
    for (const auto& cond : t.conditions) {
        const Param& p = params_[cond.parameter];
        const auto type = c->parameters[cond.parameter].type;
        const float v = type == AnimatorParameterType::Int ? static_cast<float>(p.i) : p.f;
        bool ok = false;
        switch (cond.mode) {
            case AnimatorConditionMode::If: ok = p.b; break;
            case AnimatorConditionMode::IfNot: ok = !p.b; break;
            case AnimatorConditionMode::Greater: ok = v > cond.threshold; break;
            case AnimatorConditionMode::Less: ok = v < cond.threshold; break;
            // Equality compares ints, with the threshold rounded to the nearest one: 2.5 becomes
            // 3.
            case AnimatorConditionMode::Equals: ok = p.i == static_cast<int>(std::lround(cond.threshold)); break;
            case AnimatorConditionMode::NotEqual: ok = p.i != static_cast<int>(std::lround(cond.threshold)); break;
        }
        if (!ok) return false;
    }
    return true;
}

// Called only for the transition that is taken, so a trigger tested by one that did not hold stays
// set.
void Animator::ConsumeTriggers(const AnimatorTransition& t) {
    const AnimatorController* c = controller_;
    for (const auto& cond : t.conditions)
        if (c->parameters[cond.parameter].type == AnimatorParameterType::Trigger) params_[cond.parameter].b = false;
}

// Takes at most one transition. Any-state transitions come before those of the current state, each
// in list order, so the order in the controller sets the priority.
bool Animator::CheckTransitions(int layer) {
    const AnimatorLayer& def = controller_->layers[layer];
    LayerRuntime& L = layers_[layer];
    const int from = L.current.state;
    // Exit times below 1 are tested in every loop: with e at 0.75 and time going from 1.7 to 1.8,
    // the floor rises from 0 to 1. The fresh case covers a state entered exactly on the mark. From
    // 1 up, the mark counts once, after that many cycles.
    auto crossedExit = [&](float e) {
        const double prev = L.current.prevTime, cur = L.current.time;
        if (e < 1.0f) return std::floor(cur - e) > std::floor(prev - e) || (L.current.fresh && prev == e);
        return prev < e && cur >= e;
    };
    auto take = [&](const AnimatorTransition& t) {
        const float seconds = t.hasFixedDuration ? t.duration : t.duration * StateLength(layer, from);
        // Triggers are cleared before StartTransition runs the hooks, so a trigger that a hook
        // sets again survives.
        ConsumeTriggers(t);
        StartTransition(layer, t.destination, seconds, t.offset);
    };
    for (const auto& t : def.anyStateTransitions) {
        // Otherwise an any-state transition whose condition stays true would keep restarting its
        // own state.
        if (t.destination == from && !t.canTransitionToSelf) continue;
        if (ConditionsHold(t)) {
            take(t);
            return true;
        }
    }
    if (from < 0) return false;
    for (const auto& t : def.states[from].transitions) {
        if (t.hasExitTime && !crossedExit(t.exitTime)) continue;
        if (ConditionsHold(t)) {
            take(t);
            return true;
        }
    }
    return false;
}

// ---- events --------------------------------------------------------------------------

void Animator::Dispatch(const AnimationClipEvent& e) {
    const TypeRegistry& registry = TypeRegistry::Instance();
    bool handled = false;
    for (const auto& c : gameObject()->components()) {
        if (c->IsDestroying() || !ComponentCast<Behaviour>::Of(c.get())) continue;
        const TypeInfo* type = registry.TypeOf(*c);
        if (!type || !type->fromObject) continue;
        void* self = type->fromObject(c.get());
        const MethodInfo* m = self ? type->FindMethod(e.functionName, &self) : nullptr;
        if (!m) continue;
        MethodArg arg;
        switch (m->arg) {
            case ArgKind::None: break;
            case ArgKind::Bool: arg = MethodArg::Bool(e.intParameter != 0); break;
            case ArgKind::Int: arg = MethodArg::Int(e.intParameter); break;
            case ArgKind::Float: arg = MethodArg::Float(e.floatParameter); break;
            case ArgKind::String: arg = MethodArg::String(e.stringParameter); break;
            case ArgKind::Object:
                Warn(Str("animation event method taking an object (", type->name, ")"), e.functionName);
                // Skips only this component; a later one may still take the event.
                continue;
        }
        m->invoke(self, arg);
        handled = true;
    }
    if (!handled) Warn("receiver of animation event", e.functionName);
}

// Fires the events between prev and cur, in seconds of unwrapped time. The start is excluded, as
// the step before covered it, except on a fresh entry. A step that runs backwards fires none.
void Animator::FireClipEvents(const AnimationClip& clip, double prev, double cur, bool fresh) {
    const auto& events = clip.events();
    if (events.empty() || cur < prev) return;
    const double len = clip.length();
    for (const auto& e : events) {
        bool fire;
        if (len <= 0.0) {
            // A clip without length has no span to cross, so its events fire on entry only.
            fire = fresh;
        } else if (clip.loop()) {
            // kmin is the first repetition of the event inside the step. With length 2, an event
            // at 0.5 and a step from 2.4 to 2.6, kmin is 1 and the end also gives 1, so it fires.
            // A step that spans several loops still fires it once.
            const double kmin = fresh ? std::ceil((prev - e.time) / len) : std::floor((prev - e.time) / len) + 1.0;
            fire = std::floor((cur - e.time) / len) >= kmin;
        } else {
            fire = (fresh ? prev <= e.time : prev < e.time) && e.time <= cur;
        }
        if (fire) Dispatch(e);
    }
}

void Animator::FireEvents(int layer, bool next) {
    LayerRuntime& L = layers_[layer];
    Playback& p = next ? L.next : L.current;
    if (p.state < 0) return;
    const AnimatorMotion& m = controller_->layers[layer].states[p.state].motion;
    const Playback copy = p;
    // Cleared before any event method is called: such a method may enter a state, and clearing
    // afterwards would lose the flag that Enter has just set.
    p.fresh = false;
    const AnimationClip* clip = m.clip;
    if (!clip && !m.children.empty()) {
        // A blend tree plays the events of its strongest child only, so footsteps do not double.
        size_t best = 0;
        for (size_t i = 1; i < m.children.size(); ++i)
            if (BlendWeight(m, i) > BlendWeight(m, best)) best = i;
        clip = m.children[best].clip;
    }
    if (!clip) return;
    // Scales by this clip's own length, not the blended state length, to match the time at which
    // SampleClip reads it.
    const double len = clip->length();
    FireClipEvents(*clip, copy.prevTime * len, copy.time * len, copy.fresh);
}

// ---- pose ----------------------------------------------------------------------------

void Animator::SampleClip(const AnimationClip& clip, const Playback& p, float weight, float layerWeight) {
    // weight is the clip's share within the layer. layerWeight serves root motion alone here, as
    // Evaluate applies it to the other channels later.
    const ClipBinding* b = BindingOf(&clip);
    if (!b || weight <= 0.0f) return;
    const double len = clip.length();
    const float t = clip.LocalTime(p.time * len);
    const auto& curves = clip.curves();
    for (size_t i = 0; i < curves.size(); ++i) {
        const int ch = b->channelOfCurve[i];
        if (ch < 0) continue;
        const AnimationClipCurve& c = curves[i];
        if (applyRootMotion && channels_[ch].root && c.property <= ClipProperty::PositionZ) {
            // Root motion: the distance the curve travelled this step, across loops.
            auto travelled = [&](double u) {
                if (!clip.loop() || len <= 0.0) return c.curve.Evaluate(clip.LocalTime(u));
                // Whole loops count with the distance of a full cycle. For a 1 s clip moving
                // evenly from 0 to 2, a step from 0.9 to 1.1 gives 2.2 - 1.8 = 0.4, not a jump
                // back of 1.6.
                const double k = std::floor(u / len);
                const float cycle = c.curve.Evaluate(static_cast<float>(len)) - c.curve.Evaluate(0.0f);
                return static_cast<float>(k) * cycle + c.curve.Evaluate(clip.LocalTime(u));
            };
            const float d = travelled(p.time * len) - travelled(p.prevTime * len);
            rootDelta_[static_cast<int>(c.property)] += d * weight * layerWeight;
            continue;
        }
        layerValues_[ch] += weight * c.curve.Evaluate(t);
        // Coverage records how much of the layer's weight animates this channel, so Evaluate can
        // fill the rest from the pose below.
        layerCoverage_[ch] += weight;
    }
}

void Animator::SampleMotion(int layer, const Playback& p, float weight, float layerWeight) {
    if (p.state < 0 || weight <= 0.0f) return;
    const AnimatorMotion& m = controller_->layers[layer].states[p.state].motion;
    if (m.clip) {
        SampleClip(*m.clip, p, weight, layerWeight);
        return;
    }
    for (size_t i = 0; i < m.children.size(); ++i) {
        // Shares multiply: a child at 0.5 in a state at 0.6 is sampled at 0.3.
        const float w = BlendWeight(m, i);
        if (w > 0.0f) SampleClip(*m.children[i].clip, p, weight * w, layerWeight);
    }
}

void Animator::WritePose() {
    // Members without a channel keep their live value, except for Euler angles. A transform that
    // has gone since binding is skipped.
    for (TransformBinding& b : transforms_) {
        Transform* t = b.transform.Get();
        if (!t) continue;
        // With root motion the root's position moves by rootDelta_ below instead of being set from
        // values_.
        const bool rootMoves = b.root && applyRootMotion;
        if (!rootMoves && (b.position[0] >= 0 || b.position[1] >= 0 || b.position[2] >= 0)) {
            Vector3 p = t->localPosition();
            for (int k = 0; k < 3; ++k)
                if (b.position[k] >= 0) p[k] = values_[b.position[k]];
            t->SetLocalPosition(p);
        }
        // Quaternion curves win over Euler curves on the same transform. Their components were
        // blended one by one, so the result has to be normalised to be a rotation.
        if (b.rotation[0] >= 0 || b.rotation[1] >= 0 || b.rotation[2] >= 0 || b.rotation[3] >= 0) {
            Quaternion q = t->localRotation();
            float* c[4] = {&q.x, &q.y, &q.z, &q.w};
            for (int k = 0; k < 4; ++k)
                if (b.rotation[k] >= 0) *c[k] = values_[b.rotation[k]];
            t->SetLocalRotation(q.normalized());
        } else if (b.euler[0] >= 0 || b.euler[1] >= 0 || b.euler[2] >= 0) {
            // Angles without a curve come from the bind-time value, because Euler angles read back
            // from a rotation can be a different triple for the same orientation.
            Vector3 e = b.defaultEuler;
            for (int k = 0; k < 3; ++k)
                if (b.euler[k] >= 0) e[k] = values_[b.euler[k]];
            t->SetLocalEulerAngles(e);
        }
        if (b.scale[0] >= 0 || b.scale[1] >= 0 || b.scale[2] >= 0) {
            Vector3 s = t->localScale();
            for (int k = 0; k < 3; ++k)
                if (b.scale[k] >= 0) s[k] = values_[b.scale[k]];
            t->SetLocalScale(s);
        }
        for (int ch : b.shapes) {
            const Channel& c = channels_[ch];
            if (c.shapeIndex < 0) continue;
            if (SkinnedMeshRenderer* r = c.shapes.Get()) r->SetBlendShapeWeight(c.shapeIndex, values_[ch]);
        }
        if (b.active >= 0) {
            // The flag is blended like any number and counts as on above one half. SetActive is
            // called only on a change.
            const bool on = values_[b.active] > 0.5f;
            if (t->gameObject()->activeSelf() != on) t->gameObject()->SetActive(on);
        }
    }
    // Runs after the loop, so the delta is turned by the rotation just written. It is added to the
    // live position, which keeps movement made by other code.
    if (applyRootMotion && rootDelta_ != Vector3::zero()) {
        Transform* t = transform();
        t->SetLocalPosition(t->localPosition() + t->localRotation() * rootDelta_);
    }
}

// ---- the step ------------------------------------------------------------------------

void Animator::Evaluate(float deltaTime) {
    if ((!bound_ || boundController_ != controller_) && !Bind()) return;
    const float dt = deltaTime * speed;
    for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
        LayerRuntime& L = layers_[l];
        // Moves a playback in units of its own cycle: 0.1 s at speed 2 in a 0.5 s state adds 0.4.
        auto advance = [&](Playback& p) {
            if (p.state < 0) return;
            p.prevTime = p.time;
            p.time += static_cast<double>(dt) * StateSpeed(l, p.state) / StateLength(l, p.state);
        };
        advance(L.current);
        if (L.inTransition) {
            advance(L.next);
            // The absolute value lets a fade finish even when the animator's speed is negative.
            L.elapsed += std::fabs(dt);
            if (L.elapsed >= L.duration) {
                ExitState(l, L.current);
                // The incoming playback moves over with its times intact, so the state plays on
                // without a jump and CheckTransitions can test its exit times for this same step.
                L.current = L.next;
                L.next.state = -1;
                L.inTransition = false;
            }
        }
        // The controller's own transitions do not interrupt a running one; Play and the
        // cross-fades can. A state entered here gets its update hook and entry events in the same
        // step.
        if (!L.inTransition) CheckTransitions(l);
        CallBehaviours(l, L.current, kUpdate);
        if (L.inTransition) CallBehaviours(l, L.next, kUpdate);
        FireEvents(l, false);
        if (L.inTransition) FireEvents(l, true);
    }

    // Starting from the bind-time defaults makes a channel that no playing state animates return
    // to its default instead of keeping its last value.
    for (size_t i = 0; i < channels_.size(); ++i) values_[i] = channels_[i].defaultValue;
    rootDelta_ = Vector3::zero();
    // Sampling waits until the hooks and events of all layers have run, so parameters they set
    // already count in the blend weights.
    for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
        const LayerRuntime& L = layers_[l];
        const float lw = l == 0 ? 1.0f : L.weight;
        if (lw <= 0.0f) continue;
        std::fill(layerValues_.begin(), layerValues_.end(), 0.0f);
        std::fill(layerCoverage_.begin(), layerCoverage_.end(), 0.0f);
        // The two weights add up to 1: 0.1 s into a 0.4 s fade they are 0.75 and 0.25.
        const float blend = L.inTransition && L.duration > 0 ? Mathf::Clamp01(L.elapsed / L.duration) : 0.0f;
        SampleMotion(l, L.current, 1.0f - blend, lw);
        if (L.inTransition) SampleMotion(l, L.next, blend, lw);
        for (size_t i = 0; i < values_.size(); ++i) {
            const float cover = layerCoverage_[i];
            if (cover <= 0.0f) continue;
            // What the layer's states leave unanimated blends with the pose below.
            const float v = layerValues_[i] + (1.0f - std::min(cover, 1.0f)) * values_[i];
            // A sum of 2 with coverage 0.4 over a value of 10 gives v = 2 + 0.6 * 10 = 8; a layer
            // weight of 0.5 then moves the pose from 10 to 9.
            values_[i] += (v - values_[i]) * lw;
        }
    }
    WritePose();
}

}  // namespace heft
