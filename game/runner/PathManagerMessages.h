#pragma once
// What the track tells its runners as the player moves through it: four messages per
// section, in the order the player meets its triggers, and one when the last one is left.
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/Message.h"
#include "game/runner/PathSection.h"

namespace heft {

// A section message: its name, its constructors and its registration.
#define HEFT_SECTION_MESSAGE(T)                                                        \
    static constexpr std::string_view TypeName = #T;                                 \
    T() : Message(TypeName) {}                                                       \
    explicit T(PathSection* s) : Message(TypeName), section(s) {}                    \
    Ref<PathSection> section;                                                        \
    static void Reflect(TypeBuilder<T>& t) { t.template Base<Message>().Field("section", &T::section); }

struct PathManager_PlayerEnteredSectionMsg final : Message {
    HEFT_SECTION_MESSAGE(PathManager_PlayerEnteredSectionMsg)
};

struct PathManager_PlayerFinishedEnteringSectionMsg final : Message {
    HEFT_SECTION_MESSAGE(PathManager_PlayerFinishedEnteringSectionMsg)
};

struct PathManager_PlayerWillLeaveSectionMsg final : Message {
    HEFT_SECTION_MESSAGE(PathManager_PlayerWillLeaveSectionMsg)
};

struct PathManager_PlayerExitSectionMsg final : Message {
    HEFT_SECTION_MESSAGE(PathManager_PlayerExitSectionMsg)
};

#undef HEFT_SECTION_MESSAGE

struct PathManager_PlayerAtEndMsg final : Message {
    static constexpr std::string_view TypeName = "PathManager_PlayerAtEndMsg";
    PathManager_PlayerAtEndMsg() : Message(TypeName) {}
    static void Reflect(TypeBuilder<PathManager_PlayerAtEndMsg>& t) { t.Base<Message>(); }
};

}  // namespace heft
