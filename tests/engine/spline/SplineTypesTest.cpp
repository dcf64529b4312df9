/*
 * Loads curves, gradients and splines from JSON text through the type registry, then checks the
 * loaded objects by using them. The fixture registers the types first, because Load looks up a
 * type's description before it can fill the target. Problems in the data collect in an error
 * context, which the tests print or inspect.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"
#include "engine/data/DataTypes.h"
#include "engine/reflect/Serialize.h"
#include "engine/spline/BezierSpline.h"
#include "engine/spline/SplineCursor.h"
#include "engine/spline/SplineTypes.h"
#include "tests/support/TestWorld.h"

namespace heft {
namespace {

class SplineTypesTest : public test::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        RegisterDataTypes(TypeRegistry::Instance());
        RegisterSplineTypes(TypeRegistry::Instance());
    }
    template <class T>
    bool Load(T& target, const char* text, ErrorListContext& ctx) {
        const TypeInfo* t = TypeRegistry::Instance().Find<T>();
        EXPECT_NE(t, nullptr);
        // EXPECT_NE does not end the function, and ASSERT_NE cannot be used in one that returns a
        // value, so the null test is repeated here.
        return t && FromJson(*t, &target, nlohmann::json::parse(text), ctx);
    }
};

TEST_F(SplineTypesTest, CurvesAndGradientsLoadFromData) {
    AnimationCurve curve;
    ErrorListContext ctx;
    ASSERT_TRUE(Load(curve, R"({"keys": [{"time": 0, "value": 0, "outTangent": 2}, {"time": 1, "value": 1}],
                                "postWrapMode": "Loop"})", ctx))
        << (ctx.errors.empty() ? "" : ctx.errors[0]);
    // Hermite interpolation at the middle: the first key's outgoing tangent 2 has weight 0.125 and
    // the second key's value 1 has weight 0.5, giving 0.75.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.125f * 2 + 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), curve.Evaluate(0.5f));
    Gradient g;
    ASSERT_TRUE(Load(g, R"({"colorKeys": [{"color": [1, 0, 0, 1], "time": 0}, {"color": [0, 0, 1, 1], "time": 1}],
                           "mode": "Fixed"})", ctx));
    // Fixed mode does not blend: between two keys it shows the later key's colour.
    EXPECT_EQ(g.Evaluate(0.5f), Color::blue());
}

TEST_F(SplineTypesTest, BadCurveDataIsReportedWithItsPath) {
    AnimationCurve curve;
    ErrorListContext ctx;
    EXPECT_FALSE(Load(curve, R"({"keys": [{"time": "soon"}], "preWrapMode": "Sideways"})", ctx));
    // Both mistakes must be reported, so loading carries on after the first. This is an ASSERT
    // because the lines below index into the list.
    ASSERT_EQ(ctx.errors.size(), 2u);
    EXPECT_NE(ctx.errors[0].find("keys"), std::string::npos) << ctx.errors[0];
    EXPECT_NE(ctx.errors[0].find("time"), std::string::npos) << ctx.errors[0];
    EXPECT_NE(ctx.errors[1].find("preWrapMode"), std::string::npos) << ctx.errors[1];
    EXPECT_EQ(curve.Evaluate(0.3f), 0.0f);  // still usable
}

TEST_F(SplineTypesTest, SplineLoadsPointsAndPerPointData) {
    BezierSpline* s = Make("Track")->AddComponent<BezierSpline>();
    ErrorListContext ctx;
    // Each point's "fields" values follow the order of "fieldNames", so the second point's 7 is
    // its speed.
    ASSERT_TRUE(Load(*s, R"({"fieldNames": ["speed"], "resolution": -3, "points": [
        {"position": [0, 0, 0], "fields": [5]},
        {"position": [0, 0, 10], "usableForRoad": false, "handleMode": "Free", "fields": [7]}]})", ctx))
        << (ctx.errors.empty() ? "" : ctx.errors[0]);
    EXPECT_NEAR(s->length(), 10.0f, 1e-3f);  // a bad resolution is clamped, not divided by
    EXPECT_FALSE(s->GetPoint(1).usableForRoad);
    EXPECT_EQ(s->GetField(1, "speed"), 7.0f);
    EXPECT_EQ(s->IndexOf(s->PointId(1)), 1);
    // The data gives no ids, yet loaded points must still get distinct ones.
    EXPECT_NE(s->PointId(0), s->PointId(1));
}

}  // namespace
}  // namespace heft
