#pragma once
// The two halves of the progress bar's distance: the object that moves and the finish
// point. Nothing in the game sends them; a level that wants the bar queues both.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/Message.h"

namespace heft {

struct Progress_TrackingTransformMsg final : Message {
    static constexpr std::string_view TypeName = "Progress_TrackingTransformMsg";
    Progress_TrackingTransformMsg() : Message(TypeName) {}
    explicit Progress_TrackingTransformMsg(Transform* t) : Message(TypeName), trackingTransform(t) {}
    Ref<Transform> trackingTransform;
    static void Reflect(TypeBuilder<Progress_TrackingTransformMsg>& t) {
        t.Base<Message>().Field("trackingTransform", &Progress_TrackingTransformMsg::trackingTransform);
    }
};

struct Progress_EndTransformMsg final : Message {
    static constexpr std::string_view TypeName = "Progress_EndTransformMsg";
    Progress_EndTransformMsg() : Message(TypeName) {}
    explicit Progress_EndTransformMsg(Transform* t) : Message(TypeName), endTransform(t) {}
    Ref<Transform> endTransform;
    static void Reflect(TypeBuilder<Progress_EndTransformMsg>& t) {
        t.Base<Message>().Field("endTransform", &Progress_EndTransformMsg::endTransform);
    }
};

}  // namespace heft
