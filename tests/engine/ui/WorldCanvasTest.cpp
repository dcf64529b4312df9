/*
 * Checks how a world-space canvas reaches the screen through the cameras. The fixture sets up one
 * camera and a red label, and each test adds the render and UI systems itself because the mode
 * differs. The first test runs without a GPU and reads the submissions recorded in a frame: one
 * for each pairing of camera and visible world canvas, then the screen overlay. The second opens
 * an offscreen window, renders for real and reads back the centre pixel to see whether label or
 * wall won the depth test.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/SessionState.h"
#include "engine//platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/ui/UITestWorld.h"

namespace heft::test {
namespace {

// A camera at z = -3 looking along +z at a world-space canvas: a 1 m red square at the
// origin (a label over a level object).
class WorldCanvasTest : public UITestWorld {
protected:
    void SetUp() override {
        UITestWorld::SetUp();
        GameObject* go = Make("Main Camera");
        go->transform()->SetPosition({0, 0, -3});
        cam = go->AddComponent<Camera>();
        cam->clearFlags = CameraClearFlags::SolidColor;
        cam->backgroundColor = {0, 0, 1, 1};
        label = Make("Label");
        // 100 units at the scale of 0.01 set below make a square 1 m wide.
        label->AddComponent<RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
        label->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
        label->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
        label->AddComponent<Image>()->SetColor({1, 0, 0, 1});
    }
    void TearDown() override {
        UITestWorld::TearDown();
        SessionState::Reset();  // the screen size the window gave
    }
    // Null mode unless a test opened a GL context first.
    RenderSystem& AddRendering(RenderSystem::Mode mode = RenderSystem::Mode::Null) {
        auto& render = engine->AddSystem<RenderSystem>(100, mode);
        // These tests add no InputSystem, so the UI system is told not to read one.
        engine->AddSystem<UISystem>(50, true).readInput = false;
        return render;
    }
    // The view matrix is applied first, then the projection, so the product takes world positions
    // to clip space.
    static Matrix4x4 ViewProj(const Camera& c) { return c.projectionMatrix() * c.worldToCameraMatrix(); }

    Camera* cam = nullptr;
    GameObject* label = nullptr;
};

TEST_F(WorldCanvasTest, EachCameraPassSubmitsTheWorldCanvasesItSeesBeforeTheScreenOverlay) {
    RenderSystem& render = AddRendering();
    MakeImage("Hud", {0, 0}, {100, 100});
    Camera* second = nullptr;
    // The changes add up: each case starts from the state the previous one left, and the later
    // ones use the camera that the second case creates, so their order matters. worldLists counts
    // pairs of camera and canvas, not canvases.
    struct Case {
        const char* name;
        std::function<void()> change;
        int worldLists;
    };
    const Case cases[] = {
        {"one camera", [] {}, 1},
        {"a second camera draws it too",
         [&] {
             second = Make("Second")->AddComponent<Camera>();
             // Placed away from the main camera, so the two have different view matrices and a
             // submission carrying the wrong one would show.
             second->transform()->SetPosition({1, 0, -5});
         },
         2},
        {"a layer both cameras cull", [&] { label->SetLayer(5); cam->cullingMask = second->cullingMask = ~(1 << 5); }, 0},
        {"culled by one camera only", [&] { second->cullingMask = -1; }, 1},
        {"an inactive canvas", [&] { label->SetActive(false); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        Step();
        const auto& subs = render.drawLists().submissions();
        // One more than the world lists, for the screen overlay. With two cameras that makes 3
        // submissions; with the label culled by both, just 1.
        ASSERT_EQ(subs.size(), static_cast<size_t>(c.worldLists + 1));
        for (int i = 0; i < c.worldLists; ++i) {
            const DrawListRenderer::Submission& s = subs[static_cast<size_t>(i)];
            ASSERT_NE(s.camera, nullptr);
            EXPECT_TRUE(s.depthTest) << "world labels hide behind the scene";
            EXPECT_EQ(s.indices, 6u) << "the label's one quad";
            // No model matrix is included although the label is scaled by 0.01, so the submitted
            // vertices must already be in world space.
            const Matrix4x4 vp = ViewProj(*s.camera);
            for (int k = 0; k < 16; ++k) EXPECT_FLOAT_EQ(s.matrix.data()[k], vp.data()[k]) << "element " << k;
        }
        // The overlay comes last and has no camera, which is what tells it from a world list.
        const DrawListRenderer::Submission& hud = subs.back();
        EXPECT_EQ(hud.camera, nullptr);
        EXPECT_FALSE(hud.depthTest);
        EXPECT_EQ(hud.indices, 6u) << "the screen canvas holds only the HUD image";
    }
}

class WorldCanvasRenderTest : public WorldCanvasTest {
protected:
    void TearDown() override {
        WorldCanvasTest::TearDown();  // the engine and its renderer go before the context
        window.Close();
    }
    // Opened by the test itself and not in SetUp, so a machine without a GL context can skip.
    Window window;
};

TEST_F(WorldCanvasRenderTest, CameraPassDrawsTheCanvasDepthTestedAgainstTheScene) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "GL driver under LeakSanitizer (see DemoScreenTest)";
#endif
    WindowOptions o;
    o.width = 64;
    o.height = 32;
    o.offscreen = true;
    std::string error;
    if (!window.Open(o, error)) GTEST_SKIP() << "no GL context here: " << error;
    // Needs the open window: the renderer is initialised with that window's GL functions.
    RenderSystem& render = AddRendering(RenderSystem::Mode::Gpu);
    ASSERT_TRUE(render.Initialise(window.gles(), error)) << error;
    {
        Material unlit("Unlit");
        unlit.SetColor("_Color", {0, 1, 0, 1});
        GameObject* wall = Make("Wall");
        wall->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Builtin("Quad"));
        // The renderer is given the address of a local material, so the frames are all drawn
        // inside this block, while it is alive.
        wall->AddComponent<MeshRenderer>()->SetSharedMaterial(&unlit);
        wall->transform()->SetLocalScale({4, 4, 1});
        std::vector<uint8_t> px;
        int w = 0, h = 0;
        auto centre = [&] {
            Step();
            EXPECT_TRUE(render.ReadPixels(px, w, h));
            // The offset of the middle pixel at 4 bytes each: for 64 x 32 it is (16 * 64 + 32) * 4
            // = 4224. Red, green and blue are then packed as 0xRRGGBB and alpha is left out.
            const size_t i = (static_cast<size_t>(h / 2) * static_cast<size_t>(w) + static_cast<size_t>(w / 2)) * 4;
            return static_cast<uint32_t>(px[i]) << 16 | static_cast<uint32_t>(px[i + 1]) << 8 | px[i + 2];
        };
        struct Case {
            const char* name;
            float wallZ;  // the canvas is at z = 0
            uint32_t colour;
        };
        // The camera is at z = -3, so the label is 3 m away and the wall 4 m or 2 m. Nothing but
        // the wall's depth differs between the cases; a label drawn without a depth test would be
        // red in both.
        const Case cases[] = {
            {"the wall behind the label", 1.0f, 0xFF0000u},
            {"the wall in front of the label", -1.0f, 0x00FF00u},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            wall->transform()->SetPosition({0, 0, c.wallZ});
            EXPECT_EQ(centre(), c.colour);
        }
        label->SetActive(false);
        wall->SetActive(false);
        EXPECT_EQ(centre(), 0x0000FFu) << "the clear colour once both are gone";
    }
}

}  // namespace
}  // namespace heft::test
