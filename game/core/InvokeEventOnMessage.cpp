#include "game/core/InvokeEventOnMessage.h"

#include "engine/core/Debug.h"
#include "game/core/Msg.h"

namespace heft {

void InvokeEventOnMessage::Start() {
    Msg::AddListener(Msg::GetType(MsgName), Msg::MessageHandleDelegate(this, &InvokeEventOnMessage::OnMessage));
}

void InvokeEventOnMessage::OnMessage(Message&) {
    if (!eventToInvoke.empty()) eventToInvoke.Invoke();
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
    Msg::QueueMsg(m);
}

void EventOnStart::Start() {
    if (!OnStart.empty()) OnStart.Invoke();
}

}  // namespace heft
