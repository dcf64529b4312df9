/*
 * Loads interpolators and index lists from JSON through the type registry and checks the resulting
 * fields, the reported errors and the behaviour that follows. The fixture registers the types
 * before each test, because Load has to find a type there before it can hand the parsed text to
 * FromJson. Errors gather in a context owned by the test, which can then count or print them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/data/DataTypes.h"
#include "engine/reflect/Serialize.h"
#include "game/utility/FloatLerp.h"
#include "game/utility/IndexList.h"
#include "game/utility/LocalScaleLerp.h"
#include "game/utility/UtilityTypes.h"
#include "tests/support/TestWorld.h"

namespace heft {
namespace {

class UtilityTypesTest : public test::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        RegisterDataTypes(TypeRegistry::Instance());
        RegisterUtilityTypes(TypeRegistry::Instance());
    }
    template <class T>
    bool Load(T& target, const char* text, ErrorListContext& ctx) {
        const TypeInfo* t = TypeRegistry::Instance().Find<T>();
        EXPECT_NE(t, nullptr);
        // EXPECT_NE records a failure but does not stop, so the null check is still needed before
        // t is dereferenced. The result is false for an unregistered type as well as for bad
        // fields.
        return t && FromJson(*t, &target, nlohmann::json::parse(text), ctx);
    }
};

TEST_F(UtilityTypesTest, InterpolatorLoadsItsDesignerFieldsAndRunsFromThem) {
    FloatLerp lerp;
    ErrorListContext ctx;
    ASSERT_TRUE(Load(lerp, R"({"From": 2, "To": 4, "Timer": {"duration": 0.5, "UnScaledTime": true},
        "Curve": {"keys": [{"time": 0, "value": 0, "outTangent": 1}, {"time": 1, "value": 1, "inTangent": 1}]}})", ctx))
        << (ctx.errors.empty() ? "" : ctx.errors[0]);
    EXPECT_EQ(lerp.Timer.duration, 0.5f);
    EXPECT_TRUE(lerp.Timer.UnScaledTime);
    // The curve is a straight line of slope 1 from (0, 0) to (1, 1), so 0.5 stays 0.5 and the
    // value is 2 + 0.5 * (4 - 2) = 3.
    EXPECT_FLOAT_EQ(lerp.GetValueUsingCurve(0.5f), 3.0f);
    nlohmann::json back = ToJson(lerp);
    EXPECT_EQ(back["To"], 4.0);
    EXPECT_EQ(back["Timer"]["duration"], 0.5);
    EXPECT_FALSE(back["Timer"].contains("startTime"));  // run state is not data
}

TEST_F(UtilityTypesTest, WrongTypesAreReportedAndSkipped) {
    FloatLerp lerp;
    ErrorListContext ctx;
    EXPECT_FALSE(Load(lerp, R"({"From": "two", "Timer": {"duration": [1]}, "Speed": 3, "To": 9})", ctx));
    // One error each for the text in From, the list in duration and the unknown name Speed. A bad
    // field does not end the load, so all three are found in one pass.
    EXPECT_EQ(ctx.errors.size(), 3u);
    EXPECT_EQ(lerp.From, 0.0f);  // default kept
    EXPECT_EQ(lerp.To, 9.0f);    // the good field still applies
    IndexList l;
    EXPECT_TRUE(Load(l, R"({"xIndexes": [1, 2, 3], "yIndexes": [4]})", ctx));
    EXPECT_EQ(l.Count(), 1);  // mismatched lists from a file: only whole pairs count
}

TEST_F(UtilityTypesTest, ScalePulseComponentFromData) {
    auto* pulse = Make("Pulse")->AddComponent<LocalScaleLerp>();
    ErrorListContext ctx;
    ASSERT_TRUE(Load(*pulse, R"({"goUp": {"From": [1, 1, 1], "To": [3, 3, 3], "Timer": {"duration": 0.2}},
                                 "Loop": false})", ctx))
        << (ctx.errors.empty() ? "" : ctx.errors[0]);
    const TypeInfo* t = TypeRegistry::Instance().Find<LocalScaleLerp>();
    ASSERT_NE(t, nullptr);
    pulse->StartLerp();
    // 30 steps of 0.01 s are 0.3 s, past the 0.2 s run. With Loop off the pulse has to stop at To
    // and not start again.
    Step(30, 0.01f);
    EXPECT_NEAR(pulse->transform()->localScale().y, 3.0f, 1e-4f);
    EXPECT_FALSE(pulse->IsActivated());
}

}  // namespace
}  // namespace heft
