#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Light.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderMath.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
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

// Mesh renderers outside the camera's view are skipped and counted; the picture stays
// the same as with culling off, whatever lies in view, at the edges or behind.
TEST_F(OffscreenRenderTest, CullingSkipsWhatIsOutOfViewAndKeepsThePicture) {
    Material unlit("Unlit");
    unlit.SetColor("_Color", {1, 0.5f, 0, 1});
    struct Case {
        const char* name;
        Vector3 position;
        bool culled;
    };
    const Case cases[] = {
        {"in front", {0, 0, 5}, false},
        {"behind the camera", {0, 0, -5}, true},
        {"far to the left", {-40, 0, 5}, true},
        {"far above", {0, 40, 5}, true},
        {"beyond the far plane", {0, 0, 1200}, true},
        {"straddling the right edge", {5.5f, 0, 5}, false},  // the view is 2 x 5.2 m wide at 4.5 m
    };
    for (const Case& c : cases) {
        GameObject* go = Make(c.name);
        go->transform()->SetPosition(c.position);
        go->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Builtin("Cube"));
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(&unlit);
    }
    Frame();
    const std::vector<uint8_t> culledImage = pixels;
    int expectCulled = 0;
    for (const Case& c : cases) expectCulled += c.culled ? 1 : 0;
    EXPECT_EQ(render->stats().culled, expectCulled);
    EXPECT_EQ(Pixel(63, 16), 0xFF8000u);  // the box at the edge still shows
    render->SetCulling(false);
    Frame();
    EXPECT_EQ(render->stats().culled, 0);
    EXPECT_EQ(pixels, culledImage);
    EXPECT_GT(render->stats().triangles, 0);
}

// Vertices moved into view after the first frame (marked for the GPU, bounds never
// recalculated by hand) are drawn: culling follows the mesh as last marked.
TEST_F(OffscreenRenderTest, CullingFollowsEditedVertices) {
    Material unlit("Unlit");
    unlit.SetColor("_Color", {1, 0.5f, 0, 1});
    Mesh mesh;
    mesh.vertices = {{-40.5f, -0.5f, 5}, {-40.5f, 0.5f, 5}, {-39.5f, 0.5f, 5}, {-39.5f, -0.5f, 5}};
    mesh.uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh.SetTriangles({0, 1, 2, 0, 2, 3});
    mesh.RecalculateNormals();
    GameObject* go = Make("Edited");
    go->AddComponent<MeshFilter>()->SetSharedMesh(&mesh);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(&unlit);
    Frame();
    EXPECT_EQ(render->stats().culled, 1);
    for (Vector3& v : mesh.vertices) v.x += 40;
    mesh.MarkModified();
    Frame();
    EXPECT_EQ(render->stats().culled, 0);
    EXPECT_EQ(Pixel(32, 16), 0xFF8000u);
}

// Transparent objects blend back to front whatever order they were made in: the near
// half-transparent quad goes over the far one, not under it.
TEST_F(OffscreenRenderTest, TransparentQuadsBlendBackToFront) {
    Material red("Particle"), blue("Particle");
    red.SetColor("_Color", {1, 0, 0, 0.5f});
    blue.SetColor("_Color", {0, 0, 1, 0.5f});
    for (bool nearFirst : {true, false}) {
        GameObject* a = nullptr;
        GameObject* b = nullptr;
        for (int k = 0; k < 2; ++k) {
            const bool nearOne = (k == 0) == nearFirst;
            GameObject* go = Make(nearOne ? "Near" : "Far");
            go->transform()->SetPosition({0, 0, nearOne ? 5.0f : 6.0f});
            go->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Builtin("Quad"));
            go->AddComponent<MeshRenderer>()->SetSharedMaterial(nearOne ? &blue : &red);
            (k == 0 ? a : b) = go;
        }
        Frame();
        // Clear (0.2, 0.4, 0.6), then red at half, then blue at half: (0.3, 0.1, 0.65).
        const uint32_t p = Pixel(32, 16);
        EXPECT_NEAR(static_cast<int>(p >> 16), 77, 2) << (nearFirst ? "near made first" : "far made first");
        EXPECT_NEAR(static_cast<int>((p >> 8) & 255), 26, 2);
        EXPECT_NEAR(static_cast<int>(p & 255), 166, 2);
        Object::DestroyImmediate(a);
        Object::DestroyImmediate(b);
        Step();
    }
}

// A ground that spans the view is drawn after the object standing in front of it, so no
// pixel is shaded twice: with one material for both, whichever mesh each has and in
// whichever order the two were made.
TEST_F(OffscreenRenderTest, BackdropDrawsAfterWhatStandsInFrontOfIt) {
    Material lit("Lit");
    struct Case {
        const char *groundMesh, *frontMesh;
        bool groundFirst;
    };
    const Case cases[] = {{"Quad", "Cube", true}, {"Quad", "Cube", false}, {"Cube", "Quad", true}, {"Cube", "Quad", false}};
    for (const Case& c : cases) {
        GameObject* made[2] = {};
        for (int k = 0; k < 2; ++k) {
            const bool ground = (k == 0) == c.groundFirst;
            GameObject* go = Make(ground ? "Ground" : "Front");
            go->transform()->SetPosition({0, 0, ground ? 10.0f : 4.0f});
            go->transform()->SetLocalScale(ground ? Vector3{100, 100, 1} : Vector3{1, 1, 1});
            go->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Builtin(ground ? c.groundMesh : c.frontMesh));
            go->AddComponent<MeshRenderer>()->SetSharedMaterial(&lit);
            made[k] = go;
        }
        render->SetCountSamples(true);
        Frame();
        const long long shaded = render->SamplesShaded();
        render->SetCountSamples(false);
        if (shaded < 0) GTEST_SKIP() << "no sample query in this context";
        EXPECT_EQ(shaded, static_cast<long long>(w) * h)
            << "ground " << c.groundMesh << ", front " << c.frontMesh << (c.groundFirst ? ", ground made first" : "");
        for (GameObject* go : made) Object::DestroyImmediate(go);
        Step();
    }
}

// A blob shadow is kept or culled by where it falls: an object above the view (culled)
// still shows its shadow on the ground below, and a shadow outside the view is skipped.
TEST_F(OffscreenRenderTest, BlobShadowIsCulledByWhereItFallsNotByItsObject) {
    cam->transform()->SetPosition({0, 5, 0});
    cam->transform()->SetEulerAngles({90, 0, 0});  // looking straight down at the ground
    Material unlit("Unlit");
    struct Case {
        const char* name;
        Vector3 object;
        bool shadowShows;
        int culled;  // the object's cube and the shadow
    };
    const Case cases[] = {
        {"object above the camera, shadow below it", {0, 8, 0}, true, 1},
        {"object and shadow far to the side", {60, 1, 0}, false, 2},
    };
    for (const Case& c : cases) {
        GameObject* go = Make(c.name);
        go->transform()->SetPosition(c.object);
        go->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Builtin("Cube"));
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(&unlit);
        GameObject* shadow = Make("Shadow", go->transform());
        auto* blob = shadow->AddComponent<BlobShadow>();
        blob->size = {3, 3};
        blob->fadeHeight = 20;
        Frame();
        EXPECT_EQ(render->stats().culled, c.culled) << c.name;
        EXPECT_EQ(Pixel(32, 16) != 0x336699u, c.shadowShows) << c.name;
        Object::DestroyImmediate(go);
        Step();
    }
}

// Each lighting term a material has shows in the picture (its shader variant has it), and
// a term that adds nothing (a rim of zero strength, black emission) leaves the picture as
// it is without it.
TEST_F(OffscreenRenderTest, MaterialTermsShowOnlyWhereTheMaterialHasThem) {
    Material m("Lit");
    m.SetColor("_Color", {0.3f, 0.3f, 0.3f, 1});  // dark, so no term saturates the picture
    Make("Sun")->AddComponent<Light>()->intensity = 0.5f;  // from behind the camera, so the highlight faces it
    GameObject* go = Make("Ball");
    go->transform()->SetPosition({0, 0, 2.5f});
    go->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Builtin("Sphere"));
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(&m);
    auto plain = [&] {
        m.SetFloat("_Glossiness", 0);
        m.SetColor("_RimColor", {0, 0, 0, 0});
        m.SetColor("_EmissionColor", {0, 0, 0, 1});
        m.SetTexture("_MainTex", nullptr);
        RenderSettings::fog = false;
    };
    plain();
    Frame();
    const std::vector<uint8_t> base = pixels;
    struct Case {
        const char* name;
        void (*apply)(Material&);
        bool changes;
    };
    const Case cases[] = {
        {"rim", [](Material& x) { x.SetColor("_RimColor", {1, 1, 1, 0.8f}); }, true},
        {"rim of zero strength", [](Material& x) { x.SetColor("_RimColor", {1, 1, 1, 0}); }, false},
        {"highlight", [](Material& x) { x.SetFloat("_Glossiness", 0.8f); }, true},
        {"emission", [](Material& x) { x.SetColor("_EmissionColor", {0.4f, 0, 0, 1}); }, true},
        {"black emission", [](Material& x) { x.SetColor("_EmissionColor", {0, 0, 0, 1}); }, false},
        {"texture", [](Material& x) { x.SetTexture("_MainTex", Texture::Builtin("blob")); }, true},
        {"white texture", [](Material& x) { x.SetTexture("_MainTex", Texture::Builtin("white")); }, false},
        {"fog", [](Material&) {
             RenderSettings::fog = true;
             RenderSettings::fogColor = Color{0, 1, 0, 1};
             RenderSettings::fogStartDistance = 0.0f;
             RenderSettings::fogEndDistance = 4.0f;
         }, true},
    };
    for (const Case& c : cases) {
        plain();
        c.apply(m);
        Frame();
        EXPECT_EQ(pixels != base, c.changes) << c.name;
    }
}

TEST(Frustum, KeepsBoxesThatTouchTheViewAndDropsThoseWhollyOutside) {
    const Matrix4x4 viewProj = Matrix4x4::Perspective(60, 1, 1, 100);  // at the origin, looking along +z
    const Frustum f = Frustum::FromViewProjection(viewProj);
    struct Case {
        Vector3 center;
        Vector3 size;
        bool inside;
    };
    const Case cases[] = {
        {{0, 0, 10}, {1, 1, 1}, true},     {{0, 0, -10}, {1, 1, 1}, false},  // behind
        {{0, 0, 0.8f}, {1, 1, 1}, true},   {{0, 0, 0.2f}, {1, 1, 1}, false},  // across, before the near plane
        {{0, 0, 150}, {1, 1, 1}, false},   {{0, 0, 100}, {1, 1, 4}, true},   // across the far plane
        {{30, 0, 10}, {1, 1, 1}, false},   {{6.2f, 0, 10}, {1, 1, 1}, true},  // edge at x = tan(30 deg) * 10 = 5.77
        {{0, -30, 10}, {1, 1, 1}, false},  {{0, 0, 10}, {0, 0, 0}, true},   // a point
        {{6.4f, 0, 10}, {0.8f, 1, 1}, true}, {{6.52f, 0, 10}, {0.8f, 1, 1}, false},  // just in, just out at z = 10.5
    };
    for (const Case& c : cases) EXPECT_EQ(f.Intersects(Bounds(c.center, c.size)), c.inside) << c.center.x << "," << c.center.y << "," << c.center.z;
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
