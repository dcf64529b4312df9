/*
 * Steps a test world through time and reads back what three scene behaviours did to their objects.
 * The two hiding tests add the component while its object is inactive, so its range is filled in
 * before the object is shown, then read the active flag on both sides of the delay. The spin test
 * turns two objects over the same frames and compares their y angles.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "game/library/DisableAfterOnEnable.h"
#include "game/library/RotateObject.h"
#include "tests/support/TestWorld.h"

namespace heft::test {
namespace {

using SceneBehaviours = TestWorld;

TEST_F(SceneBehaviours, HiddenAgainAfterItsDelayEveryTimeItIsShown) {
    // Set up while hidden: the delay is drawn when the object is shown.
    GameObject* hint = Make("Hint");
    hint->SetActive(false);
    auto* d = hint->AddComponent<DisableAfterOnEnable>();
    d->minRange = d->maxRange = 1.0f;
    for (int shown = 0; shown < 2; ++shown) {
        SCOPED_TRACE(shown);
        hint->SetActive(true);
        StepSeconds(0.9f);
        EXPECT_TRUE(hint->activeSelf());
        StepSeconds(0.2f);
        EXPECT_FALSE(hint->activeSelf());
    }
}

TEST_F(SceneBehaviours, ASwappedRangeStillHidesWithinIt) {
    GameObject* hint = Make("Hint");
    hint->SetActive(false);
    auto* d = hint->AddComponent<DisableAfterOnEnable>();
    d->minRange = 2.0f;
    d->maxRange = 1.0f;
    hint->SetActive(true);
    // 0.95 s is short of the lower bound 1, and 0.95 + 1.1 = 2.05 s is past the upper bound 2.
    StepSeconds(0.95f);
    EXPECT_TRUE(hint->activeSelf());
    StepSeconds(1.1f);
    EXPECT_FALSE(hint->activeSelf());
}

TEST_F(SceneBehaviours, SpinIsPerSecondForRotateObjectAndPerFrameForRotator) {
    GameObject* a = Make("Coin");
    a->AddComponent<RotateObject>()->Speed = {0, 90, 0};
    GameObject* b = Make("Fan");
    b->AddComponent<Rotator>()->rotate = {0, 1, 0};
    // 30 frames of 1/60 s make 0.5 s, so 90 degrees a second gives 45 and 1 degree a frame gives
    // 30.
    Step(30, 1.0f / 60.0f);
    // RotateObject turns the other way round (its "right" is always set): -90 deg/s.
    EXPECT_NEAR(a->transform()->eulerAngles().y, 360.0f - 45.0f, 0.5f);
    EXPECT_NEAR(b->transform()->eulerAngles().y, 30.0f, 0.5f);
}

}  // namespace
}  // namespace heft::test
