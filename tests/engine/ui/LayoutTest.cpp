// Rectangles placed by anchors, pivots and the canvas scaler at several screen sizes.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/ui/UITestWorld.h"

namespace heft::test {
namespace {

struct ScaleCase {
    Vector2 screen;
    float match;
    float expected;
};

TEST(CanvasScalerTest, ScaleFactorFollowsWidthHeightOrTheirLogBlend) {
    const ScaleCase cases[] = {
        {{1080, 1920}, 0.0f, 1.0f},
        {{540, 960}, 0.0f, 0.5f},
        {{540, 960}, 1.0f, 0.5f},
        {{1080, 2340}, 0.0f, 1.0f},
        {{1080, 2340}, 1.0f, 2340.0f / 1920.0f},
        {{720, 1920}, 0.5f, std::sqrt(720.0f / 1080.0f)},
    };
    CanvasScaler s;
    for (const auto& c : cases) {
        s.matchWidthOrHeight = c.match;
        EXPECT_NEAR(s.ComputeScaleFactor(c.screen), c.expected, 1e-4f) << c.screen.x << "x" << c.screen.y;
    }
}

class LayoutTest : public UITestWorld {};

// Expected pixel rectangles are in reference units times the scale factor.
struct PlaceCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, pos, size;
    Rect expected;  // at the 1080 x 1920 reference
};

TEST_F(LayoutTest, AnchorsAndPivotsPlaceRectanglesAtBothResolutions) {
    const PlaceCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {440, 910, 200, 100}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-20, -30}, {300, 120}, {760, 1770, 300, 120}},
        {"bottom bar stretched", {0, 0}, {1, 0}, {0.5f, 0}, {0, 50}, {-40, 200}, {20, 50, 1040, 200}},
        {"full screen with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200}, {50, 100, 980, 1720}},
        {"pivot off centre", {0.5f, 0}, {0.5f, 0}, {0.25f, 0.75f}, {100, 400}, {400, 200}, {540, 250, 400, 200}},
    };
    std::vector<RectTransform*> rts;
    for (const auto& c : cases) rts.push_back(MakeRect(c.name, c.anchorMin, c.anchorMax, c.pivot, c.pos, c.size));

    for (Vector2 screen : {Vector2{1080, 1920}, Vector2{540, 960}}) {
        Resize(screen.x, screen.y);
        const float s = screen.x / 1080.0f;
        for (size_t i = 0; i < rts.size(); ++i) {
            Rect got = rts[i]->worldRect();
            const Rect& e = cases[i].expected;
            SCOPED_TRACE(testing::Message() << cases[i].name << " at " << screen.x << "x" << screen.y);
            EXPECT_NEAR(got.x, e.x * s, 1e-3f);
            EXPECT_NEAR(got.y, e.y * s, 1e-3f);
            EXPECT_NEAR(got.width, e.width * s, 1e-3f);
            EXPECT_NEAR(got.height, e.height * s, 1e-3f);
        }
    }
}

TEST_F(LayoutTest, ChildrenFollowTheirParentsRectangleAndTallerScreensKeepTopAnchorsAtTheTop) {
    RectTransform* panel = MakeRect("Panel", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -100});
    RectTransform* badge = MakeRect("Badge", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {50, 50}, panel);
    Resize(1080, 1920);
    Rect r = badge->worldRect();
    EXPECT_NEAR(r.x, 60, 1e-3f);
    EXPECT_NEAR(r.yMax(), 1860, 1e-3f);

    // A taller phone at the same width: the scale stays 1, the badge moves up with the top edge.
    Resize(1080, 2340);
    r = badge->worldRect();
    EXPECT_NEAR(r.x, 60, 1e-3f);
    EXPECT_NEAR(r.yMax(), 2280, 1e-3f);

    // Changing the parent lays out the child at once.
    panel->SetSizeDelta({-300, -100});
    EXPECT_NEAR(badge->worldRect().x, 160, 1e-3f);
}

TEST_F(LayoutTest, WorldCornersFollowRotationAndSizeWithCurrentAnchors) {
    RectTransform* rt = MakeRect("Bar", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 40});
    Resize(1080, 1920);
    rt->SetSizeWithCurrentAnchors(0, 500);
    EXPECT_NEAR(rt->rect().width, 500, 1e-3f);
    EXPECT_NEAR(rt->sizeDelta().x, 500 - 1080, 1e-3f);

    rt->SetLocalEulerAngles({0, 0, 90});
    Vector3 c[4];
    rt->GetWorldCorners(c);
    // Bottom-left of the unrotated bar is now at the bottom-right of the rotated one.
    EXPECT_NEAR(c[0].x, 540 + 20, 1e-2f);
    EXPECT_NEAR(c[0].y, 960 - 250, 1e-2f);
    EXPECT_TRUE(rt->ContainsWorldPoint({540, 960 + 200}));
    EXPECT_FALSE(rt->ContainsWorldPoint({540 + 200, 960}));
}

}  // namespace
}  // namespace heft::test
