#pragma once
// Designer components that wire bus messages to scene events without code.
#include <string>

#include "engine/core/Behaviour.h"
#include "game/core/ActionList.h"
#include "game/core/GameInput.h"

namespace heft {

class Message;

// Runs eventToInvoke on every message named MsgName (once, with OneTime).
class InvokeEventOnMessage final : public Behaviour {
public:
    std::string MsgName;
    bool OneTime = false;
    ActionList eventToInvoke;

    void Start() override;
    void OnMessage(Message& message);
};

// Queues a default message named MsgName when keyCode goes down.
class InvokeMessageOnKey final : public Behaviour {
public:
    std::string MsgName;
    KeyCode keyCode = KeyCode::None;
    void Update() override;
};

// Runs OnStart on the component's first frame.
class EventOnStart final : public Behaviour {
public:
    ActionList OnStart;
    void Start() override;
};

}  // namespace heft
