// The physics benchmark scene and its end-of-run check: the check's figures are what the
// bench compares with the peer engine's scene, so they must count what they claim.
#include <gtest/gtest.h>

#include "app/BenchRun.h"
#include "app/PhysicsBenchScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/TestWorld.h"

namespace heft::app {
namespace {

class PhysicsBenchSceneTest : public test::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Time::SetFixedDeltaTime(kBenchStep);
        engine->AddSystem<PhysicsWorld>(100);
        BuildPhysicsBenchScene();
    }
    std::vector<GameObject*> Boxes() const {
        std::vector<GameObject*> out;
        for (const auto& go : engine->activeScene()->objects())
            if (go->GetComponent<Rigidbody>()) out.push_back(go.get());
        return out;
    }
};

TEST_F(PhysicsBenchSceneTest, CheckReportsTheGridAndTheCharacterAsBuilt) {
    const PhysicsBenchState s = CheckPhysicsBenchScene();
    EXPECT_EQ(s.boxes, 500);
    EXPECT_EQ(s.fellThrough, 0);
    EXPECT_EQ(s.sleeping, 0);
    EXPECT_FLOAT_EQ(s.boxYMin, 1.0f);
    EXPECT_FLOAT_EQ(s.boxYMax, 5.0f);
    EXPECT_FLOAT_EQ(s.capsule.z, -30.0f);
}

TEST_F(PhysicsBenchSceneTest, CheckCountsBoxesBelowTheGroundAndAsleepAndFollowsTheWalk) {
    Step(10, kBenchStep);
    std::vector<GameObject*> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 500u);
    boxes[0]->transform()->SetPosition({0, -5, 0});
    boxes[1]->transform()->SetPosition({0, -0.5f, 0});  // in the ground, not through it
    boxes[2]->GetComponent<Rigidbody>()->Sleep();
    const PhysicsBenchState s = CheckPhysicsBenchScene();
    EXPECT_EQ(s.fellThrough, 1);
    EXPECT_EQ(s.sleeping, 1);
    EXPECT_FLOAT_EQ(s.boxYMin, -5.0f);
    // Ten steps at 3 m/s along +z.
    EXPECT_NEAR(s.capsule.z, -30.0f + 10 * 3.0f * kBenchStep, 0.01f);
}

}  // namespace
}  // namespace heft::app
