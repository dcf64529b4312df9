/*
 * Links scene events to the message bus in both directions. One component registers a handler at
 * Start and runs its event from it, another polls a key each frame and queues a message, and the
 * last runs its event straight from Start.
 */
#include "game/core/InvokeEventOnMessage.h"

#include "engine/reflect/TypeBuilder.h"

#include "engine/core/Debug.h"
#include "game/core/GameInput.h"
#include "game/core/Msg.h"

namespace heft {

void InvokeEventOnMessage::Start() {
    // A name that resolves to no message type gives null here; AddListener then logs and registers
    // nothing.
    Msg::AddListener(Msg::GetType(MsgName), Msg::MessageHandleDelegate(this, &InvokeEventOnMessage::OnMessage));
}

void InvokeEventOnMessage::OnMessage(Message&) {
    eventToInvoke.Invoke();
    if (OneTime)
        Msg::RemoveListener(Msg::GetType(MsgName), Msg::MessageHandleDelegate(this, &InvokeEventOnMessage::OnMessage));
}

void InvokeMessageOnKey::Update() {
    if (keyCode == KeyCode::None || !GameInput::GetKeyDown(keyCode)) return;
    MessagePtr m = Msg::GetMessage(MsgName);
    if (!m) {
        Debug::LogWarning(Str("InvokeMessageOnKey: no message type named \"", MsgName, "\""));
        return;
    }
    // Only queued: handlers run when the bus drains, and a message whose type has never had a
    // listener is dropped.
    Msg::QueueMsg(m);
}

void EventOnStart::Start() {
    OnStart.Invoke();
}

void InvokeEventOnMessage::Reflect(TypeBuilder<InvokeEventOnMessage>& t) {
    t.Field("MsgName", &InvokeEventOnMessage::MsgName)
        .Field("OneTime", &InvokeEventOnMessage::OneTime)
        .Field("eventToInvoke", &InvokeEventOnMessage::eventToInvoke);
}
void InvokeMessageOnKey::Reflect(TypeBuilder<InvokeMessageOnKey>& t) {
    t.Field("MsgName", &InvokeMessageOnKey::MsgName).Field("keyCode", &InvokeMessageOnKey::keyCode);
}
void EventOnStart::Reflect(TypeBuilder<EventOnStart>& t) { t.Field("OnStart", &EventOnStart::OnStart); }

}  // namespace heft
