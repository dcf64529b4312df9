#pragma once
// A small behaviour attached to a state of an animator controller. Its types are
// records in the type registry deriving from this class:
//     static void Reflect(TypeBuilder<ResetBool>& t) { t.Base<StateMachineBehaviour>().Field("boolName", &ResetBool::boolName); }
//     r.Add<ResetBool>("ResetBool");
// and a controller state lists them by type name with their fields. Each animator makes
// its own instances when it binds, so fields changed while running belong to that
// animator. The hooks run inside the animator's evaluation: parameters may be set and
// CrossFade/Play called (applied from the next evaluation).
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace heft {

class Animator;
struct AnimatorStateInfo;
template <class T>
class TypeBuilder;

class StateMachineBehaviour {
public:
    static void Reflect(TypeBuilder<StateMachineBehaviour>& t);
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}

    // A behaviour of the registered type `name` with the fields of `entry` (the state's
    // JSON entry; its "type" key names the type). Null with `error` set when the type is
    // unknown or not a state behaviour, or a field is bad.
    static std::shared_ptr<StateMachineBehaviour> Create(std::string_view name, const nlohmann::json& entry,
                                                         std::string& error);
};

}  // namespace heft
