#pragma once
// The two messages of a repeated-tap challenge: start (what the bar counts and whom it
// tells) and end (close the bar and report the fill reached).
#include <string_view>

#include "engine/core/Delegate.h"
#include "game/core/Message.h"

namespace heft {

template <class T>
class TypeBuilder;

struct RepeatedTapBar_Start final : Message {
    static constexpr std::string_view TypeName = "RepeatedTapBar_Start";
    RepeatedTapBar_Start() : Message(TypeName) {}
    static void Reflect(TypeBuilder<RepeatedTapBar_Start>& t);

    int MaxTaps = 10;
    Delegate<void()> OnTap;
    Delegate<void(float)> OnDone;  // the fill amount when the challenge ends
    bool ShouldDecreaseTaps = false;
    float DecreaseTapsTimer = 0.5f;
};

struct RepeatedTapBar_End final : Message {
    static constexpr std::string_view TypeName = "RepeatedTapBar_End";
    RepeatedTapBar_End() : Message(TypeName) {}
    static void Reflect(TypeBuilder<RepeatedTapBar_End>& t);
};

}  // namespace heft
