#pragma once
// The state machine an Animator runs: parameters, layers of states with motions
// (a clip or a 1-D blend tree), transitions and state behaviours. Read-only at run time;
// every animator keeps its own parameter values and playback state.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Asset.h"

namespace heft {

class AnimationClip;
class DataErrors;

enum class AnimatorParameterType : uint8_t { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode : uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = -1;  // index into the controller's parameters
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    int destination = -1;  // state index in the layer
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;         // normalised time of the source state
    float duration = 0.0f;         // seconds, or a fraction of the source state when not fixed
    bool hasFixedDuration = true;
    float offset = 0.0f;           // normalised start time of the destination
    bool canTransitionToSelf = false;  // any-state transitions only
};

struct BlendTreeChild {
    const AnimationClip* clip = nullptr;
    float threshold = 0.0f;
};

// A clip, or a 1-D blend tree over a float parameter (children sorted by threshold).
struct AnimatorMotion {
    const AnimationClip* clip = nullptr;
    int blendParameter = -1;
    std::vector<BlendTreeChild> children;
};

struct StateBehaviourSpec {
    std::string type;
    std::shared_ptr<const nlohmann::json> fields;
};

struct AnimatorState {
    std::string name;
    AnimatorMotion motion;
    float speed = 1.0f;
    int speedParameter = -1;  // a float parameter multiplying speed, or -1
    std::vector<AnimatorTransition> transitions;
    std::vector<StateBehaviourSpec> behaviours;
};

struct AnimatorLayer {
    std::string name;
    float defaultWeight = 1.0f;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;
};

class AnimatorController : public Asset {
public:
    AnimatorController();
    ~AnimatorController() override;

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    int FindParameter(std::string_view name) const;
    int FindState(int layer, std::string_view name) const;
    // Inline clips live as long as the controller.
    const AnimationClip* Own(std::unique_ptr<AnimationClip> clip);

private:
    std::vector<std::unique_ptr<AnimationClip>> ownedClips_;
};

// Finds a clip file by its content path (the asset database in a game run).
using AnimationClipResolver = std::function<const AnimationClip*(std::string_view path)>;

// Reads a controller from JSON:
//   {"type": "AnimatorController",
//    "parameters": [{"name": "Speed", "type": "float", "default": 0}, {"name": "Jump", "type": "trigger"}],
//    "layers": [{"name": "Base", "weight": 1, "defaultState": "Idle",
//      "states": [{"name": "Idle", "motion": "assets/anim/idle.json", "speed": 1, "speedParameter": "AnimationSpeed",
//                  "behaviours": [{"type": "ResetBool", "boolName": "Attack"}],
//                  "transitions": [{"to": "Run", "conditions": [{"parameter": "Speed", "mode": "greater",
//                                   "threshold": 0.1}], "hasExitTime": false, "duration": 0.25}]},
//                 {"name": "Run", "blendTree": {"parameter": "Speed", "children": [{"motion": {...}, "threshold": 0}]}}],
//      "anyStateTransitions": [...]}]}
// A motion is a clip path (through `resolve`) or an inline clip object. Errors name the
// file, the JSON path and the reason (into `errors` when given, else the log); a bad
// transition, condition or behaviour is skipped; a document that cannot give a usable
// controller gives null.
std::unique_ptr<AnimatorController> ParseAnimatorController(const nlohmann::json& j, std::string_view file,
                                                            const AnimationClipResolver& resolve = {},
                                                            DataErrors* errors = nullptr);

}  // namespace heft
