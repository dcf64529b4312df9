#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/TestWorld.h"

namespace heft {
namespace {

// Renders through the real GL path into an offscreen target (no display needed).
class OffscreenRenderTest : public test::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        WindowOptions o;
        o.width = 64;
        o.height = 32;
        o.offscreen = true;
        std::string error;
        if (!window.Open(o, error)) GTEST_SKIP() << "no GL context here: " << error;
        render = &engine->AddSystem<RenderSystem>(100, RenderSystem::Mode::Gpu);
        ASSERT_TRUE(render->Initialise(window.gles(), error)) << error;
        GameObject* go = Make("Main Camera");
        go->SetTag("MainCamera");
        cam = go->AddComponent<Camera>();
        cam->clearFlags = CameraClearFlags::SolidColor;
        cam->backgroundColor = {0.2f, 0.4f, 0.6f, 1};
    }
    void TearDown() override {
        TestWorld::TearDown();  // the engine and its renderer go before the context
        window.Close();
    }
    uint32_t Pixel(int x, int y) {  // top-left origin, as in the image
        size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
        return static_cast<uint32_t>(pixels[i]) << 16 | static_cast<uint32_t>(pixels[i + 1]) << 8 | pixels[i + 2];
    }
    void Frame() {
        Step();
        ASSERT_TRUE(render->ReadPixels(pixels, w, h));
    }
    Window window;
    RenderSystem* render = nullptr;
    Camera* cam = nullptr;
    std::vector<uint8_t> pixels;
    int w = 0, h = 0;
};

TEST_F(OffscreenRenderTest, OneColourSceneFillsEveryPixel) {
    Frame();
    ASSERT_EQ(w, 64);
    ASSERT_EQ(h, 32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) ASSERT_EQ(Pixel(x, y), 0x336699u) << x << "," << y;
}

TEST_F(OffscreenRenderTest, UnlitQuadCoversTheMiddleInItsColour) {
    Material unlit("Unlit");
    unlit.SetColor("_Color", {1, 0.5f, 0, 1});
    Mesh* quad = Mesh::Builtin("Quad");
    GameObject* go = Make("Quad");
    go->transform()->SetPosition({0, 0, 5});
    go->AddComponent<MeshFilter>()->SetSharedMesh(quad);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(&unlit);
    Frame();
    EXPECT_EQ(Pixel(32, 16), 0xFF8000u);  // centre: the quad
    EXPECT_EQ(Pixel(1, 1), 0x336699u);    // corner: the clear colour
    // Seen from behind, the one-sided quad is culled.
    go->transform()->SetEulerAngles({0, 180, 0});
    Frame();
    EXPECT_EQ(Pixel(32, 16), 0x336699u);
    EXPECT_GE(render->stats().cameras, 1);
}

// A reduced resolution: the scene is drawn into a target of that size (what a screenshot
// reads), cameras and the view follow it, and 0 x 0 returns to the window's size.
TEST_F(OffscreenRenderTest, SetResolutionDrawsAtThatSizeInsideTheWindow) {
    Material unlit("Unlit");
    unlit.SetColor("_Color", {1, 0.5f, 0, 1});
    GameObject* go = Make("Quad");
    go->transform()->SetPosition({0, 0, 5});
    go->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Builtin("Quad"));
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(&unlit);
    Screen::SetResolution(32, 16, true);
    Frame();
    ASSERT_EQ(w, 32);
    ASSERT_EQ(h, 16);
    EXPECT_EQ(render->renderWidth(), 32);
    EXPECT_EQ(cam->pixelWidth(), 32);
    EXPECT_EQ(Pixel(16, 8), 0xFF8000u);  // still centred: the whole view, at half the pixels
    EXPECT_EQ(Pixel(0, 0), 0x336699u);
    EXPECT_EQ(Pixel(31, 15), 0x336699u);
    Screen::SetResolution(0, 0, false);
    Frame();
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 32);
    EXPECT_EQ(Pixel(32, 16), 0xFF8000u);
}

// The built-in shaders stay in the subset shared with GLSL ES 3.00 (phones).
TEST(ShaderDialects, BuiltInShadersCompileAsGlslEs300) {
    Window window;
    WindowOptions o;
    o.width = 16;
    o.height = 16;
    o.offscreen = true;
    o.preferGles = true;
    std::string error;
    if (!window.Open(o, error) || !window.gles()) GTEST_SKIP() << "no GLES 3 context here: " << error;
    {
        RenderSystem render(RenderSystem::Mode::Gpu);
        EXPECT_TRUE(render.Initialise(true, error)) << error;
        render.Shutdown();
    }
    window.Close();
    SessionState::Reset();
}

}  // namespace
}  // namespace heft
