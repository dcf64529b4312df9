#pragma once
// The design-event queue of the app run: events wait until the analytics gate opens,
// then every frame sends all that are queued, oldest first.
#include <deque>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"

namespace heft {

class GAEvents final : public Behaviour {
public:
    static SessionStatic<Ref<GAEvents>> instance;
    static SessionStatic<bool> alreadyInitialized;

    static void AddDesignEvent(const std::string& name);
    static void StartSendingMsgs();

    // Where a design event goes instead of the analytics SDK of the run (tests).
    using Sender = void (*)(std::string_view name);
    static void SetSender(Sender sender);

    size_t pendingCount() const { return DesignEvents.size(); }
    bool gateOpen() const { return canSendMsgs; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::deque<std::string> DesignEvents;
    bool canSendMsgs = false;
};

}  // namespace heft
