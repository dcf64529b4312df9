// The demo screen: its file loads cleanly through the scene loader, its widgets work, and it
// draws at both phone resolutions (set HEFT_UI_SHOTS=DIR to keep the PNGs).
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/core/SessionState.h"
#include "engine//data/AssetDatabase.h"
#include "engine/data/DataTypes.h"
#include "engine/data/SceneLoader.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/DrawListRenderer.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UISystem.h"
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

// Rendering needs a GL context (SDL's offscreen driver, no display); machines without
// one skip. The UI goes through the engine's renderer, as in the game.
class DemoScreenRenderTest : public DemoScreenTest, public testing::WithParamInterface<Vector2> {
protected:
    void TearDown() override {
        DemoScreenTest::TearDown();  // the engine and its renderer go before the context
        window.Close();
        SessionState::Reset();  // the screen size the window gave
    }
    Window window;
};

TEST_P(DemoScreenRenderTest, DrawsCrisplyAtPhoneResolutions) {
    const Vector2 size = GetParam();
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
#if defined(__SANITIZE_ADDRESS__)
    // Mesa keeps allocations on its own threads and in JIT code for the life of the process;
    // leak reports cannot tell them from ours, so the sanitizer build checks the draw list
    // (UISystemTest) and leaves the driver out.
    GTEST_SKIP() << "GL driver under LeakSanitizer";
#endif
    WindowOptions o;
    o.width = w;
    o.height = h;
    o.offscreen = true;
    std::string error;
    if (!window.Open(o, error)) GTEST_SKIP() << "no GL context: " << error;
    auto& render = engine->AddSystem<RenderSystem>(100, RenderSystem::Mode::Gpu);
    ASSERT_TRUE(render.Initialise(window.gles(), error)) << error;
    engine->AddSystem<UISystem>(50, true).readInput = false;

    LoadDemo();
    Step();
    ASSERT_EQ(render.drawLists().submissions().size(), 1u) << "one screen list, no world canvases";
    const auto& list = render.drawLists().submissions()[0];
    EXPECT_GT(list.commands, 1u);
    EXPECT_LT(list.commands, 40u) << "graphics sharing a texture share a draw call";
    std::vector<uint8_t> px;
    int rw = 0, rh = 0;
    ASSERT_TRUE(render.ReadPixels(px, rw, rh));
    ASSERT_EQ(rw, w);
    ASSERT_EQ(rh, h);
    auto at = [&](Vector2 p) {  // canvas pixels (bottom-left origin); the image's rows go top first
        const size_t row = static_cast<size_t>(h - 1 - static_cast<int>(p.y));
        const uint8_t* q = &px[(row * static_cast<size_t>(w) + static_cast<size_t>(p.x)) * 4];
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
        std::string file = std::string(dir) + "/ui_demo_" + std::to_string(w) + "x" + std::to_string(h) + ".png";
        EXPECT_NE(stbi_write_png(file.c_str(), w, h, 4, px.data(), w * 4), 0) << file;
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, DemoScreenRenderTest, testing::Values(Vector2{540, 960}, Vector2{1080, 1920}),
                         [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                    std::to_string(static_cast<int>(info.param.y));
                         });

}  // namespace
}  // namespace heft::test
