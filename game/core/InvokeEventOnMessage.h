#pragma once
// Designer components that wire bus messages to scene events without code.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/data/Event.h"
#include "engine/input/KeyCode.h"

namespace heft {

template <class T>
class TypeBuilder;

class Message;

// Runs eventToInvoke on every message named MsgName (once, with OneTime).
class InvokeEventOnMessage final : public Behaviour {
public:
    static void Reflect(TypeBuilder<InvokeEventOnMessage>& t);
    std::string MsgName;
    bool OneTime = false;
    Event<> eventToInvoke;

    void Start() override;
    void OnMessage(Message& message);
};

// Queues a default message named MsgName when keyCode goes down.
class InvokeMessageOnKey final : public Behaviour {
public:
    static void Reflect(TypeBuilder<InvokeMessageOnKey>& t);
    std::string MsgName;
    KeyCode keyCode = KeyCode::None;
    void Update() override;
};

// Runs OnStart on the component's first frame.
class EventOnStart final : public Behaviour {
public:
    static void Reflect(TypeBuilder<EventOnStart>& t);
    Event<> OnStart;
    void Start() override;
};

}  // namespace heft
