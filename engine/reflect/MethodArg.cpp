/*
 * Names argument kinds for messages and decides which kinds may stand in for others.
 */
#include "engine/reflect/MethodArg.h"

namespace heft {

const char* ArgKindName(ArgKind k) {
    switch (k) {
        case ArgKind::None: return "no argument";
        case ArgKind::Bool: return "a bool";
        case ArgKind::Int: return "an integer";
        case ArgKind::Float: return "a number";
        case ArgKind::String: return "a string";
        case ArgKind::Object: return "an object reference";
    }
    return "?";
}

bool MethodArg::ConvertsTo(ArgKind want) const {
    if (kind == want) return true;
    const bool num = kind == ArgKind::Int || kind == ArgKind::Float;
    // An Int 3 fits a Float parameter, and a Float 2.7 fits an Int one, where AsInt cuts it to 2;
    // a Bool fits neither.
    if (want == ArgKind::Float || want == ArgKind::Int) return num;
    if (want == ArgKind::Bool) return kind == ArgKind::Int;
    return false;
}

}  // namespace heft
