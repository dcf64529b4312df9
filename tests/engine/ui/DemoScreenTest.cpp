// The demo screen: its file loads cleanly through the scene loader, its widgets work, and it
// draws at both phone resolutions (set HEFT_UI_SHOTS=DIR to keep the PNGs).
#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/data/AssetDatabase.h"
#include "engine/data/DataTypes.h"
#include "engine/data/SceneLoader.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIRenderer.h"
#include "engine/ui/UITypes.h"
#include "tests/support/TestWorld.h"

namespace heft::test {
namespace {

class DemoScreenTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        RegisterDataTypes(TypeRegistry::Instance());
        RegisterUITypes(TypeRegistry::Instance());
    }
    void TearDown() override {
        TestWorld::TearDown();
        AssetDatabase::UnloadAll();
    }
    void LoadDemo() {
        DataErrors errors;
        errors.quiet = true;
        EXPECT_TRUE(LoadSceneFile("scenes/ui_demo.json", *engine->activeScene(), &errors));
        for (const auto& e : errors.list()) ADD_FAILURE() << e.file << " " << e.path << ": " << e.reason;
    }
    static Vector2 Centre(GameObject* go) {
        return dynamic_cast<RectTransform*>(go->transform())->worldRect().center();
    }
};

TEST_F(DemoScreenTest, WidgetsOfTheDemoFileWorkThroughTheEventSystem) {
    LoadDemo();
    Canvas::SetScreenSize({540, 960});
    Canvas::ForceUpdateCanvases();
    EventSystem* es = EventSystem::current();
    ASSERT_NE(es, nullptr);

    GameObject* play = GameObject::Find("Canvas/PlayButton");
    ASSERT_NE(play, nullptr);
    int clicks = 0;
    play->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    EXPECT_TRUE(es->SimulateTap(play));
    EXPECT_EQ(clicks, 1);

    // Buttons made from the button prefab, with overrides: a tap on the instance reaches
    // its face; the one made not interactable does nothing.
    GameObject* shop = GameObject::Find("Canvas/ShopButton");
    ASSERT_NE(shop, nullptr);
    int shopClicks = 0;
    shop->GetComponentInChildren<Button>()->onClick.AddListener([&] { ++shopClicks; });
    EXPECT_TRUE(es->SimulateTap(shop));
    EXPECT_EQ(shopClicks, 1);
    EXPECT_EQ(shop->GetComponentInChildren<Text>()->text(), "SHOP");
    GameObject* noAds = GameObject::Find("Canvas/NoAdsButton/Face");
    ASSERT_NE(noAds, nullptr);
    EXPECT_FALSE(noAds->GetComponent<Button>()->IsInteractable());
    int noAdsClicks = 0;
    noAds->GetComponent<Button>()->onClick.AddListener([&] { ++noAdsClicks; });
    es->SimulateTap(noAds);
    EXPECT_EQ(noAdsClicks, 0);

    auto* slider = GameObject::Find("Canvas/Panel/SizeSlider")->GetComponent<Slider>();
    EXPECT_FLOAT_EQ(slider->value(), 0.6f);
    ASSERT_TRUE(es->SimulateSliderDrag(*slider, 0.25f));
    EXPECT_NEAR(slider->value(), 0.25f, 1e-3f);

    auto* toggle = GameObject::Find("Canvas/Panel/VibrationToggle")->GetComponent<Toggle>();
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(es->SimulateTap(toggle->gameObject()));
    EXPECT_FALSE(toggle->isOn());

    // Empty background: not over UI, so the game may treat the press as its own.
    es->ProcessPointer({0, {270, 20}, true});
    EXPECT_FALSE(es->IsPointerOverGameObject());
    es->ProcessPointer({0, {270, 20}, false});
}

// A hidden window's GL context on SDL's offscreen driver (no display needed); the test
// draws into its own framebuffer of the wanted size.
struct OffscreenContext {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::string error;
    OffscreenContext() {
        if (!std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = SDL_GetError();
            return;
        }
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        window = SDL_CreateWindow("ui", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window) context = SDL_GL_CreateContext(window);
        if (!context) error = SDL_GetError();
    }
    ~OffscreenContext() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

// Rendering needs a GL context; machines without one skip.
class DemoScreenRenderTest : public DemoScreenTest, public testing::WithParamInterface<Vector2> {};

TEST_P(DemoScreenRenderTest, DrawsCrisplyAtPhoneResolutions) {
    const Vector2 size = GetParam();
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
#if defined(__SANITIZE_ADDRESS__)
    // Mesa keeps allocations on its own threads and in JIT code for the life of the process;
    // leak reports cannot tell them from ours, so the sanitizer build checks the draw list
    // (UISystemTest) and leaves the driver out.
    GTEST_SKIP() << "GL driver under LeakSanitizer";
#endif
    OffscreenContext gl;
    if (!gl.context) GTEST_SKIP() << "no GL context: " << gl.error;

    GLuint fbo = 0, color = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glGenRenderbuffers(1, &color);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    glViewport(0, 0, w, h);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    LoadDemo();
    Canvas::SetScreenSize(size);
    Canvas::ForceUpdateCanvases();
    {
        UIRenderer renderer;
        renderer.DrawScreenCanvases(size);
        EXPECT_GT(renderer.commands().size(), 1u);
        EXPECT_LT(renderer.commands().size(), 40u) << "graphics sharing a texture share a draw call";
        std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        auto at = [&](Vector2 p) {
            const uint8_t* q = &px[(static_cast<size_t>(p.y) * w + static_cast<size_t>(p.x)) * 4];
            return Color32{q[0], q[1], q[2], q[3]};
        };
        // Background sky blue, the play button green, the disabled one greyed.
        Color32 bg = at({size.x * 0.5f, 4});
        EXPECT_GT(bg.b, 200);
        EXPECT_LT(bg.r, 140);
        Vector2 play = Centre(GameObject::Find("Canvas/PlayButton")) + Vector2{size.x * 0.2f, 0};
        Color32 g = at(play);
        EXPECT_GT(g.g, 180);
        EXPECT_LT(g.r, 120);
        Vector2 noAdsEdge = Centre(GameObject::Find("Canvas/NoAdsButton")) + Vector2{size.x * 0.1f, 0};
        Color32 d = at(noAdsEdge);
        EXPECT_LT(d.r, 235) << "the disabled tint dims the red button";

        if (const char* dir = std::getenv("HEFT_UI_SHOTS")) {
            // Rows come bottom first from GL; PNG rows go top first.
            stbi_flip_vertically_on_write(1);
            std::string file = std::string(dir) + "/ui_demo_" + std::to_string(w) + "x" + std::to_string(h) + ".png";
            EXPECT_NE(stbi_write_png(file.c_str(), w, h, 4, px.data(), w * 4), 0) << file;
        }
        renderer.ReleaseGpu();
    }
    glDeleteRenderbuffers(1, &color);
    glDeleteFramebuffers(1, &fbo);
}

INSTANTIATE_TEST_SUITE_P(Phones, DemoScreenRenderTest, testing::Values(Vector2{540, 960}, Vector2{1080, 1920}),
                         [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                    std::to_string(static_cast<int>(info.param.y));
                         });

}  // namespace
}  // namespace heft::test
