/*
 * Binds a state object to its owner and names it after its runtime class, before the state's own
 * setup hook runs.
 */
#include "game/player/Player_State.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace heft {

namespace {
// "heft::PlayerMovement_Push" -> "PlayerMovement_Push"
std::string ClassName(const std::type_info& info) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free; on failure the raw type
    // name is used.
    std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(info.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && full ? full.get() : info.name();
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}
}  // namespace

void Player_State::Initialize(Player* owner) {
    player = owner;
    // Inside a virtual class typeid gives the derived type, so each state gets its own name.
    Name = ClassName(typeid(*this));
    OnInitialize(owner);
}

}  // namespace heft
