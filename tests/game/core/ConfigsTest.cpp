#include <gtest/gtest.h>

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

TEST_F(ConfigsTest, ResolutionIsScaledOncePerRun) {
    DisplaySettings::screenWidth = 720;
    DisplaySettings::screenHeight = 960;
    {
        Engine::ConstructionScope scene;  // fields are set before Awake, as when a scene loads
        Make("Res")->AddComponent<ResolutionSetter>()->percentage = 0.5f;
    }
    EXPECT_EQ(DisplaySettings::width, 360);
    EXPECT_EQ(DisplaySettings::height, 480);
    EXPECT_TRUE(DisplaySettings::fullScreen);
    DisplaySettings::screenWidth = 360;
    {
        Engine::ConstructionScope scene;
        Make("Res2")->AddComponent<ResolutionSetter>()->percentage = 0.5f;  // a reloaded scene's copy
    }
    EXPECT_EQ(DisplaySettings::width, 360);
    auto* fps = Make("Fps")->AddComponent<FrameRateSetter>();
    Step();
    EXPECT_EQ(DisplaySettings::targetFrameRate, fps->FrameRate);
    EXPECT_EQ(DisplaySettings::vSyncCount, 0);
}

}  // namespace
}  // namespace heft::test
