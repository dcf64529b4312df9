/*
 * Builds an AnimatorController from JSON and looks up its parameters and states by name.
 * ParseAnimatorController creates the controller and gives a reference to a Reader, which fills it
 * in place: parameters first, then one layer at a time, since layers store parameter indexes.
 * Within a layer, states are read before transitions, which store state indexes. A bad piece is
 * reported through Reader::Error and dropped or left at its default while reading goes on, so a
 * returned controller can still come with errors.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Debug.h"
#include "engine/data/DataError.h"

namespace heft {

// Defined here because the header only forward-declares AnimationClip, and code that may destroy
// ownedClips_ needs the complete type for its unique_ptr elements.
AnimatorController::AnimatorController() = default;
AnimatorController::~AnimatorController() = default;

// Linear search giving an index, or -1 for an unknown name. Conditions, blend trees and
// speedParameter store this index, so reordering or removing parameters once layers are read would
// make them refer to the wrong entry.
int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindState(int layer, std::string_view name) const {
    // An out-of-range layer gives the same -1 as an unknown state name.
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
    const auto& states = layers[layer].states;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

// Takes ownership and gives back a plain pointer. The clips sit on the heap behind unique_ptr, so
// pointers handed out earlier stay valid when ownedClips_ grows.
const AnimationClip* AnimatorController::Own(std::unique_ptr<AnimationClip> clip) {
    ownedClips_.push_back(std::move(clip));
    return ownedClips_.back().get();
}

namespace {

using json = nlohmann::json;

// Carries the JSON path of the current element as `where`, so an error can point at
// $.layers[0].states[2].speed. Number, Bool and String share a convention: an absent optional
// field counts as success and leaves `out` at its default, while a value of the wrong type is
// reported and gives false, also with `out` untouched.
class Reader {
public:
    Reader(std::string_view file, const AnimationClipResolver& resolve, AnimatorController& c, DataErrors* errors)
        : file_(file), resolve_(resolve), c_(c), errors_(errors) {}

    // Returns void so that void methods can write `return Error(...)` to report and leave in one
    // step.
    void Error(const std::string& where, std::string_view reason) {
        if (errors_) errors_->Add(std::string(file_), where, std::string(reason));
        else Debug::LogError(Str(file_, ": ", where, ": ", reason));
    }

    // An unknown key is a typo: reported, and the rest is read.
    void Known(const json& j, std::initializer_list<const char*> keys, const std::string& where) {
        // The callers check that j is an object first; key() throws for iterators over other JSON
        // types.
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool known = false;
            for (const char* k : keys) known = known || it.key() == k;
            if (!known) Error(where + "." + it.key(), "unknown field");
        }
    }

    bool Number(const json& j, const char* key, float& out, const std::string& where) {
        auto it = j.find(key);
        if (it == j.end()) return true;
        // Finiteness is tested after narrowing to float: 1e39 is a valid JSON number but overflows
        // to infinity here, so it is rejected.
        if (!it->is_number() || !std::isfinite(it->get<float>())) {
            Error(where + "." + key, "must be a number");
            return false;
        }
        out = it->get<float>();
        return true;
    }
    bool Bool(const json& j, const char* key, bool& out, const std::string& where) {
        auto it = j.find(key);
        if (it == j.end()) return true;
        if (!it->is_boolean()) {
            Error(where + "." + key, "must be true or false");
            return false;
        }
        out = it->get<bool>();
        return true;
    }
    bool String(const json& j, const char* key, std::string& out, const std::string& where, bool required) {
        auto it = j.find(key);
        if (it == j.end()) {
            if (required) Error(where + "." + key, "missing");
            return !required;
        }
        if (!it->is_string()) {
            Error(where + "." + key, "must be a string");
            return false;
        }
        out = it->get<std::string>();
        return true;
    }

    // Must run before Layer, which resolves names against c_.parameters. Accepted entries are
    // appended in file order and a rejected one leaves no gap: if the first of three is bad, the
    // second gets index 0.
    void Parameters(const json& j) {
        auto ps = j.find("parameters");
        if (ps == j.end()) return;
        if (!ps->is_array()) return Error("$.parameters", "must be a list");
        for (size_t i = 0; i < ps->size(); ++i) {
            const json& p = (*ps)[i];
            const std::string where = Str("$.parameters[", i, "]");
            if (!p.is_object()) {
                Error(where, "a parameter is an object");
                continue;
            }
            Known(p, {"name", "type", "default"}, where);
            AnimatorParameter param;
            // Agrees with the initial param.type, so a parameter without a type is a float.
            std::string type = "float";
            if (!String(p, "name", param.name, where, true) || !String(p, "type", type, where, false)) continue;
            // Checks against those accepted so far, so the first of two equal names wins.
            if (c_.FindParameter(param.name) >= 0) {
                Error(where + ".name", "a parameter of that name already exists");
                continue;
            }
            if (type == "float") param.type = AnimatorParameterType::Float;
            else if (type == "int") param.type = AnimatorParameterType::Int;
            else if (type == "bool") param.type = AnimatorParameterType::Bool;
            else if (type == "trigger") param.type = AnimatorParameterType::Trigger;
            else {
                Error(where + ".type", "expected float, int, bool or trigger");
                continue;
            }
            if (auto d = p.find("default"); d != p.end()) {
                // An int needs a JSON integer, so 1.0 is refused, while a float takes both 1 and
                // 1.0. A trigger takes a boolean, as a bool does.
                const bool ok = param.type == AnimatorParameterType::Float ? d->is_number()
                                : param.type == AnimatorParameterType::Int ? d->is_number_integer()
                                                                           : d->is_boolean();
                if (!ok) {
                    // The parameter is still added, with its initial default, so conditions that
                    // name it resolve instead of failing as well.
                    Error(where + ".default", Str("does not fit a ", type, " parameter"));
                } else if (param.type == AnimatorParameterType::Float) {
                    param.defaultFloat = d->get<float>();
                } else if (param.type == AnimatorParameterType::Int) {
                    param.defaultInt = d->get<int>();
                } else {
                    param.defaultBool = d->get<bool>();
                }
            }
            c_.parameters.push_back(std::move(param));
        }
    }

    // Gives a clip pointer, or null on failure. The controller takes no ownership of a clip found
    // by path; an inline clip is handed to Own so that the pointer stays valid.
    const AnimationClip* Motion(const json& m, const std::string& where) {
        if (m.is_string()) {
            // Calling an empty std::function throws, and the resolver defaults to empty, so
            // without one a path is reported as a clip that cannot be loaded.
            const AnimationClip* clip = resolve_ ? resolve_(m.get<std::string>()) : nullptr;
            if (!clip) Error(where, Str("cannot load clip \"", m.get<std::string>(), "\""));
            return clip;
        }
        if (m.is_object()) {
            auto clip = ParseAnimationClip(m, file_, errors_);
            if (!clip) return nullptr;
            return c_.Own(std::move(clip));
        }
        Error(where, "a motion is a clip path or an inline clip");
        return nullptr;
    }

    // Gives the index of a float parameter, or -1 for none. An absent key or empty name is -1
    // without an error; a name that is unknown or belongs to another type is -1 with one.
    int FloatParameter(const json& j, const char* key, const std::string& where) {
        std::string name;
        if (!String(j, key, name, where, false) || name.empty()) return -1;
        const int p = c_.FindParameter(name);
        if (p < 0 || c_.parameters[p].type != AnimatorParameterType::Float) {
            Error(where + "." + key, Str("no float parameter \"", name, "\""));
            return -1;
        }
        return p;
    }

    // Reads a state except for its transitions, which Layer adds later. A missing or repeated name
    // drops the state; other problems are reported and the state is kept, possibly without a clip,
    // so that transitions to it still resolve.
    void State(const json& s, const std::string& where, AnimatorLayer& layer) {
        Known(s, {"name", "motion", "blendTree", "speed", "speedParameter", "behaviours", "transitions"}, where);
        AnimatorState state;
        if (!String(s, "name", state.name, where, true)) return;
        // Names must be unique within a layer, because transitions, defaultState and the second
        // pass in Layer find states by name.
        for (const auto& other : layer.states)
            if (other.name == state.name) return Error(where + ".name", "a state of that name already exists");
        Number(s, "speed", state.speed, where);
        state.speedParameter = FloatParameter(s, "speedParameter", where);
        // When both keys are present, motion wins and blendTree is not read.
        if (auto m = s.find("motion"); m != s.end()) {
            state.motion.clip = Motion(*m, where + ".motion");
        } else if (auto b = s.find("blendTree"); b != s.end()) {
            const std::string bw = where + ".blendTree";
            if (!b->is_object()) {
                Error(bw, "must be an object");
            } else {
                Known(*b, {"parameter", "children"}, bw);
                state.motion.blendParameter = FloatParameter(*b, "parameter", bw);
                // FloatParameter has already reported a name that does not resolve, so this covers
                // the absent key alone and avoids a second error.
                if (state.motion.blendParameter < 0 && !b->contains("parameter"))
                    Error(bw + ".parameter", "a blend tree needs a float parameter");
                auto ch = b->find("children");
                if (ch == b->end() || !ch->is_array()) {
                    Error(bw + ".children", "must be a list");
                } else {
                    for (size_t i = 0; i < ch->size(); ++i) {
                        const std::string cw = Str(bw, ".children[", i, "]");
                        const json& c = (*ch)[i];
                        if (!c.is_object() || !c.contains("motion")) {
                            Error(cw, "a child needs a motion");
                            continue;
                        }
                        Known(c, {"motion", "threshold"}, cw);
                        BlendTreeChild child;
                        // A child with a bad threshold is dropped rather than placed at 0; an
                        // absent threshold does mean 0.
                        if (!Number(c, "threshold", child.threshold, cw)) continue;
                        child.clip = Motion(c["motion"], cw + ".motion");
                        if (child.clip) state.motion.children.push_back(child);
                    }
                    // AnimatorMotion needs its children in threshold order, whatever order the
                    // file has. The stable sort keeps equal thresholds as listed: walk 1, idle 0,
                    // run 1 becomes idle, walk, run.
                    std::stable_sort(state.motion.children.begin(), state.motion.children.end(),
                                     [](const BlendTreeChild& a, const BlendTreeChild& b) {
                                         return a.threshold < b.threshold;
                                     });
                }
                // Cleared only after the children are read, so their errors are still reported
                // although the tree has no parameter to blend by.
                if (state.motion.blendParameter < 0) state.motion.children.clear();
            }
        }
        if (auto bs = s.find("behaviours"); bs != s.end()) {
            if (!bs->is_array()) {
                Error(where + ".behaviours", "must be a list");
            } else {
                for (size_t i = 0; i < bs->size(); ++i) {
                    const std::string bw = Str(where, ".behaviours[", i, "]");
                    const json& b = (*bs)[i];
                    StateBehaviourSpec entry;
                    if (!b.is_object() || !String(b, "type", entry.type, bw, true)) continue;
                    std::string error;
                    // Made once here so a bad field is reported at load, not per animator.
                    if (!StateMachineBehaviour::Create(entry.type, b, error)) {
                        Error(bw, error);
                        continue;
                    }
                    // Keeps the whole entry, type key included, since Create removes that key
                    // itself. Copies of the spec share this one read-only JSON value.
                    entry.fields = std::make_shared<const json>(b);
                    state.behaviours.push_back(std::move(entry));
                }
            }
        }
        layer.states.push_back(std::move(state));
    }

    // Fills `out` and gives true, or reports the reason and gives false so that the caller drops
    // the transition. Names become indexes here, so the parameters and the layer's full state list
    // must already be in place. One bad condition rejects the whole transition, not just that
    // condition.
    bool Transition(const json& t, const std::string& where, const AnimatorLayer& layer, AnimatorTransition& out,
                    bool anyState) {
        if (!t.is_object()) {
            Error(where, "a transition is an object");
            return false;
        }
        Known(t, {"to", "conditions", "hasExitTime", "exitTime", "duration", "fixedDuration", "offset",
                  "canTransitionToSelf"}, where);
        std::string to;
        if (!String(t, "to", to, where, true)) return false;
        out.destination = -1;
        for (size_t i = 0; i < layer.states.size(); ++i)
            if (layer.states[i].name == to) out.destination = static_cast<int>(i);
        if (out.destination < 0) {
            Error(where + ".to", Str("no state \"", to, "\" in this layer"));
            return false;
        }
        // The && chain stops at the first bad field, so a transition with several bad ones reports
        // one of them.
        bool ok = Bool(t, "hasExitTime", out.hasExitTime, where) && Number(t, "exitTime", out.exitTime, where) &&
                  Number(t, "duration", out.duration, where) &&
                  Bool(t, "fixedDuration", out.hasFixedDuration, where) && Number(t, "offset", out.offset, where) &&
                  Bool(t, "canTransitionToSelf", out.canTransitionToSelf, where);
        if (!ok) return false;
        // A negative duration becomes 0 without an error.
        if (out.duration < 0.0f) out.duration = 0.0f;
        if (auto cs = t.find("conditions"); cs != t.end()) {
            if (!cs->is_array()) {
                Error(where + ".conditions", "must be a list");
                return false;
            }
            for (size_t i = 0; i < cs->size(); ++i) {
                const std::string cw = Str(where, ".conditions[", i, "]");
                const json& c = (*cs)[i];
                AnimatorCondition cond;
                std::string name, mode;
                if (!c.is_object() || !String(c, "parameter", name, cw, true)) return false;
                Known(c, {"parameter", "mode", "threshold"}, cw);
                cond.parameter = c_.FindParameter(name);
                if (cond.parameter < 0) {
                    Error(cw + ".parameter", Str("no parameter \"", name, "\""));
                    return false;
                }
                const auto type = c_.parameters[cond.parameter].type;
                const bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
                // The default mode follows the parameter's type: a condition with just parameter
                // "Speed", a float, and threshold 0.1 gets greater, while one with just "Jump", a
                // trigger, gets if.
                mode = flag ? "if" : "greater";
                if (!String(c, "mode", mode, cw, false) || !Number(c, "threshold", cond.threshold, cw)) return false;
                if (mode == "if") cond.mode = AnimatorConditionMode::If;
                else if (mode == "ifNot") cond.mode = AnimatorConditionMode::IfNot;
                else if (mode == "greater") cond.mode = AnimatorConditionMode::Greater;
                else if (mode == "less") cond.mode = AnimatorConditionMode::Less;
                else if (mode == "equals") cond.mode = AnimatorConditionMode::Equals;
                else if (mode == "notEqual") cond.mode = AnimatorConditionMode::NotEqual;
                else {
                    Error(cw + ".mode", "expected if, ifNot, greater, less, equals or notEqual");
                    return false;
                }
                const bool flagMode = cond.mode == AnimatorConditionMode::If || cond.mode == AnimatorConditionMode::IfNot;
                const bool intMode = cond.mode == AnimatorConditionMode::Equals || cond.mode == AnimatorConditionMode::NotEqual;
                // A bool takes if and ifNot, a trigger just if, a float greater and less, an int
                // those two plus equals and notEqual. For equals on a float, flag and flagMode are
                // both false, so the first test passes, but intMode with a non-int type rejects
                // it.
                if (flag != flagMode || (intMode && type != AnimatorParameterType::Int) ||
                    (type == AnimatorParameterType::Trigger && cond.mode != AnimatorConditionMode::If)) {
                    Error(cw + ".mode", Str("\"", mode, "\" does not fit parameter \"", name, "\""));
                    return false;
                }
                out.conditions.push_back(cond);
            }
        }
        // hasExitTime defaults to false, so a transition with nothing but "to" fails here. Setting
        // hasExitTime to true is enough for a state's own transition.
        if (!out.hasExitTime && out.conditions.empty()) {
            Error(where, "a transition needs conditions or an exit time");
            return false;
        }
        // An exit time alone does not do here: it is measured in the source state, and an
        // any-state transition has no fixed source.
        if (anyState && out.conditions.empty()) {
            Error(where, "an any-state transition needs conditions");
            return false;
        }
        return true;
    }

    // Rejected entries are left out and the rest keep their order, so a transition's index in
    // `out` can be lower than the index shown in error paths.
    void Transitions(const json& list, const std::string& where, const AnimatorLayer& layer,
                     std::vector<AnimatorTransition>& out, bool anyState) {
        if (!list.is_array()) return Error(where, "must be a list");
        for (size_t i = 0; i < list.size(); ++i) {
            AnimatorTransition t;
            if (Transition(list[i], Str(where, "[", i, "]"), layer, t, anyState)) out.push_back(std::move(t));
        }
    }

    // Works on a local layer and appends it at the end, so an early return adds nothing to
    // c_.layers. States take two passes: the first creates them all, the second reads their
    // transitions.
    void Layer(const json& l, const std::string& where) {
        if (!l.is_object()) return Error(where, "a layer is an object");
        Known(l, {"name", "weight", "defaultState", "states", "anyStateTransitions"}, where);
        AnimatorLayer layer;
        String(l, "name", layer.name, where, false);
        Number(l, "weight", layer.defaultWeight, where);
        // An absent or bad weight has left the default of 1; a weight of 1.5 becomes 1 and -0.2
        // becomes 0, without an error.
        layer.defaultWeight = std::clamp(layer.defaultWeight, 0.0f, 1.0f);
        auto ss = l.find("states");
        if (ss == l.end() || !ss->is_array() || ss->empty()) return Error(where + ".states", "a layer needs states");
        for (size_t i = 0; i < ss->size(); ++i) {
            const json& s = (*ss)[i];
            if (!s.is_object()) {
                Error(Str(where, ".states[", i, "]"), "a state is an object");
                continue;
            }
            State(s, Str(where, ".states[", i, "]"), layer);
        }
        // Each listed state was rejected, and the reasons have been reported already.
        if (layer.states.empty()) return;
        // Transitions name states that may come later in the list.
        for (size_t i = 0, k = 0; i < ss->size(); ++i) {
            const json& s = (*ss)[i];
            // k counts accepted states while i walks the JSON list, which still holds the rejected
            // ones. The bound on k protects layer.states[k] below once the accepted states are
            // used up.
            if (!s.is_object() || k >= layer.states.size()) continue;
            auto n = s.find("name");
            // For the names A, A, B the accepted states are A and B: i=0 matches k=0, i=1 compares
            // A with B and is skipped, i=2 matches k=1. This relies on State keeping file order
            // and the first of equal names.
            if (n == s.end() || !n->is_string() || n->get<std::string>() != layer.states[k].name) continue;
            if (auto ts = s.find("transitions"); ts != s.end())
                Transitions(*ts, Str(where, ".states[", i, "].transitions"), layer, layer.states[k].transitions, false);
            ++k;
        }
        if (auto a = l.find("anyStateTransitions"); a != l.end())
            Transitions(*a, where + ".anyStateTransitions", layer, layer.anyStateTransitions, true);
        std::string def;
        if (String(l, "defaultState", def, where, false) && !def.empty()) {
            // -1 marks a name that was not found. Without a defaultState in the file the field
            // stays 0, the first state.
            layer.defaultState = -1;
            for (size_t i = 0; i < layer.states.size(); ++i)
                if (layer.states[i].name == def) layer.defaultState = static_cast<int>(i);
            if (layer.defaultState < 0) {
                Error(where + ".defaultState", Str("no state \"", def, "\"; the first state is used"));
                layer.defaultState = 0;
            }
        }
        c_.layers.push_back(std::move(layer));
    }

private:
    // A view and references, not copies: the file name, resolver and controller must outlive the
    // Reader, which lives within one ParseAnimatorController call.
    std::string_view file_;
    const AnimationClipResolver& resolve_;
    AnimatorController& c_;
    DataErrors* errors_;
};

}  // namespace

// Null comes from a document that is not an object, a type other than AnimatorController, a layers
// field that is absent or not a list, or no layer that could be read. An absent type is accepted.
std::unique_ptr<AnimatorController> ParseAnimatorController(const json& j, std::string_view file,
                                                            const AnimationClipResolver& resolve, DataErrors* errors) {
    auto c = std::make_unique<AnimatorController>();
    Reader r(file, resolve, *c, errors);
    if (!j.is_object()) {
        r.Error("$", "an animator controller is a JSON object");
        return nullptr;
    }
    if (auto t = j.find("type"); t != j.end() && (!t->is_string() || t->get<std::string>() != "AnimatorController")) {
        r.Error("$.type", "expected \"AnimatorController\"");
        return nullptr;
    }
    r.Known(j, {"type", "name", "parameters", "layers"}, "$");
    if (auto n = j.find("name"); n != j.end() && n->is_string()) c->SetName(n->get<std::string>());
    // Has to come before the layers: against an empty parameter list, their conditions would be
    // rejected as naming unknown parameters.
    r.Parameters(j);
    auto ls = j.find("layers");
    if (ls == j.end() || !ls->is_array()) {
        r.Error("$.layers", "must be a list of layers");
        return nullptr;
    }
    // Rejected layers leave no gap, so if the first is dropped the second takes index 0, while
    // error paths keep the file's numbering.
    for (size_t i = 0; i < ls->size(); ++i) r.Layer((*ls)[i], Str("$.layers[", i, "]"));
    if (c->layers.empty()) {
        r.Error("$.layers", "no usable layer");
        return nullptr;
    }
    // Needs the empty check above, since index 0 must exist. A weight of 0.5 given in the file for
    // this layer is replaced.
    c->layers[0].defaultWeight = 1.0f;  // the base layer always counts fully
    return c;
}

}  // namespace heft
