// ColorManager: which palette a level gets (Index clamped, the debug build's colour index
// winning), what it writes into the shared materials, the shipped palette file; and
// LightManager moving the scene light.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Transform.h"
#include "engine/data/AssetDatabase.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "game/core/Configs.h"
#include "game/debug/DebugMenu_NumberFields.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/RenderTypes.h"
#include "game/environment/ColorManager.h"
#include "game/environment/EnvironmentTypes.h"
#include "game/environment/LightManager.h"
#include "tests/support/TestWorld.h"

namespace heft::test {
namespace {

// Palette n paints everything in a grey of n / 10, so the applied index reads back.
ColorManager_Palette Grey(int n) {
    // Dividing by ten keeps each palette inside the 0 to 1 colour range: grey 3 is 0.3 in red,
    // green and blue.
    const float v = static_cast<float>(n) / 10.0f;
    ColorManager_Palette p;
    p.groundColor = p.groundBorderColor = p.wallTop = p.wallMid = p.wallBottom = p.Door1 = p.Door2 = {v, v, v, 1};
    p.SkyBox_TopColor = p.SkyBox_MiddleColor = p.SkyBox_BottomColor = {v, v, v, 1};
    // The top position carries the same number as the greys. The other band values stay at the
    // defaults of the palette type.
    p.SkyBox_TopPosition = v;
    return p;
}

// Gives the grey number, which is the palette index plus one. Adding 0.5 before the cast rounds to
// the nearest whole number, because a float product may land just under it: 0.3 * 10 + 0.5 is
// about 3.5 and cuts to 3, while a bare 2.9999 would cut to 2.
int AppliedIndex(const Material& m) { return static_cast<int>(m.GetColor("_Color").r * 10.0f + 0.5f); }

// The fixture owns the seven surface materials and the sky, and a manager only gets raw pointers
// to them. A test can therefore read the applied colours straight from mats and sky.
class EnvironmentColours : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        for (auto& m : mats) m = std::make_unique<Material>("Lit");
        sky = std::make_unique<Material>("Sky");
    }
    // The object is off while the fields are filled, so Configs first becomes active with its
    // final debugBuild and envColorIndex.
    GameObject* MakeConfigs(bool debugBuild, int envIndex) {
        GameObject* go = Make("Configs");
        go->SetActive(false);
        auto* c = go->AddComponent<Configs>();
        c->debugBuild = debugBuild;
        c->envColorIndex = envIndex;
        go->SetActive(true);
        return go;
    }
    // Wires a manager to the fixture's materials while its object is off, so it wakes with
    // palettes and Index in place. A paletteCount of 0 leaves the list empty, for tests that fill
    // it themselves or need it empty.
    ColorManager* MakeManager(int paletteCount, int index) {
        GameObject* go = Make("Environment");
        go->SetActive(false);
        auto* cm = go->AddComponent<ColorManager>();
        cm->GroundMat = mats[0].get();
        cm->GroundBorderMat = mats[1].get();
        cm->WallTop = mats[2].get();
        cm->WallMid = mats[3].get();
        cm->WallBottom = mats[4].get();
        cm->DoorMat1 = mats[5].get();
        cm->DoorMat2 = mats[6].get();
        cm->SkyBox = sky.get();
        for (int i = 0; i < paletteCount; ++i) cm->palettes.push_back(Grey(i + 1));  // palette i is grey i+1
        cm->Index = index;
        go->SetActive(true);
        return cm;
    }
    std::unique_ptr<Material> mats[7];
    std::unique_ptr<Material> sky;
};

// With three palettes the valid indices are 0 to 2. Index 7 clamps to 2, which is grey 3 and reads
// back from colour 0.3 as 3, or expected + 1. Index -4 clamps to 0 and reads back as 1. The debug
// index goes through the same clamp.
TEST_F(EnvironmentColours, ThePaletteIndexIsClampedAndTheDebugIndexWinsInADebugBuild) {
    struct Case {
        const char* label;
        int index;
        int configs;  // 0 none, 1 release build, 2 debug build
        int envIndex;
        int expected;  // the palette applied
    };
    const Case cases[] = {
        {"in range", 1, 0, 0, 1},
        {"beyond the last", 7, 0, 0, 2},
        {"negative", -4, 0, 0, 0},
        {"release build ignores the debug index", 0, 1, 2, 0},
        {"debug build's index wins", 0, 2, 2, 2},
        {"debug index beyond the last is clamped", 0, 2, 9, 2},
        {"negative debug index is clamped", 2, 2, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Configs has to exist before the manager's first frame, since that is when the palette is
        // chosen.
        GameObject* configs = c.configs ? MakeConfigs(c.configs == 2, c.envIndex) : nullptr;
        ColorManager* cm = MakeManager(3, c.index);
        Step(1);  // applied on the first frame
        for (const auto& m : mats) EXPECT_EQ(AppliedIndex(*m), c.expected + 1);
        EXPECT_NEAR(sky->GetColor("Middle_Color").r, (c.expected + 1) / 10.0f, 1e-5f);
        // Only the range is checked here, so this holds whether the level's own index or the debug
        // index was used.
        EXPECT_GE(cm->Index, 0);
        EXPECT_LE(cm->Index, 2) << "Index itself is clamped";
        // Both objects must be gone before the next case, or a leftover debug Configs would
        // override its index. The step lets the destruction finish, and the assertion stops the
        // test if a Configs is still found.
        GameObject::Destroy(cm->gameObject());
        if (configs) GameObject::Destroy(configs);
        Step(1);
        ASSERT_FALSE(Configs::Check());
    }
}

// Pure red, green and blue make a mix-up between the top, middle and bottom colours visible.
TEST_F(EnvironmentColours, TheSkyGetsItsThreeColoursAndFourBandValues) {
    ColorManager* cm = MakeManager(0, 0);
    ColorManager_Palette p;
    p.SkyBox_TopColor = {1, 0, 0, 1};
    p.SkyBox_MiddleColor = {0, 1, 0, 1};
    p.SkyBox_BottomColor = {0, 0, 1, 1};
    cm->palettes = {p};  // the band values keep their defaults
    // Called directly and not through a frame, because the palette was put in after the manager
    // became active.
    ASSERT_TRUE(cm->FixColors());
    EXPECT_EQ(sky->GetColor("Top_Color"), Color(1, 0, 0, 1));
    EXPECT_EQ(sky->GetColor("Middle_Color"), Color(0, 1, 0, 1));
    EXPECT_EQ(sky->GetColor("Bottom_Color"), Color(0, 0, 1, 1));
    EXPECT_FLOAT_EQ(sky->GetFloat("Top_Position"), -0.67f);
    EXPECT_FLOAT_EQ(sky->GetFloat("Top_Blend_Amount"), 1.8f);
    EXPECT_FLOAT_EQ(sky->GetFloat("Bottom_Position"), -0.31f);
    EXPECT_FLOAT_EQ(sky->GetFloat("Bottom_Blend_Amount"), 2.0f);
}

TEST_F(EnvironmentColours, NoPalettesIsReportedAndPaintsNothing) {
    ColorManager* cm = MakeManager(0, 0);
    // A colour that is not a grey is put in first, so that a write by FixColors would show up in
    // the last check.
    mats[0]->SetColor("_Color", {0.5f, 0.25f, 0, 1});
    EXPECT_FALSE(cm->FixColors());
    EXPECT_TRUE(LogContains("Environment: ColorManager: palettes: the list is empty"));
    EXPECT_EQ(mats[0]->GetColor("_Color"), Color(0.5f, 0.25f, 0, 1));
}

TEST_F(EnvironmentColours, TheDebugMenusColourIndexRecoloursAShippedLevelThroughItsPaletteFile) {
    // The types are registered before the first Load, which has to build palette and material
    // objects from the JSON files.
    RegisterRenderTypes(TypeRegistry::Instance());
    RegisterEnvironmentTypes(TypeRegistry::Instance());
    AssetDatabase::SetContentRoot(SourceDir() + "/content");
    auto* list = AssetDatabase::Load<ColorManager_PaletteList>("assets/palettes/level_palettes.json");
    auto* ground = AssetDatabase::Load<Material>("assets/materials/level_lilac_ground.json");
    auto* lilacSky = AssetDatabase::Load<Material>("assets/materials/level_lilac_sky.json");
    ASSERT_NE(list, nullptr);
    ASSERT_NE(ground, nullptr);
    ASSERT_NE(lilacSky, nullptr);
    // The override below picks palette 1, so the file needs at least two entries.
    ASSERT_GE(list->palettes.size(), 2u);
    // These are copies taken before any painting. FixColors writes into the loaded materials
    // themselves, so the file's colours could not be read from them afterwards.
    const Color fileGround = ground->GetColor("_Color");
    const Color fileTop = lilacSky->GetColor("Top_Color");

    MakeConfigs(true, 0);
    GameObject* env = Make("Environment");
    auto* cm = env->AddComponent<ColorManager>();
    // Only the ground and sky slots are filled. FixColors still reports success with the other
    // materials unset.
    cm->GroundMat = ground;
    cm->SkyBox = lilacSky;
    cm->paletteList = list;
    cm->Index = 0;  // the lilac level
    // The field hands over its value as text, and no frame runs before FixColors, so the new index
    // has to reach Configs within this call.
    Make("EnvColor")->AddComponent<DebugMenu_EnvColorIndex>()->OnValueChanged("1");
    ASSERT_TRUE(cm->FixColors());
    EXPECT_EQ(ground->GetColor("_Color"), list->palettes[1].groundColor);
    EXPECT_EQ(lilacSky->GetColor("Top_Color"), list->palettes[1].SkyBox_TopColor);

    // Without the override the level's own palette gives the colours its files have.
    Configs::instance.Get()->debugBuild = false;
    // Index is still 0, so palette 0 must match the colours in the two material files exactly.
    // Changing the lilac colours in one place means changing them in the other.
    ASSERT_TRUE(cm->FixColors());
    EXPECT_EQ(ground->GetColor("_Color"), fileGround);
    EXPECT_EQ(lilacSky->GetColor("Top_Color"), fileTop);
}

TEST_F(EnvironmentColours, LightManagerMovesAndTurnsTheSceneLight) {
    auto* light = Make("Sun")->AddComponent<Light>();
    auto* lm = Make("Lights")->AddComponent<LightManager>();
    // The instance is available as soon as the component is added, without a step.
    EXPECT_EQ(LightManager::instance.Get(), lm);
    lm->SetPosition(1, 2, 3);  // no light yet: nothing
    lm->sceneLight = light;
    lm->SetPosition(1, 2, 3);
    lm->SetRotation(50, -30, 0);
    EXPECT_NEAR((light->transform()->position() - Vector3(1, 2, 3)).magnitude(), 0.0f, 1e-5f);
    EXPECT_NEAR(light->transform()->eulerAngles().x, 50.0f, 1e-3f);
    // Euler angles read back in the range 0 to 360, so a turn of -30 degrees comes out as 330.
    EXPECT_NEAR(light->transform()->eulerAngles().y, 330.0f, 1e-3f);
}

}  // namespace
}  // namespace heft::test
