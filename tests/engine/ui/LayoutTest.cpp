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

// Layout is incremental: what changed is laid out, inactive rectangles wait for their
// activation. Each case changes the parent of a stretched child (and of the child's
// top-right badge) in one way; an active child must follow at the next layout, an
// inactive one must be right the moment it is activated, before any layout pass.
struct ParentChangeCase {
    const char* name;
    void (*change)(RectTransform& panel);
    Rect child;  // world rectangles at 1080 x 1920 after the change
    Rect badge;
};

TEST_F(LayoutTest, ParentChangesReachActiveChildrenAtOnceAndInactiveOnesOnActivation) {
    const ParentChangeCase cases[] = {
        {"size", [](RectTransform& p) { p.SetSizeDelta({600, 400}); }, {250, 770, 580, 380}, {780, 1100, 50, 50}},
        {"anchors", [](RectTransform& p) { p.SetAnchors({0, 0}, {1, 1}); }, {-190, -90, 1460, 2100}, {1220, 1960, 50, 50}},
        {"pivot", [](RectTransform& p) { p.SetPivot({0, 0}); }, {550, 970, 380, 180}, {880, 1100, 50, 50}},
        {"moved only", [](RectTransform& p) { p.SetAnchoredPosition({100, -200}); }, {450, 670, 380, 180},
         {780, 800, 50, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Resize(1080, 1920);
        RectTransform* panel = MakeRect("Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
        RectTransform* shown = MakeRect("Shown", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, panel);
        RectTransform* hidden = MakeRect("Hidden", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, panel);
        RectTransform* badge = MakeRect("Badge", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 50}, hidden);
        hidden->gameObject()->SetActive(false);
        Canvas::ForceUpdateCanvases();

        c.change(*panel);
        Canvas::ForceUpdateCanvases();
        auto expectRect = [](Rect got, Rect want) {
            EXPECT_NEAR(got.x, want.x, 1e-3f);
            EXPECT_NEAR(got.y, want.y, 1e-3f);
            EXPECT_NEAR(got.width, want.width, 1e-3f);
            EXPECT_NEAR(got.height, want.height, 1e-3f);
        };
        expectRect(shown->worldRect(), c.child);

        // No layout pass in between: activation alone must place the child and its badge,
        // world position included (what drawing and hit tests read).
        hidden->gameObject()->SetActive(true);
        EXPECT_FALSE(hidden->layoutPending());
        EXPECT_FALSE(badge->layoutPending());
        EXPECT_NEAR(badge->position().x, c.badge.x + 50, 1e-3f);
        EXPECT_NEAR(badge->position().y, c.badge.y + 50, 1e-3f);
        expectRect(hidden->worldRect(), c.child);
        expectRect(badge->worldRect(), c.badge);
        engine->DestroyNow(panel->gameObject());
    }
}

TEST_F(LayoutTest, AScreenShownAfterTheScreenSizeChangedIsLaidOutAndHitAtItsNewPlaceAtOnce) {
    Resize(1080, 1920);
    RectTransform* screen = MakeRect("Screen", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // A button in the top-right corner of the screen.
    Image* button = MakeImage("Button", {0, 0}, {200, 100}, screen);
    auto* brt = dynamic_cast<RectTransform*>(button->transform());
    brt->Set({1, 1}, {1, 1}, {1, 1}, {0, 0}, {200, 100});
    screen->gameObject()->SetActive(false);

    Resize(540, 1400);  // scale 0.5; the reference-unit screen is 1080 x 2800
    EXPECT_TRUE(screen->layoutPending());  // not laid out while hidden

    screen->gameObject()->SetActive(true);
    // Straight to the event system, no layout first: the hit test reads the new rectangle.
    EXPECT_EQ(events->RaycastTopmost({540 - 50, 1400 - 25}), button->gameObject());
    // Where the stale rectangle would be: the old screen centred in the taller one.
    EXPECT_EQ(events->RaycastTopmost({490, 1155}), nullptr);
    Rect r = brt->worldRect();
    EXPECT_NEAR(r.xMax(), 540, 1e-3f);
    EXPECT_NEAR(r.yMax(), 1400, 1e-3f);
    EXPECT_NEAR(r.width, 100, 1e-3f);
}

TEST_F(LayoutTest, AnchorsSetByCodeTakeEffectAndHitTestsFollowThem) {
    Resize(1080, 1920);
    Image* button = MakeImage("Button", {0, 0}, {200, 100});
    auto* rt = dynamic_cast<RectTransform*>(button->transform());
    ASSERT_EQ(events->RaycastTopmost({540, 960}), button->gameObject());

    // Active: at once, without a layout pass.
    rt->SetAnchors({0, 0}, {0, 0});
    EXPECT_EQ(events->RaycastTopmost({5, 5}), button->gameObject());
    EXPECT_EQ(events->RaycastTopmost({540, 960}), nullptr);

    // Hidden while its anchors change, then shown again.
    button->gameObject()->SetActive(false);
    rt->SetAnchorMin({1, 0});
    rt->SetAnchorMax({1, 0});
    button->gameObject()->SetActive(true);
    EXPECT_EQ(events->RaycastTopmost({1075, 5}), button->gameObject());
    EXPECT_EQ(events->RaycastTopmost({5, 5}), nullptr);

    // A stretched anchor spread resizes it with the screen at the next layout.
    rt->SetAnchors({0, 0}, {1, 0});
    rt->SetSizeDelta({0, 100});
    Resize(540, 960);
    EXPECT_EQ(events->RaycastTopmost({10, 10}), button->gameObject());
    EXPECT_EQ(events->RaycastTopmost({530, 10}), button->gameObject());
}

// Coin pluses fly and pointers follow a finger by moving their rectangles from code: the
// layout must keep them where they were put, until their anchored values are set again.
TEST_F(LayoutTest, CodeThatMovesARectangleMovesItsAnchoredPlaceAndTheLayoutKeepsIt) {
    Resize(1080, 1920);
    RectTransform* rt = MakeRect("Moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 100});
    EXPECT_NEAR(rt->position().x, 550, 1e-3f);

    rt->SetPosition({100, 100, 0});
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(rt->position().x, 100, 1e-3f);
    EXPECT_NEAR(rt->position().y, 100, 1e-3f);
    EXPECT_NEAR(rt->anchoredPosition().x, -440, 1e-3f);
    EXPECT_NEAR(rt->anchoredPosition().y, -860, 1e-3f);

    // A rectangle made without any setter and moved at once keeps its place too.
    GameObject* bare = Make("Bare", canvasObject->transform());
    auto* brt = bare->AddComponent<RectTransform>();
    brt->SetLocalPosition({-300, 7, 0});
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(brt->position().x, 240, 1e-3f);
    EXPECT_NEAR(brt->position().y, 967, 1e-3f);

    // The anchored value set afterwards wins again.
    rt->SetAnchoredPosition({0, 0});
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(rt->position().x, 540, 1e-3f);
    EXPECT_NEAR(rt->position().y, 960, 1e-3f);
}

}  // namespace
}  // namespace heft::test
