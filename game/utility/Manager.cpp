#include "game/utility/Manager.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace heft::detail {

std::string ManagerTypeName(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string s = status == 0 && name ? name.get() : mangled;
    // The object is named after the class alone, without its namespaces.
    size_t colon = s.rfind("::");
    return colon == std::string::npos ? s : s.substr(colon + 2);
}

}  // namespace heft::detail
