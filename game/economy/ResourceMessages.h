/*
 * Defines four small messages that each pair a currency with an integer. A message passes its
 * static TypeName to the Message base, can be built empty or filled in one step, and registers its
 * two fields in Reflect after the base's own. ResourceUI shows the receiving side: it subscribes
 * by struct type, compares resourceType with its own currency and displays NewAmount.
 */
#pragma once
// Balance announcements and the refund request.
#include "engine/reflect/TypeBuilder.h"
#include "game/core/Message.h"
#include "game/economy/ResourceType.h"

namespace heft {

struct Resource_ResourceAddedMsg final : Message {
    static constexpr std::string_view TypeName = "Resource_ResourceAddedMsg";
    // Built this way the message means zero coins, because the member initialisers below fill both
    // fields.
    Resource_ResourceAddedMsg() : Message(TypeName) {}
    Resource_ResourceAddedMsg(ResourceType t, int amount) : Message(TypeName), resourceType(t), AddAmount(amount) {}
    ResourceType resourceType = ResourceType::Coin;
    int AddAmount = 0;
    // The strings are the names the fields are registered under, separate from the C++
    // identifiers, so renaming a member does not rename its registration.
    static void Reflect(TypeBuilder<Resource_ResourceAddedMsg>& t) {
        t.Base<Message>()
            .Field("resourceType", &Resource_ResourceAddedMsg::resourceType)
            .Field("AddAmount", &Resource_ResourceAddedMsg::AddAmount);
    }
};

// NewAmount is the whole balance after the change, not the difference. ResourceUI prints it
// unchanged, so a message holding 12 makes a matching counter read 12.
struct Resource_ResourceChangedMsg final : Message {
    static constexpr std::string_view TypeName = "Resource_ResourceChangedMsg";
    Resource_ResourceChangedMsg() : Message(TypeName) {}
    Resource_ResourceChangedMsg(ResourceType t, int amount) : Message(TypeName), resourceType(t), NewAmount(amount) {}
    ResourceType resourceType = ResourceType::Coin;
    int NewAmount = 0;
    static void Reflect(TypeBuilder<Resource_ResourceChangedMsg>& t) {
        t.Base<Message>()
            .Field("resourceType", &Resource_ResourceChangedMsg::resourceType)
            .Field("NewAmount", &Resource_ResourceChangedMsg::NewAmount);
    }
};

// AddAmount is the amount removed; the field keeps the name listeners know.
struct Resource_ResourceUsedMsg final : Message {
    static constexpr std::string_view TypeName = "Resource_ResourceUsedMsg";
    Resource_ResourceUsedMsg() : Message(TypeName) {}
    Resource_ResourceUsedMsg(ResourceType t, int amount) : Message(TypeName), resourceType(t), AddAmount(amount) {}
    ResourceType resourceType = ResourceType::Coin;
    int AddAmount = 0;
    static void Reflect(TypeBuilder<Resource_ResourceUsedMsg>& t) {
        t.Base<Message>()
            .Field("resourceType", &Resource_ResourceUsedMsg::resourceType)
            .Field("AddAmount", &Resource_ResourceUsedMsg::AddAmount);
    }
};

// Its fields are registered as RefundType and RefundAmount, so code written for the resourceType
// and AddAmount pair of the messages above does not fit this one.
struct Resource_RefundMsg final : Message {
    static constexpr std::string_view TypeName = "Resource_RefundMsg";
    Resource_RefundMsg() : Message(TypeName) {}
    Resource_RefundMsg(ResourceType t, int amount) : Message(TypeName), RefundType(t), RefundAmount(amount) {}
    ResourceType RefundType = ResourceType::Coin;
    int RefundAmount = 0;
    static void Reflect(TypeBuilder<Resource_RefundMsg>& t) {
        t.Base<Message>()
            .Field("RefundType", &Resource_RefundMsg::RefundType)
            .Field("RefundAmount", &Resource_RefundMsg::RefundAmount);
    }
};

}  // namespace heft
