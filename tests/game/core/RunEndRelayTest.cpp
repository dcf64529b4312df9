/*
 * Checks that a finish or a death reported on the message bus turns into a Game_EndGame only after
 * a delay, and that one run ends once. The fixture puts a RunEndRelay and a listener in one world;
 * the listener writes each end as text into a vector held by the fixture. The tests queue player
 * messages, step time and compare that vector.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameMessages.h"
#include "game/core/RunEndRelay.h"
#include "game/player/PlayerMessages.h"
#include "tests/game/core/BusFixture.h"

namespace heft::test {
namespace {

class EndListener final : public Behaviour {
public:
    std::vector<std::string>* ends = nullptr;
    void Start() override { Msg::AddListener<Game_EndGame>(this, &EndListener::On); }
    void On(Game_EndGame& m) { ends->push_back((m.success ? "win:" : "loss:") + m.deathReason); }
};

class RunEndRelayTest : public BusWorld {
protected:
    void SetUp() override {
        BusWorld::SetUp();
        TypeRegistry::Instance().Add<Player_Msg_Death>("Player_Msg_Death");
        TypeRegistry::Instance().Add<Player_Msg_FinishLine>("Player_Msg_FinishLine");
        relay = Make("Relay")->AddComponent<RunEndRelay>();
        Make("Ears")->AddComponent<EndListener>()->ends = &ends;
        Step();
    }
    RunEndRelay* relay = nullptr;
    std::vector<std::string> ends;
};

TEST_F(RunEndRelayTest, FinishWinsAfterItsDelayAndDeathLosesWithItsReason) {
    struct Case {
        bool finish;
        float delay;
        std::string expected;
    };
    // The end is bracketed: nothing at delay - 0.1 s, exactly one end 0.25 s later. For the finish
    // these points are 0.7 s and 0.95 s.
    for (const Case& c : {Case{true, 0.8f, "win:"}, Case{false, 1.0f, "loss:fallen"}}) {
        SCOPED_TRACE(c.expected);
        ends.clear();
        Msg::Queue<Game_GameStarted>(1);
        Step();
        if (c.finish) Msg::Queue<Player_Msg_FinishLine>();
        else Msg::Queue<Player_Msg_Death>(std::string("fallen"));
        StepSeconds(c.delay - 0.1f);
        EXPECT_TRUE(ends.empty());
        StepSeconds(0.25f);
        EXPECT_EQ(ends, std::vector<std::string>{c.expected});
    }
}

TEST_F(RunEndRelayTest, RepeatedFallsAndAFinishAfterADeathEndTheRunOnce) {
    Msg::Queue<Player_Msg_Death>(std::string("fallen"));
    Step();
    Msg::Queue<Player_Msg_Death>(std::string("fallen"));
    Msg::Queue<Player_Msg_FinishLine>();
    // Two seconds exceed both delays, so a second end would already be in the vector.
    StepSeconds(2.0f);
    EXPECT_EQ(ends, std::vector<std::string>{"loss:fallen"});
}

}  // namespace
}  // namespace heft::test
