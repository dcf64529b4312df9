#include <gtest/gtest.h>

#include <limits>

#include "engine/core/SessionState.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "game/core/Configs.h"
#include "tests/support/TestWorld.h"

namespace heft::test {
namespace {

using ConfigsTest = TestWorld;

TEST_F(ConfigsTest, DevelopmentSwitchesNeedADebugBuild) {
    EXPECT_FALSE(Configs::Check());
    EXPECT_FALSE(Configs::NoUI());  // read before any configuration object: off
    EXPECT_EQ(Configs::LevelsIndex(), 0);
    auto* c = Make("Configs")->AddComponent<Configs>();
    c->noUI = c->noAds = true;
    c->levelsIndex = 2;
    struct Case {
        bool debugBuild, noUI, noAds;
    } cases[] = {{false, false, false}, {true, true, true}};
    for (const auto& k : cases) {
        c->debugBuild = k.debugBuild;
        EXPECT_EQ(Configs::NoUI(), k.noUI);
        EXPECT_EQ(Configs::NoAds(), k.noAds);
        EXPECT_EQ(Configs::LevelsIndex(), 2);  // in every build
    }
    GameObject* hidden = Make("Panel");
    hidden->AddComponent<Configs_NoUI>();
    Step();
    EXPECT_FALSE(hidden->activeSelf());
}

TEST_F(ConfigsTest, ASecondConfigurationRemovesItself) {
    auto* first = Make("Configs")->AddComponent<Configs>();
    first->levelsIndex = 1;
    auto* second = Make("Configs2")->AddComponent<Configs>();
    second->levelsIndex = 5;
    Step();
    EXPECT_EQ(Configs::instance.Get(), first);
    EXPECT_EQ(Configs::LevelsIndex(), 1);
    EXPECT_EQ(GameObject::Find("Configs2"), nullptr);
}

// The display setters reach the engine: the render system's target and the frame pacer.
class DisplaySettersTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        render = &engine->AddSystem<RenderSystem>(100, RenderSystem::Mode::Null);
    }
    // A fresh run: the setter's once-flag, the render size and the frame rate back as at start.
    static void ResetDisplay() { SessionState::Reset(); }
    // A scene's setter: its fields are set before Awake, as when a scene loads.
    void LoadSetter(float percentage) {
        Engine::ConstructionScope scene;
        Make("Display")->AddComponent<ResolutionSetter>()->percentage = percentage;
    }
    RenderSystem* render = nullptr;
};

TEST_F(DisplaySettersTest, ResolutionSetterRendersAtItsShareOfTheWindow) {
    struct Case {
        int windowW, windowH;
        float percentage;
        int renderW, renderH;
    } cases[] = {
        {1080, 1920, 0.5f, 540, 960},
        {720, 960, 0.5f, 360, 480},
        {540, 960, 1.0f, 540, 960},
        {1080, 1920, 0.333f, 359, 639},  // the integer part, not the nearest
    };
    for (const Case& c : cases) {
        ResetDisplay();
        Screen::SetDrawableSize(c.windowW, c.windowH);
        LoadSetter(c.percentage);
        Step();
        EXPECT_EQ(render->renderWidth(), c.renderW) << c.percentage << " of " << c.windowW;
        EXPECT_EQ(render->renderHeight(), c.renderH) << c.percentage << " of " << c.windowH;
        EXPECT_EQ(Screen::width(), c.renderW);  // what cameras, UI and input measure in
        EXPECT_TRUE(Screen::fullScreen());
        EXPECT_EQ(Screen::drawableWidth(), c.windowW);  // the window keeps its size
    }
}

TEST_F(DisplaySettersTest, ResolutionIsScaledOncePerRun) {
    Screen::SetDrawableSize(1080, 1920);
    LoadSetter(0.5f);
    Step();
    LoadSetter(0.5f);  // the copy in a reloaded scene
    Step();
    EXPECT_EQ(render->renderWidth(), 540);
    EXPECT_EQ(render->renderHeight(), 960);
}

TEST_F(DisplaySettersTest, PercentageNotAboveZeroKeepsTheWindowsSizeAndSaysSo) {
    for (float bad : {0.0f, -0.5f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        ResetDisplay();
        Screen::SetDrawableSize(1080, 1920);
        LoadSetter(bad);
        Step();
        EXPECT_EQ(render->renderWidth(), 1080) << bad;
        EXPECT_EQ(render->renderHeight(), 1920) << bad;
    }
    EXPECT_TRUE(LogContains("ResolutionSetter 'Display': percentage"));
}

TEST_F(DisplaySettersTest, FrameRateSetterPacesFramesWithVsyncOff) {
    QualitySettings::SetVSyncCount(1);
    auto* fps = Make("Display")->AddComponent<FrameRateSetter>();
    fps->FrameRate = 30;
    EXPECT_EQ(FrameLimiter::WaitSeconds(10.0, 10.0), 0.0);  // vsync paces until the first frame
    Step();
    EXPECT_EQ(Application::targetFrameRate(), 30);
    EXPECT_EQ(QualitySettings::vSyncCount(), 0);
    // What the play loop waits after a frame that took 1/60 s.
    EXPECT_NEAR(FrameLimiter::WaitSeconds(10.0, 10.0 + 1.0 / 60.0), 1.0 / 30.0 - 1.0 / 60.0, 1e-9);
}

}  // namespace
}  // namespace heft::test
