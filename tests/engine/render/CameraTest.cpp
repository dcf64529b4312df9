/*
 * Checks the camera's conversions between world and screen space against points worked out by
 * hand, and the lookup of the main camera. Each test starts with a camera at the origin looking
 * along +z on a 200 x 100 screen, then changes its pose, near plane, projection or tag. In screen
 * points x and y are pixels from the bottom left, and z is the depth in front of the camera.
 */
#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "tests/support/TestWorld.h"

namespace heft {
namespace {

class CameraTest : public test::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Screen::SetDrawableSize(200, 100);  // aspect 2
        cam = Make("Main Camera")->AddComponent<Camera>();
        cam->fieldOfView = 90;  // tan(45) = 1: at distance d the view is 2d high
    }
    Camera* cam = nullptr;
};

void ExpectNear(Vector3 a, Vector3 b, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST_F(CameraTest, PerspectiveScreenAndWorldAgreeWithHandComputedPoints) {
    // At z = 10 the view is 20 m high and 40 m wide; screen centre (100, 50).
    struct Case {
        Vector3 world, screen;
    };
    // Half the view at depth d is d high and 2d wide. For (10, 0, 10), x is 10 / 20 of the half
    // width, so 100 + 0.5 * 100 = 150. For (4, 2, 2) both ratios are 1, which is the top right
    // corner.
    const Case cases[] = {
        {{0, 0, 10}, {100, 50, 10}},  {{10, 0, 10}, {150, 50, 10}}, {{0, 5, 10}, {100, 75, 10}},
        {{-20, -10, 10}, {0, 0, 10}}, {{4, 2, 2}, {200, 100, 2}},
    };
    for (const Case& c : cases) {
        ExpectNear(cam->WorldToScreenPoint(c.world), c.screen, "world to screen");
        ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world, "screen to world");
    }
}

TEST_F(CameraTest, MovedAndTurnedCameraUsesItsPose) {
    // Turned to look along +x from (1, 2, 3): world +x is depth, world -z is screen right.
    cam->transform()->SetPosition({1, 2, 3});
    cam->transform()->SetEulerAngles({0, 90, 0});
    ExpectNear(cam->WorldToScreenPoint({11, 2, 3}), {100, 50, 10}, "ahead");
    // From z = 3 to -7 is 10 m to the right, half of the 20 m half width at depth 10, hence 50
    // pixels past the centre.
    ExpectNear(cam->WorldToScreenPoint({11, 2, -7}), {150, 50, 10}, "right of centre");
    ExpectNear(cam->ScreenToWorldPoint({100, 75, 10}), {11, 7, 3}, "above centre");
}

TEST_F(CameraTest, ScreenPointToRayStartsOnTheNearPlane) {
    cam->nearClipPlane = 0.5f;
    Ray centre = cam->ScreenPointToRay({100, 50, 0});
    ExpectNear(centre.origin, {0, 0, 0.5f}, "centre origin");
    ExpectNear(centre.direction, {0, 0, 1}, "centre direction");
    // At depth 1 the corner lies at (2, 1, 1), which gives the direction. Scaled to the near plane
    // at 0.5 it gives the origin (1, 0.5, 0.5): the near distance is measured along the view axis,
    // not along the ray.
    Ray corner = cam->ScreenPointToRay({200, 100, 0});
    ExpectNear(corner.direction, Vector3(2, 1, 1).normalized(), "corner direction");
    ExpectNear(corner.origin, {1, 0.5f, 0.5f}, "corner origin");
}

TEST_F(CameraTest, OrthographicIgnoresDepthForPosition) {
    cam->orthographic = true;
    cam->orthographicSize = 5;  // 10 m high, 20 m wide
    ExpectNear(cam->ScreenToWorldPoint({200, 100, 3}), {10, 5, 3}, "corner");
    ExpectNear(cam->WorldToScreenPoint({-10, 0, 50}), {0, 50, 50}, "left edge");
    Ray r = cam->ScreenPointToRay({0, 0, 0});
    ExpectNear(r.direction, {0, 0, 1}, "parallel rays");
}

TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    cam->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), cam);
    // The tag stays on, so this shows that a disabled camera is passed over.
    cam->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace heft
