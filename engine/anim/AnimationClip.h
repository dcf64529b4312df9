#pragma once
// A keyframed clip: curves on properties of objects below the animated root (addressed
// by a relative path of child names, "" for the root itself), plus timed events.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/math/AnimationCurve.h"

namespace heft {

class DataErrors;
class GameObject;
class Transform;

// What a curve drives. The x/y/z (and w) members follow each other so a group can
// index them as base + component.
enum class ClipProperty : uint8_t {
    PositionX, PositionY, PositionZ,
    EulerX, EulerY, EulerZ,
    RotationX, RotationY, RotationZ, RotationW,
    ScaleX, ScaleY, ScaleZ,
    BlendShape,
    Active,
};

// Parses "localPosition.x", "localEulerAngles.y", "localRotation.w", "localScale.z",
// "blendShape.<name>" or "active". False for anything else.
bool ParseClipProperty(std::string_view text, ClipProperty& property, std::string& blendShapeName);

struct AnimationClipCurve {
    std::string path;
    ClipProperty property = ClipProperty::PositionX;
    std::string blendShape;  // for ClipProperty::BlendShape: a shape of the SkinnedMeshRenderer there
    AnimationCurve curve;
};

// A method call by name at a time of the clip, with at most one argument.
struct AnimationClipEvent {
    enum class Argument : uint8_t { None, Int, Float, String };
    float time = 0.0f;
    std::string functionName;
    Argument argument = Argument::None;
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;
};

class AnimationClip : public Asset {
public:
    // The curves of one path, read together so a pose is written once per transform.
    struct Group {
        std::string path;
        std::vector<int> curves;  // indices into curves()
        bool hasPosition = false, hasEuler = false, hasRotation = false, hasScale = false;
    };

    float length() const { return length_; }
    bool loop() const { return loop_; }
    void SetLength(float seconds) { length_ = seconds; }
    void SetLoop(bool loop) { loop_ = loop; }
    const std::vector<AnimationClipCurve>& curves() const { return curves_; }
    const std::vector<AnimationClipEvent>& events() const { return events_; }
    const std::vector<Group>& groups() const { return groups_; }

    // Building by code; events are kept sorted by time.
    void AddCurve(std::string path, ClipProperty property, AnimationCurve curve, std::string blendShape = {});
    void AddEvent(AnimationClipEvent e);

    // Poses the hierarchy below `root` at `time` seconds (wrapped when looping, clamped
    // otherwise). Paths that do not exist are skipped.
    void SampleAnimation(GameObject* root, float time) const;
    // Clip-local time of an unwrapped playback time.
    float LocalTime(double time) const;

private:
    void Regroup();
    float length_ = 1.0f;
    bool loop_ = false;
    std::vector<AnimationClipCurve> curves_;
    std::vector<AnimationClipEvent> events_;
    std::vector<Group> groups_;
};

// Reads a clip from its JSON description:
//   {"type": "AnimationClip", "length": 1, "loop": true,
//    "curves": [{"path": "Arm", "property": "localEulerAngles.x", "keys": [[0, 0], [1, 90]],
//                "tangents": "linear"}],
//    "events": [{"time": 0.5, "function": "Step", "int": 2}]}
// Keys are [time, value], [time, value, in, out] or {"time", "value", "inTangent",
// "outTangent"}; "tangents": "linear" derives slopes from neighbours. Errors are logged
// with `file`, the JSON path and the reason (into `errors` when given, else the log); a
// bad curve or event is skipped, a document that is not a clip gives null.
std::unique_ptr<AnimationClip> ParseAnimationClip(const nlohmann::json& j, std::string_view file,
                                                  DataErrors* errors = nullptr);

}  // namespace heft
