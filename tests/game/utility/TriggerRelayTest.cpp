// TriggerRelay: each contact kind is relayed only when its flag is set, with the other
// collider; OneTime lets the first relayed contact of any kind through and no other.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/utility/TriggerRelay.h"
#include "tests/support/TestWorld.h"

namespace heft::test {
namespace {

class TriggerRelayTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        relay = Make("Zone")->AddComponent<TriggerRelay>();
        other = Make("Other")->AddComponent<BoxCollider>();
        relay->OnEnter.AddListener([this](Collider* c) { seen.push_back("enter:" + c->gameObject()->name()); });
        relay->OnStay.AddListener([this](Collider* c) { seen.push_back("stay:" + c->gameObject()->name()); });
        relay->OnExit.AddListener([this](Collider* c) { seen.push_back("exit:" + c->gameObject()->name()); });
    }
    void AllKinds() {
        relay->OnTriggerEnter(*other);
        relay->OnTriggerStay(*other);
        relay->OnTriggerExit(*other);
    }
    TriggerRelay* relay = nullptr;
    BoxCollider* other = nullptr;
    std::vector<std::string> seen;
};

TEST_F(TriggerRelayTest, OnlyTheKindsItIsSetForAreRelayed) {
    AllKinds();  // by default only entering
    EXPECT_EQ(seen, std::vector<std::string>{"enter:Other"});
    seen.clear();
    relay->CollisionEnter = false;
    relay->CollisionStay = true;
    relay->CollisionExit = true;
    AllKinds();
    EXPECT_EQ(seen, (std::vector<std::string>{"stay:Other", "exit:Other"}));
}

TEST_F(TriggerRelayTest, OneTimeRelaysTheFirstContactOfAnyKindOnly) {
    relay->OneTime = true;
    relay->CollisionEnter = false;
    relay->CollisionStay = true;
    relay->CollisionExit = true;
    relay->OnTriggerEnter(*other);  // not relayed: does not use up the one time
    EXPECT_FALSE(relay->didCollide());
    AllKinds();
    AllKinds();
    EXPECT_EQ(seen, std::vector<std::string>{"stay:Other"});
}

}  // namespace
}  // namespace heft::test
