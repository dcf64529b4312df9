/*
 * Turns JSON descriptions into animation clips and writes sampled clip values into a hierarchy of
 * objects. The parser reports each problem it finds and passes the usable parts to AddCurve and
 * AddEvent. AddCurve regroups the curves by path, and SampleAnimation walks those groups so that a
 * path is looked up once per pose. Parsing goes curves, length, events, because the length
 * defaults to the last key time and events are checked against the length. The parsing helpers
 * share one file-wide error sink, set for the duration of a parse.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/DataError.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace heft {

// On false the outputs are left untouched, and the blend shape name is written only for a blend
// shape. For "localRotation.w" the base gives RotationX and the axis gives 3, which adds up to
// RotationW.
bool ParseClipProperty(std::string_view text, ClipProperty& property, std::string& blendShapeName) {
    static constexpr std::string_view kBlend = "blendShape.";
    if (text == "active") {
        property = ClipProperty::Active;
        return true;
    }
    // Everything after the prefix is the shape name, dots included. A bare "blendShape." has no
    // name, falls through to the axis check and is refused there.
    if (text.substr(0, kBlend.size()) == kBlend && text.size() > kBlend.size()) {
        property = ClipProperty::BlendShape;
        blendShapeName = std::string(text.substr(kBlend.size()));
        return true;
    }
    const size_t dot = text.rfind('.');
    // Exactly one character must follow the last dot.
    if (dot == std::string_view::npos || dot + 2 != text.size()) return false;
    const std::string_view base = text.substr(0, dot);
    const char axis = text.back();
    int component = axis == 'x' ? 0 : axis == 'y' ? 1 : axis == 'z' ? 2 : axis == 'w' ? 3 : -1;
    if (component < 0) return false;
    int first;
    if (base == "localPosition") first = static_cast<int>(ClipProperty::PositionX);
    else if (base == "localEulerAngles") first = static_cast<int>(ClipProperty::EulerX);
    else if (base == "localRotation") first = static_cast<int>(ClipProperty::RotationX);
    else if (base == "localScale") first = static_cast<int>(ClipProperty::ScaleX);
    else return false;
    // Without this check the sum would run into the next property: "localPosition.w" would become
    // EulerX, and "localScale.w" would become BlendShape.
    if (component == 3 && base != "localRotation") return false;
    property = static_cast<ClipProperty>(first + component);
    return true;
}

// Two curves on the same path and property are both kept. When sampled they are evaluated in the
// order added, so the later one wins.
void AnimationClip::AddCurve(std::string path, ClipProperty property, AnimationCurve curve, std::string blendShape) {
    curves_.push_back({std::move(path), property, std::move(blendShape), std::move(curve)});
    Regroup();
}

void AnimationClip::AddEvent(AnimationClipEvent e) {
    // Searching for the first later event puts a new one behind those with an equal time, so
    // events at the same moment keep the order they were added in.
    auto at = std::upper_bound(events_.begin(), events_.end(), e.time,
                               [](float t, const AnimationClipEvent& x) { return t < x.time; });
    events_.insert(at, std::move(e));
}

// Rebuilds the groups from scratch, in the order the paths first appear. Groups hold indices into
// curves_, so any change to that list has to be followed by this call.
void AnimationClip::Regroup() {
    groups_.clear();
    for (int i = 0; i < static_cast<int>(curves_.size()); ++i) {
        const AnimationClipCurve& c = curves_[i];
        auto g = std::find_if(groups_.begin(), groups_.end(), [&](const Group& x) { return x.path == c.path; });
        if (g == groups_.end()) {
            groups_.push_back({c.path, {}});
            // push_back may have moved the storage, so the iterator is taken again.
            g = groups_.end() - 1;
        }
        g->curves.push_back(i);
        const auto p = c.property;
        // The comparisons rely on the declaration order of ClipProperty. BlendShape and Active set
        // no flag, because SampleAnimation applies them directly and not through the transform.
        if (p <= ClipProperty::PositionZ) g->hasPosition = true;
        else if (p <= ClipProperty::EulerZ) g->hasEuler = true;
        else if (p <= ClipProperty::RotationW) g->hasRotation = true;
        else if (p <= ClipProperty::ScaleZ) g->hasScale = true;
    }
}

// With a length of 2, a looping clip maps 5 to 1, -0.5 to 1.5 and exactly 2 back to 0. A clip that
// does not loop maps them to 2, 0 and 2.
float AnimationClip::LocalTime(double time) const {
    // Also keeps a zero length away from fmod, which would give NaN.
    if (length_ <= 0.0f) return 0.0f;
    if (loop_) {
        // Wrapped in double before narrowing, so a long playback time does not lose its fraction.
        // fmod keeps the sign of the time, hence the correction for negative values.
        double t = std::fmod(time, static_cast<double>(length_));
        if (t < 0) t += length_;
        return static_cast<float>(t);
    }
    return static_cast<float>(std::clamp(time, 0.0, static_cast<double>(length_)));
}

// Reads the current pose of each target, overwrites the driven components and writes back only the
// kinds that have curves. A lone curve on localPosition.x thus leaves y and z as they were.
void AnimationClip::SampleAnimation(GameObject* root, float time) const {
    if (!root) return;
    const float t = LocalTime(time);
    for (const Group& g : groups_) {
        Transform* tr = g.path.empty() ? root->transform() : root->transform()->Find(g.path);
        if (!tr) continue;
        Vector3 pos = tr->localPosition(), euler = g.hasEuler ? tr->localEulerAngles() : Vector3{};
        Vector3 scale = tr->localScale();
        Quaternion rot = tr->localRotation();
        // Lets the property's offset from RotationX pick the component: 0 is x and 3 is w.
        float* q[4] = {&rot.x, &rot.y, &rot.z, &rot.w};
        for (int i : g.curves) {
            const AnimationClipCurve& c = curves_[i];
            const float v = c.curve.Evaluate(t);
            const int p = static_cast<int>(c.property);
            if (c.property <= ClipProperty::PositionZ) pos[p] = v;
            else if (c.property <= ClipProperty::EulerZ) euler[p - static_cast<int>(ClipProperty::EulerX)] = v;
            else if (c.property <= ClipProperty::RotationW) *q[p - static_cast<int>(ClipProperty::RotationX)] = v;
            else if (c.property <= ClipProperty::ScaleZ) scale[p - static_cast<int>(ClipProperty::ScaleX)] = v;
            else if (c.property == ClipProperty::BlendShape) {
                // An object without the renderer, or a renderer without that shape, is passed over
                // silently.
                if (auto* b = tr->gameObject()->GetComponent<SkinnedMeshRenderer>()) {
                    const int index = b->GetBlendShapeIndex(c.blendShape);
                    if (index >= 0) b->SetBlendShapeWeight(index, v);
                }
            } else if (c.property == ClipProperty::Active) {
                // The curve is a number, so it is cut at one half: 0.5 is still inactive. This
                // takes effect at once, before the group's transform values are written.
                tr->gameObject()->SetActive(v > 0.5f);
            }
        }
        if (g.hasPosition) tr->SetLocalPosition(pos);
        // The four components are evaluated separately, so the result is generally not of unit
        // length: halfway between (0, 0, 0, 1) and (0, 0, 1, 0) a straight blend has length 0.71.
        // When a path has both kinds of rotation curve, the quaternion is used and the Euler
        // angles are dropped.
        if (g.hasRotation) tr->SetLocalRotation(rot.normalized());
        else if (g.hasEuler) tr->SetLocalEulerAngles(euler);
        if (g.hasScale) tr->SetLocalScale(scale);
    }
}

namespace {

// Null when the caller gave no error list, and then ClipError writes to the log. It is a plain
// global without a lock, so parses must not run on several threads at once.
DataErrors* gErrors = nullptr;  // the sink of the parse in progress

void ClipError(std::string_view file, const std::string& where, std::string_view reason) {
    if (gErrors) gErrors->Add(std::string(file), where, std::string(reason));
    else Debug::LogError(Str(file, ": ", where, ": ", reason));
}

// An unknown key is a typo: reported, and the rest is read.
void Known(std::string_view file, const nlohmann::json& j, std::initializer_list<const char*> keys,
           const std::string& where) {
    // Needs an object, since key() is not available on array elements; callers check that first.
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = false;
        for (const char* k : keys) known = known || it.key() == k;
        if (!known) ClipError(file, where + "." + it.key(), "unknown field");
    }
}

// The output may already be written when this returns false, for instance with a number too large
// for a float, so callers must not use it after a failure.
bool ReadNumber(const nlohmann::json& j, float& out) {
    if (!j.is_number()) return false;
    out = j.get<float>();
    return std::isfinite(out);
}

// False with a reason when a key is malformed.
bool ReadKey(const nlohmann::json& k, Keyframe& key, std::string& reason) {
    if (k.is_array()) {
        if (k.size() != 2 && k.size() != 4) {
            reason = "a key is [time, value] or [time, value, inTangent, outTangent]";
            return false;
        }
        // A key of two entries leaves both tangents at 0, which is flat.
        float v[4] = {0, 0, 0, 0};
        for (size_t i = 0; i < k.size(); ++i) {
            if (!ReadNumber(k[i], v[i])) {
                reason = "key entries must be finite numbers";
                return false;
            }
        }
        key = Keyframe(v[0], v[1], v[2], v[3]);
        return true;
    }
    if (k.is_object()) {
        const char* names[4] = {"time", "value", "inTangent", "outTangent"};
        float v[4] = {0, 0, 0, 0};
        for (int i = 0; i < 4; ++i) {
            auto it = k.find(names[i]);
            if (it == k.end()) {
                // Only time and value are required; a tangent that is left out stays 0.
                if (i < 2) {
                    reason = Str("missing \"", names[i], "\"");
                    return false;
                }
                continue;
            }
            if (!ReadNumber(*it, v[i])) {
                reason = Str("\"", names[i], "\" must be a finite number");
                return false;
            }
        }
        key = Keyframe(v[0], v[1], v[2], v[3]);
        return true;
    }
    reason = "a key is an array or an object";
    return false;
}

// Gives both ends of each segment the slope between its two keys: [0, 0] and [1, 90] get 90. The
// first key's inTangent and the last key's outTangent are left alone, as no neighbour defines
// them. Keys must be in time order; a gap that is not positive gets slope 0 instead of a division
// by zero.
void LinearTangents(AnimationCurve& c) {
    auto& k = c.keys;
    for (size_t i = 0; i + 1 < k.size(); ++i) {
        const float dt = k[i + 1].time - k[i].time;
        const float slope = dt > 0 ? (k[i + 1].value - k[i].value) / dt : 0.0f;
        k[i].outTangent = slope;
        k[i + 1].inTangent = slope;
    }
}

}  // namespace

std::unique_ptr<AnimationClip> ParseAnimationClip(const nlohmann::json& j, std::string_view file, DataErrors* errors) {
    // Restores the previous sink on every way out, early returns included, so a parse started
    // inside another one does not lose the outer list.
    struct Sink {
        DataErrors* saved;
        explicit Sink(DataErrors* e) : saved(gErrors) { gErrors = e; }
        ~Sink() { gErrors = saved; }
    } sink(errors);
    if (!j.is_object()) {
        ClipError(file, "$", "an animation clip is a JSON object");
        return nullptr;
    }
    // The type may be left out, but a wrong one rejects the whole document.
    if (auto t = j.find("type"); t != j.end() && (!t->is_string() || t->get<std::string>() != "AnimationClip")) {
        ClipError(file, "$.type", "expected \"AnimationClip\"");
        return nullptr;
    }
    Known(file, j, {"type", "name", "length", "loop", "curves", "events"}, "$");
    auto clip = std::make_unique<AnimationClip>();
    if (auto n = j.find("name"); n != j.end() && n->is_string()) clip->SetName(n->get<std::string>());
    if (auto l = j.find("loop"); l != j.end()) {
        if (l->is_boolean()) clip->SetLoop(l->get<bool>());
        else ClipError(file, "$.loop", "must be true or false");
    }
    // Grows only with curves that are accepted, so a skipped curve cannot stretch the clip.
    float maxKeyTime = 0.0f;
    if (auto cs = j.find("curves"); cs != j.end()) {
        if (!cs->is_array()) {
            ClipError(file, "$.curves", "must be a list");
        } else {
            for (size_t i = 0; i < cs->size(); ++i) {
                const auto& c = (*cs)[i];
                const std::string where = Str("$.curves[", i, "]");
                if (!c.is_object()) {
                    ClipError(file, where, "a curve is an object");
                    continue;
                }
                Known(file, c, {"path", "property", "keys", "tangents"}, where);
                std::string path;
                if (auto p = c.find("path"); p != c.end()) {
                    if (!p->is_string()) {
                        ClipError(file, where + ".path", "must be a string");
                        continue;
                    }
                    path = p->get<std::string>();
                }
                auto prop = c.find("property");
                ClipProperty property{};
                std::string shape;
                if (prop == c.end() || !prop->is_string() ||
                    !ParseClipProperty(prop->get<std::string>(), property, shape)) {
                    ClipError(file, where + ".property",
                              "expected localPosition.x|y|z, localEulerAngles.x|y|z, localRotation.x|y|z|w, "
                              "localScale.x|y|z, blendShape.<name> or active");
                    continue;
                }
                auto keys = c.find("keys");
                if (keys == c.end() || !keys->is_array() || keys->empty()) {
                    ClipError(file, where + ".keys", "must be a non-empty list of keys");
                    continue;
                }
                AnimationCurve curve;
                bool ok = true;
                // One bad key drops the whole curve, and the loop stops there, so just the first
                // bad key of a curve is reported.
                for (size_t k = 0; k < keys->size() && ok; ++k) {
                    Keyframe key;
                    std::string reason;
                    if (!ReadKey((*keys)[k], key, reason)) {
                        ClipError(file, Str(where, ".keys[", k, "]"), reason);
                        ok = false;
                    } else if (curve.AddKey(key) < 0) {
                        ClipError(file, Str(where, ".keys[", k, "]"), "two keys at the same time");
                        ok = false;
                    }
                }
                if (!ok) continue;
                // Has to wait until all keys are in, because the slopes come from neighbours. An
                // unknown value is reported, but the curve stays with the tangents its keys gave.
                if (auto tg = c.find("tangents"); tg != c.end()) {
                    if (tg->is_string() && tg->get<std::string>() == "linear") LinearTangents(curve);
                    else if (!(tg->is_string() && tg->get<std::string>() == "keys"))
                        ClipError(file, where + ".tangents", "expected \"linear\" or \"keys\"");
                }
                // The list is known to be non-empty here: an empty one was refused above and each
                // key was added.
                maxKeyTime = std::max(maxKeyTime, curve.keys.back().time);
                clip->AddCurve(std::move(path), property, std::move(curve), std::move(shape));
            }
        }
    }
    // Without a "length", curves ending at 1 and 2.5 give 2.5, and a clip with no accepted curve
    // gets 0, not the class default of 1. A stated length may be shorter than the last key.
    float length = maxKeyTime;
    if (auto l = j.find("length"); l != j.end()) {
        if (!ReadNumber(*l, length) || length < 0.0f) {
            ClipError(file, "$.length", "must be a number of seconds, 0 or more");
            // The failed read may have overwritten the length, so the derived value is put back.
            length = maxKeyTime;
        }
    }
    clip->SetLength(length);
    if (auto es = j.find("events"); es != j.end()) {
        if (!es->is_array()) {
            ClipError(file, "$.events", "must be a list");
        } else {
            for (size_t i = 0; i < es->size(); ++i) {
                const auto& e = (*es)[i];
                const std::string where = Str("$.events[", i, "]");
                AnimationClipEvent ev;
                auto t = e.is_object() ? e.find("time") : e.end();
                // The object check comes first, so the iterator is not used for an entry that is
                // no object.
                if (!e.is_object() || t == e.end() || !ReadNumber(*t, ev.time) || ev.time < 0.0f) {
                    ClipError(file, where + ".time", "an event needs a time of 0 seconds or more");
                    continue;
                }
                auto f = e.find("function");
                if (f == e.end() || !f->is_string() || f->get<std::string>().empty()) {
                    ClipError(file, where + ".function", "an event needs a method name");
                    continue;
                }
                ev.functionName = f->get<std::string>();
                Known(file, e, {"time", "function", "int", "float", "string"}, where);
                // Counts arguments that were read successfully. One of the wrong type is reported
                // but not counted, so with "int": "2" alone the event is kept and carries no
                // argument.
                int args = 0;
                if (auto a = e.find("int"); a != e.end()) {
                    if (!a->is_number_integer()) ClipError(file, where + ".int", "must be an integer");
                    else ev.intParameter = a->get<int>(), ev.argument = AnimationClipEvent::Argument::Int, ++args;
                }
                if (auto a = e.find("float"); a != e.end()) {
                    if (!ReadNumber(*a, ev.floatParameter)) ClipError(file, where + ".float", "must be a number");
                    else ev.argument = AnimationClipEvent::Argument::Float, ++args;
                }
                if (auto a = e.find("string"); a != e.end()) {
                    if (!a->is_string()) ClipError(file, where + ".string", "must be a string");
                    else ev.stringParameter = a->get<std::string>(), ev.argument = AnimationClipEvent::Argument::String, ++args;
                }
                // The event can record only one kind of argument, so with two of them it is
                // dropped rather than letting the last one win.
                if (args > 1) {
                    ClipError(file, where, "an event takes at most one argument (int, float or string)");
                    continue;
                }
                // An event exactly at the end is accepted: with a length of 1, a time of 1 passes
                // and 1.2 is skipped.
                if (ev.time > length) {
                    ClipError(file, where + ".time", "after the end of the clip");
                    continue;
                }
                clip->AddEvent(std::move(ev));
            }
        }
    }
    // A clip is returned even if some of its parts were skipped, so a non-null result does not
    // mean the document was free of errors.
    return clip;
}

}  // namespace heft
