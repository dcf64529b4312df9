#pragma once
#include <string_view>

namespace heft {

class Animator;

struct AnimatorUtility {
    // Whether layer 0's current state has that name (false without a controller).
    static bool isPlaying(const Animator& animator, std::string_view stateName);
};

}  // namespace heft
