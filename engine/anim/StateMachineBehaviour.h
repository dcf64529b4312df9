#pragma once
// A small behaviour attached to a state of an animator controller. Each animator makes
// its own instances from the controller's description when it binds, so fields set
// while running belong to that animator. The hooks run inside the animator's
// evaluation: parameters may be set and CrossFade/Play called; the change applies from
// the next evaluation.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace heft {

class Animator;
struct AnimatorStateInfo;

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}

    // Makes a behaviour of a registered type from its fields (the JSON object of the
    // state's entry); null with `error` set when the type is unknown or a field is bad.
    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>(const nlohmann::json& fields,
                                                                         std::string& error)>;
    static void RegisterType(std::string name, Factory factory);
    static bool IsRegistered(std::string_view name);
    static std::unique_ptr<StateMachineBehaviour> Create(std::string_view name, const nlohmann::json& fields,
                                                         std::string& error);
};

}  // namespace heft
