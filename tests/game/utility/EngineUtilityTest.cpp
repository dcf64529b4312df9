/*
 * Checks small read-only helpers against a real physics body and a real animator instead of fakes.
 * Each test adds just the engine system it needs, changes the state through the component and then
 * asks the helper about it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/utility/AnimatorUtility.h"
#include "game/utility/RigidBodyUtility.h"
#include "tests/support/TestWorld.h"

namespace heft {
namespace {

class RigidBodyUtilityTest : public test::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        engine->AddSystem<PhysicsWorld>(100);
    }
};

TEST_F(RigidBodyUtilityTest, VelocityShortcuts) {
    GameObject* box = Make("Box");
    box->AddComponent<BoxCollider>();
    auto* body = box->AddComponent<Rigidbody>();
    // Without gravity the body is still at rest after the step, as the first two checks need.
    body->SetUseGravity(false);
    Step(1, 0.02f);
    EXPECT_TRUE(RigidBodyUtility::isGrounded(*body));
    // A zero velocity cannot be normalised, so the helper must return 0 here.
    EXPECT_EQ(RigidBodyUtility::NormalizedZ(*body), 0.0f);  // at rest: no direction
    // Grounded is judged by vertical speed, not by contact: 0.05 is small enough to pass, while -2
    // is not. The length of (3, 0.05, 4) is about 5, so the normalised z is 4 / 5 = 0.8.
    body->SetVelocity({3, 0.05f, 4});
    EXPECT_TRUE(RigidBodyUtility::isGrounded(*body));
    EXPECT_NEAR(RigidBodyUtility::YVelocity(*body), 0.05f, 1e-5f);
    EXPECT_NEAR(RigidBodyUtility::NormalizedZ(*body), 0.8f, 1e-3f);
    body->SetVelocity({0, -2, 0});
    EXPECT_FALSE(RigidBodyUtility::isGrounded(*body));
}

class AnimatorUtilityTest : public test::TestWorld {};

// Both states share one looping clip, so the answer can differ only by state name. A missing
// controller gives false.
TEST_F(AnimatorUtilityTest, NamesTheCurrentStateOfTheFirstLayer) {
    engine->AddSystem<AnimationSystem>(0);
    nlohmann::json clip = {{"length", 1}, {"loop", true}, {"curves", nlohmann::json::array()}};
    nlohmann::json ctl = {{"layers",
                           {{{"name", "Base"},
                             {"defaultState", "Idle"},
                             {"states", {{{"name", "Idle"}, {"motion", clip}}, {{"name", "Run"}, {"motion", clip}}}}}}}};
    auto controller = ParseAnimatorController(ctl, "hero.json");
    ASSERT_NE(controller, nullptr);
    auto* animator = Make("Hero")->AddComponent<Animator>();
    EXPECT_FALSE(AnimatorUtility::isPlaying(*animator, "Idle"));  // no controller yet
    animator->SetController(controller.get());
    Step();
    EXPECT_TRUE(AnimatorUtility::isPlaying(*animator, "Idle"));
    animator->Play("Run");
    // Play is followed by a step before the query, so the animation system has moved to the new
    // state.
    Step();
    EXPECT_TRUE(AnimatorUtility::isPlaying(*animator, "Run"));
    EXPECT_FALSE(AnimatorUtility::isPlaying(*animator, "Idle"));
}

}  // namespace
}  // namespace heft
