#include "engine/anim/StateMachineBehaviour.h"

#include <map>
#include <nlohmann/json.hpp>

namespace heft {

namespace {
std::map<std::string, StateMachineBehaviour::Factory, std::less<>>& Factories() {
    static std::map<std::string, StateMachineBehaviour::Factory, std::less<>> f;
    return f;
}
}  // namespace

void StateMachineBehaviour::RegisterType(std::string name, Factory factory) {
    Factories()[std::move(name)] = std::move(factory);
}

bool StateMachineBehaviour::IsRegistered(std::string_view name) {
    return Factories().find(name) != Factories().end();
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Create(std::string_view name,
                                                                     const nlohmann::json& fields,
                                                                     std::string& error) {
    auto it = Factories().find(name);
    if (it == Factories().end()) {
        error = "unknown state behaviour type \"" + std::string(name) + "\"";
        return nullptr;
    }
    auto b = it->second(fields, error);
    if (!b && error.empty()) error = "could not create \"" + std::string(name) + "\"";
    return b;
}

}  // namespace heft
