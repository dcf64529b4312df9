#pragma once
// The persistent analytics object: keeps itself (and the relays on it) across scene loads.
//
// Relays (LevelEvents, CoinEvents, AdsEvents, ...) follow one pattern: the first instance
// of the run sets its static flag and adds its start handler to Msg::CustomStart, where it
// stays and registers the relay's bus listeners on every bus that starts. The flag is a
// SessionStatic, so a new session starts with every relay unregistered.
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"

namespace heft {

class AnalyticsSdk;

class EventsManager final : public Behaviour {
public:
    static SessionStatic<Ref<EventsManager>> instance;

    // The analytics SDK events go to: the run's, unless one is set (tests).
    static void SetAnalytics(AnalyticsSdk* sdk);
    static AnalyticsSdk* Analytics();
    // A design event with a value, sent at once (not through the gated queue).
    static void SendValued(const std::string& name, float value);
    // The name made of `parts` in a buffer kept for the session.
    static void SendValued(std::initializer_list<std::string_view> parts, float value);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace heft
