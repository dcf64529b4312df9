#pragma once
// A headless world with a bus in its scene and an empty settings store; TestWorld resets
// the session state.
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/data/DataTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/ads/AdsTypes.h"
#include "game/analytics/GameAnalyticsTypes.h"
#include "game/core/GameCoreTypes.h"
#include "game/utility/FeedbackServiceTypes.h"
#include "game/utility/UtilityTypes.h"
#include "game/core/GameInput.h"
#include "game/core/GamePrefs.h"
#include "game/core/Msg.h"
#include "tests/support/TestWorld.h"

namespace heft::test {

struct Probe_A final : Message {
    static constexpr std::string_view TypeName = "Probe_A";
    Probe_A() : Message(TypeName) {}
    explicit Probe_A(int v) : Message(TypeName), value(v) {}
    int value = 0;
    static void Reflect(TypeBuilder<Probe_A>& t) { t.Base<Message>().Field("value", &Probe_A::value); }
};
struct Probe_B final : Message {
    static constexpr std::string_view TypeName = "Probe_B";
    Probe_B() : Message(TypeName) {}
    static void Reflect(TypeBuilder<Probe_B>& t) { t.Base<Message>(); }
};

// Records every message it gets as "<name>:<type>" into a shared journal.
class Recorder final : public Behaviour {
public:
    Journal* journal = nullptr;
    std::string label;
    void OnAny(Message& m) { journal->Add(label + ":" + std::string(m.type)); }
    void OnA(Probe_A& m) { journal->Add(label + ":A" + std::to_string(m.value)); }
};

// The game types these tests use, registered once per process as the app does.
inline void RegisterGameTypes() {
    TypeRegistry& r = TypeRegistry::Instance();
    RegisterDataTypes(r);
    RegisterPhysicsTypes(r);
    RegisterUtilityTypes(r);
    RegisterGameCoreTypes(r);
    RegisterAnalyticsTypes(r);
    RegisterAdsTypes(r);
    RegisterFeedbackServiceTypes(r);
}

class BusWorld : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        GamePrefs::DeleteAll();
        RegisterGameTypes();
        TypeRegistry::Instance().Add<Probe_A>("Probe_A");
        TypeRegistry::Instance().Add<Probe_B>("Probe_B");
        input = &engine->AddSystem<InputSystem>(0);
        bus = Make("Bus")->AddComponent<Msg>();
    }
    void TearDown() override {
        TestWorld::TearDown();
        GamePrefs::DeleteAll();  // saved data, not session state: the store is the test's own
    }
    Recorder* MakeRecorder(const std::string& label) {
        auto* r = Make(label)->AddComponent<Recorder>();
        r->journal = &journal;
        r->label = label;
        return r;
    }

    Msg* bus = nullptr;
    InputSystem* input = nullptr;
    Journal journal;
};

}  // namespace heft::test
