/*
 * Runs the colour and blend-value interpolators as components in a test world and checks the
 * colours, targets and callbacks they produce. A test makes an object, sets the component's fields
 * in code or loads them from JSON, and where motion matters steps the world in ticks of 0.01 s.
 * Elapsed time is therefore a count of steps and does not depend on the speed of the machine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/data/DataTypes.h"
#include "engine/math/Random.h"
#include "engine/reflect/Serialize.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/utility/LerpBlendValue.h"
#include "game/utility/MaterialColorLerp.h"
#include "game/utility/UtilityTypes.h"
#include "tests/support/TestWorld.h"

namespace heft {
namespace {

constexpr float kRendererDt = 0.01f;

class RendererLerpTest : public test::TestWorld {
protected:
    // Rounds to the nearest whole step. The float quotient can land just under a whole number and
    // the cast cuts off the fraction, so without the added 0.5 a wait could lose a step: 0.25 s
    // gives 25 steps.
    void Wait(float seconds) { Step(static_cast<int>(seconds / kRendererDt + 0.5f), kRendererDt); }
};

TEST_F(RendererLerpTest, ColourFlashRunsPiledUpCallbacksAndReturnClearsThem) {
    auto shared = std::make_unique<Material>();
    GameObject* go = Make("Flash");
    auto* renderer = go->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(shared.get());
    auto* flash = go->AddComponent<MaterialColorLerp>();
    flash->myRenderer = renderer;
    flash->colorLerp.SetValues(Color::white(), Color::red());
    flash->colorLerp.Timer.duration = 0.5f;
    flash->returnLerp.SetValues(Color::red(), Color::white());
    flash->returnLerp.Timer.duration = 0.5f;
    int calls = 0;
    flash->StartLerp([&calls] { ++calls; });
    // The second start comes before any step, so both callbacks are waiting on the same run.
    // Neither may replace the other, hence the count of 2 below.
    flash->StartLerp([&calls] { ++calls; });
    Wait(0.25f);
    // Halfway from white to red the green channel has gone from 1 to 0.5. The tolerance is one
    // step of the run: 0.01 / 0.5 = 0.02.
    EXPECT_NEAR(renderer->material()->GetColor("_BaseColor").g, 0.5f, 0.02f);
    // 0.25 + 0.3 = 0.55 s, just past the 0.5 s run, so the end colour can be compared exactly.
    Wait(0.3f);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(flash->IsActivated());
    EXPECT_EQ(renderer->material()->GetColor("_BaseColor"), Color::red());
    EXPECT_EQ(shared->GetColor("_BaseColor"), Color::white());  // the shared asset is untouched
    flash->ReturnColor();
    Wait(0.6f);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(renderer->material()->GetColor("_BaseColor"), Color::white());
}

TEST_F(RendererLerpTest, ColourFlashWithoutRendererDoesNotCrash) {
    auto* flash = Make("Flash")->AddComponent<MaterialColorLerp>();
    bool done = false;
    // myRenderer stays unset, yet the run must still be timed to its end and report it.
    flash->StartLerp([&done] { done = true; });
    Wait(1.1f);
    EXPECT_TRUE(done);
}

TEST_F(RendererLerpTest, BlendWobbleSwingsBetweenItsLimits) {
    // A fixed seed makes the random choices the same on each run of the test.
    Random::InitState(11);
    auto* wobble = Make("Wobble")->AddComponent<LerpBlendValue>();
    wobble->Min = 10.0f;
    wobble->Max = 20.0f;
    wobble->lerper.SetDuration(0.5f);
    Step(1, kRendererDt);
    float first = wobble->target();
    // Either limit may be drawn as the first target, so both are accepted.
    EXPECT_TRUE(first == 10.0f || first == 20.0f);
    // Longer than one 0.5 s run but shorter than two. After a second turn the target would be back
    // at its first value and the check would fail.
    Wait(0.6f);
    EXPECT_NE(wobble->target(), first);  // turned round at the end of the run
    for (int i = 0; i < 300; ++i) {
        Step(1, kRendererDt);
        ASSERT_GE(wobble->currentValue(), 10.0f - 1e-3f);
        ASSERT_LE(wobble->currentValue(), 20.0f + 1e-3f);
    }
    wobble->RandomizeValue = true;
    for (int i = 0; i < 300; ++i) {
        Step(1, kRendererDt);
        // Random targets may fall anywhere in the range, so just the bounds can be checked. 300
        // steps are 3 s, enough for several runs of 0.5 s and so several draws.
        ASSERT_GE(wobble->target(), 10.0f);
        ASSERT_LE(wobble->target(), 20.0f);
    }
}

TEST_F(RendererLerpTest, ColourFlashLoadsFromData) {
    RegisterDataTypes(TypeRegistry::Instance());
    RegisterUtilityTypes(TypeRegistry::Instance());
    auto* flash = Make("Flash")->AddComponent<MaterialColorLerp>();
    const TypeInfo* t = TypeRegistry::Instance().Find<MaterialColorLerp>();
    ASSERT_NE(t, nullptr);
    ErrorListContext ctx;
    EXPECT_TRUE(FromJson(*t, flash, nlohmann::json::parse(R"({"colorLerp": {"From": [1, 1, 1, 1], "To": [0, 0, 0, 1],
        "Timer": {"duration": 0.25}}})"), ctx))
        << (ctx.errors.empty() ? "" : ctx.errors[0]);
    EXPECT_EQ(flash->colorLerp.To, Color::black());
    EXPECT_EQ(flash->colorLerp.Timer.duration, 0.25f);
    EXPECT_NE(TypeRegistry::Instance().Find("LerpBlendValue"), nullptr);
    EXPECT_NE(TypeRegistry::Instance().Find("MaterialList"), nullptr);
}

}  // namespace
}  // namespace heft
