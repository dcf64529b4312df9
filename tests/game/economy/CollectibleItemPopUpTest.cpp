// The pop-up pickup: standing in its zone for FullTime runs the owner's callback; staying on
// runs it again only after FullTimeAfterFirstUse, and stepping out starts the fill over.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/powerups/CollectibleItem_PopUp.h"
#include "tests/support/TestWorld.h"

namespace heft::test {
namespace {

class CollectibleItemPopUpTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        item = Make("Pickup")->AddComponent<CollectibleItem_PopUp>();
        item->FullTime = 0.5f;
        item->FullTimeAfterFirstUse = 2.0f;
        item->Initialize(Action([this] { ++taken; }));
        GameObject* p = Make("Player");
        p->SetTag("Player");
        player = p->AddComponent<BoxCollider>();
        GameObject* o = Make("Crate");
        other = o->AddComponent<BoxCollider>();
    }
    CollectibleItem_PopUp* item = nullptr;
    BoxCollider* player = nullptr;
    BoxCollider* other = nullptr;
    int taken = 0;
};

TEST_F(CollectibleItemPopUpTest, FiresAfterItsTimeThenAgainOnlyAfterTheLongerTime) {
    item->OnTriggerEnter(*other);
    StepSeconds(1.0f);
    EXPECT_EQ(taken, 0) << "only the player fills it";
    item->OnTriggerEnter(*player);
    StepSeconds(0.4f);
    EXPECT_EQ(taken, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(taken, 1);
    EXPECT_FLOAT_EQ(item->FullTime, 2.0f);
    // Still inside: the fill restarted with the longer time.
    EXPECT_TRUE(item->IsActivated());
    StepSeconds(1.5f);
    EXPECT_EQ(taken, 1);
    item->OnTriggerExit(*player);
    item->OnTriggerEnter(*player);
    StepSeconds(1.9f);
    EXPECT_EQ(taken, 1) << "leaving the zone starts the fill over";
    StepSeconds(0.2f);
    EXPECT_EQ(taken, 2);
}

}  // namespace
}  // namespace heft::test
