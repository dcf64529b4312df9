#pragma once
// The design-event queue of the app run: events wait until the analytics gate opens,
// then every frame sends all that are queued, oldest first.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"

namespace heft {

class GAEvents final : public Behaviour {
public:
    static SessionStatic<Ref<GAEvents>> instance;
    static SessionStatic<bool> alreadyInitialized;

    static void AddDesignEvent(const std::string& name);
    // The name made of `parts`, written into a queue slot that keeps its capacity, so a name
    // put together from pieces builds no string: AddDesignEvent({"Level:Win:", name}).
    static void AddDesignEvent(std::initializer_list<std::string_view> parts);
    static void StartSendingMsgs();

    // Where a design event goes instead of the analytics SDK of the run (tests).
    using Sender = std::function<void(std::string_view name)>;
    static void SetSender(Sender sender);

    size_t pendingCount() const { return count_; }
    bool gateOpen() const { return canSendMsgs; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Ring of queued names from head_; slots keep their strings' capacity between events.
    static constexpr size_t kSlotChars = 96;  // room made in each slot: names are shorter
    std::vector<std::string> slots_;
    size_t head_ = 0, count_ = 0;
    std::string& NextSlot();
    void Grow();  // twice the slots (16 at first), the queued names kept in order
    std::string sending_;  // the name being sent
    bool canSendMsgs = false;
};

}  // namespace heft
