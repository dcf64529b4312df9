/*
 * Checks splines against shapes whose answers can be worked out by hand: straight lines along an
 * axis, a quarter circle and a closed loop. The fixture builds BezierSpline components in a test
 * world, and queries by distance, ratio or nearest point are compared with known positions. Later
 * tests put a SplineCursor on such a spline and step the world to see it travel and carry a
 * follower. The VertexPath tests need no world, because they build their samples directly from a
 * BezierPath.
 */
#include <gtest/gtest.h>

#include "engine/spline/Bezier.h"
#include "engine/spline/BezierSpline.h"
#include "engine/spline/SplineCursor.h"
#include "engine/spline/VertexPath.h"
#include "tests/support/TestWorld.h"

namespace heft {
namespace {

// Compares each axis on its own, so a failure names the axis that is off; a tolerance of 0 demands
// exact values.
void ExpectVec(Vector3 a, Vector3 b, float tol) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

class SplineTest : public test::TestWorld {
protected:
    BezierSpline* MakeSpline(const std::vector<Vector3>& points, Transform* parent = nullptr) {
        BezierSpline* s = Make("Spline", parent)->AddComponent<BezierSpline>();
        for (Vector3 p : points) s->AddPoint(p);
        return s;
    }
    // A quarter circle of radius 10 from (0,0,0) heading +z, turning right to end at (10,0,10) heading +x.
    BezierSpline* QuarterCircle() {
        // The usual cubic approximation of a quarter circle puts each handle 4/3 * (sqrt(2) - 1) =
        // 0.5522847 radii from its anchor, along the tangent there.
        const float k = 0.5522847f * 10.0f;
        BezierSpline* s = MakeSpline({{0, 0, 0}, {10, 0, 10}});
        // Handle 2 shapes the segment leaving a point and handle 1 the segment arriving at it, so
        // these two are the inner control points of the single segment.
        s->SetHandle2Position(0, {0, 0, k});
        s->SetHandle1Position(1, {10 - k, 0, 10});
        return s;
    }
};

// Adds up 20000 short chords per segment using Evaluate alone, so the result does not depend on
// the length() it is compared with. The sum is a double because thousands of tiny terms would lose
// accuracy in a float.
double ReferenceLength(const BezierSpline& s) {
    double len = 0;
    for (int seg = 0; seg < s.segmentCount(); ++seg) {
        Vector3 prev = s.Evaluate(seg, 0);
        for (int i = 1; i <= 20000; ++i) {
            Vector3 p = s.Evaluate(seg, static_cast<float>(i) / 20000.0f);
            len += Vector3::Distance(prev, p);
            prev = p;
        }
    }
    return len;
}

TEST_F(SplineTest, StraightSplineMeasuresExactly) {
    BezierSpline* s = MakeSpline({{0, 0, 0}, {0, 0, 10}, {0, 0, 30}});
    EXPECT_NEAR(s->length(), 30.0f, 1e-4f);
    EXPECT_NEAR(s->GetPointDistance(1), 10.0f, 1e-4f);
    EXPECT_NEAR(s->GetPointDistance(2), 30.0f, 1e-4f);
    ExpectVec(s->GetPositionAtDistance(4), {0, 0, 4}, 1e-2f);
    // Half of 30 m is 15 m, a quarter of the way into the second segment. Giving both segments
    // equal shares of the ratio would land on z = 10 instead.
    ExpectVec(s->GetPositionAtRatio(0.5f), {0, 0, 15}, 1e-2f);
    ExpectVec(s->GetPositionAtDistance(-5), {0, 0, 0}, 1e-5f);   // clamped on an open spline
    ExpectVec(s->GetPositionAtDistance(99), {0, 0, 30}, 1e-5f);
    // A handle lying on its anchor makes the curve's derivative zero there, so normalising the
    // derivative alone could not give this direction.
    ExpectVec(s->GetTangentAtDistance(0), Vector3::forward(), 1e-5f);  // handles on their anchors
    ExpectVec(s->GetNormalAtDistance(12), Vector3::right(), 1e-5f);
    EXPECT_NEAR(s->GetRatio(7.5f), 0.25f, 1e-5f);
}

TEST_F(SplineTest, CurvedSplineLengthAndQueries) {
    BezierSpline* s = QuarterCircle();
    EXPECT_NEAR(s->length(), ReferenceLength(*s), 2e-3);
    // A quarter of the circumference: 10 * pi / 2 = 15.708.
    EXPECT_NEAR(s->length(), 15.708f, 0.01f);  // the circle it approximates
    Vector3 mid = s->GetPositionAtRatio(0.5f);
    // The circle's centre is (10, 0, 0), so half-way round is 45 degrees: x = 10 - 10 * cos 45 and
    // z = 10 * sin 45.
    ExpectVec(mid, {10 - 7.0711f, 0, 7.0711f}, 0.02f);
    ExpectVec(s->GetTangentAtRatio(0.5f), Vector3(1, 0, 1).normalized(), 1e-3f);
    ExpectVec(s->GetTangentAtRatio(1.0f), Vector3::right(), 1e-4f);
    // This point and the next lie on the line from the centre through the arc's midpoint, so both
    // must find the same distance from opposite sides.
    EXPECT_NEAR(s->GetClosestDistance({-5, 0, 15}), s->length() * 0.5f, 0.02f);  // outside the arc
    EXPECT_NEAR(s->GetClosestDistance({5, 0, 5}), s->length() * 0.5f, 0.02f);    // inside it
    // Beyond either end the nearest point is the end itself: the full length here, 0 in the next
    // check.
    EXPECT_NEAR(s->GetClosestDistance({30, 0, 10}), s->length(), 1e-3f);
    EXPECT_NEAR(s->GetClosestDistance({0, 0, -4}), 0.0f, 1e-3f);
}

TEST_F(SplineTest, ClosestPointOnAStraightSpline) {
    BezierSpline* s = MakeSpline({{0, 0, 0}, {0, 0, 10}, {0, 0, 30}});
    struct Case { Vector3 at; float distance; };
    // The spline runs along z, so the expected distance is simply the point's z; the x and y
    // offsets must not affect it. The values cover both segments and spots close to each end.
    const Case cases[] = {{{3, 0, 12}, 12}, {{-2, 5, 0.5f}, 0.5f}, {{0, 0, 29.9f}, 29.9f}, {{1, 0, 17.25f}, 17.25f}};
    for (const auto& c : cases) EXPECT_NEAR(s->GetClosestDistance(c.at), c.distance, 0.01f) << c.distance;
}

TEST_F(SplineTest, FollowsItsTransformAndPointEdits) {
    GameObject* root = Make("Root");
    BezierSpline* s = MakeSpline({{0, 0, 0}, {0, 0, 10}}, root->transform());
    EXPECT_NEAR(s->length(), 10.0f, 1e-4f);
    // The length has already been read once, so this also shows that a change on the parent
    // reaches later reads. Lengths and positions are in world units: 10 m becomes 20 m.
    root->transform()->SetLocalScale({2, 2, 2});
    EXPECT_NEAR(s->length(), 20.0f, 1e-3f);
    root->transform()->SetPosition({5, 0, 0});
    ExpectVec(s->GetPositionAtDistance(0), {5, 0, 0}, 1e-5f);
    ExpectVec(s->GetPointPosition(1), {5, 0, 20}, 1e-4f);
    // Insert, then delete: length and stable ids follow.
    s->InsertPoint(1, {5, 0, 10});
    // An id stays with its point while the index shifts: inserting in front moves this point from
    // 1 to 2, and removing that front point brings it back to 1.
    uint32_t mid = s->GetPoint(1).id;
    s->InsertPoint(0, {5, 0, -10});
    EXPECT_EQ(s->IndexOf(mid), 2);
    // The points now stand at z = -10, 0, 10 and 20.
    EXPECT_NEAR(s->length(), 30.0f, 1e-3f);
    EXPECT_TRUE(s->RemovePoint(0));
    EXPECT_FALSE(s->RemovePoint(7));
    EXPECT_EQ(s->IndexOf(mid), 1);
    EXPECT_NEAR(s->length(), 20.0f, 1e-3f);
    s->SetLoop(true);
    // Closing the loop adds a segment from z = 20 back to z = 0, doubling the 20 m. Distance 45 is
    // then 5 m into the second lap.
    EXPECT_NEAR(s->length(), 40.0f, 1e-3f);
    ExpectVec(s->GetPositionAtDistance(45), {5, 0, 5}, 1e-2f);  // a loop wraps
}

TEST_F(SplineTest, HandleModesKeepTheOtherHandleInStep) {
    struct Case { BezierHandleMode mode; Vector3 second; };
    // Handle 2 starts 2 m out on z, then handle 1 moves to x = -4. Free leaves handle 2 alone,
    // Aligned turns it to the opposite side but keeps its 2 m, and Mirrored also copies the 4 m.
    const Case cases[] = {
        {BezierHandleMode::Free, {0, 0, 2}},
        {BezierHandleMode::Aligned, {2, 0, 0}},
        {BezierHandleMode::Mirrored, {4, 0, 0}},
    };
    for (const auto& c : cases) {
        BezierSpline* s = MakeSpline({{0, 0, 0}, {0, 0, 10}});
        // Free mode comes first so that handle 2 can be placed without the default mode having a
        // say; the mode under test applies only afterwards.
        s->SetHandleMode(0, BezierHandleMode::Free);
        s->SetHandle2Position(0, {0, 0, 2});
        s->SetHandleMode(0, c.mode);
        s->SetHandle1Position(0, {-4, 0, 0});
        ExpectVec(s->GetHandle2Position(0), c.second, 1e-5f);
    }
}

TEST_F(SplineTest, PerPointDataAndEmptySplines) {
    BezierSpline* s = MakeSpline({{0, 0, 0}, {0, 0, 10}});
    EXPECT_TRUE(s->GetPoint(0).usableForRoad);
    s->SetUsableForRoad(1, false);
    EXPECT_FALSE(s->GetPoint(1).usableForRoad);
    // No point has a "speed" field yet, so the caller's fallback comes back.
    EXPECT_EQ(s->GetField(0, "speed", 7.0f), 7.0f);
    s->SetField(1, "speed", 3.0f);
    EXPECT_EQ(s->GetField(1, "speed"), 3.0f);
    EXPECT_EQ(s->GetField(0, "speed"), 0.0f);
    s->AddPoint({0, 0, 20});
    // A point added after the field was created reads 0 in it.
    EXPECT_EQ(s->GetField(2, s->FieldIndex("speed")), 0.0f);
    EXPECT_EQ(s->GetField(9, 0), 0.0f);  // out of range reads 0

    BezierSpline* empty = MakeSpline({});
    EXPECT_EQ(empty->length(), 0.0f);
    EXPECT_EQ(empty->GetClosestDistance({1, 2, 3}), 0.0f);
    ExpectVec(empty->GetPositionAtRatio(0.5f), {0, 0, 0}, 0);
    // One point makes no segment, so a query at any distance has only that point to return.
    BezierSpline* one = MakeSpline({{1, 2, 3}});
    ExpectVec(one->GetPositionAtDistance(4), {1, 2, 3}, 0);
}

TEST_F(SplineTest, CursorAdvancesAtThePointSpeedsAndMovesFollowers) {
    BezierSpline* s = MakeSpline({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}});
    for (int i = 0; i < 3; ++i) s->SetField(i, "speed", 5.0f);
    GameObject* rider = Make("Rider");
    auto* cursor = Make("Cursor")->AddComponent<SplineCursor>();
    cursor->spline = s;
    cursor->followers.push_back(rider->transform());
    cursor->autoAdvance = true;
    // One second at 5 m/s. The next 300 steps would add 25 m, well past the 20 m end, so the
    // cursor has to stop there.
    Step(60, 1.0f / 60);
    EXPECT_NEAR(cursor->distance(), 5.0f, 1e-3f);
    ExpectVec(rider->transform()->position(), {0, 0, 5}, 1e-2f);
    Step(300, 1.0f / 60);  // stops at the end
    EXPECT_FLOAT_EQ(cursor->ratio(), 1.0f);
    EXPECT_TRUE(cursor->atEnd());

    // Speed is interpolated along a segment and scaled by the cursor's speed.
    s->SetField(0, "speed", 1.0f);
    s->SetField(1, "speed", 3.0f);
    cursor->speed = 2.0f;
    cursor->SetDistance(5.0f);
    // Distance 5 is half-way along the first segment, where the field reads (1 + 3) / 2 = 2; the
    // cursor's factor of 2 makes it 4.
    EXPECT_NEAR(cursor->currentSpeed(), 4.0f, 1e-3f);
    cursor->SetRatio(0.75f);
    EXPECT_NEAR(cursor->distance(), 15.0f, 1e-3f);
    cursor->endMode = CursorEndMode::Loop;
    // One metre past the 20 m end. The wrap comes from the cursor's end mode, as the spline itself
    // is still open.
    cursor->SetDistance(21.0f);
    EXPECT_NEAR(cursor->distance(), 1.0f, 1e-3f);
}

TEST_F(SplineTest, CursorWithoutSpeedFieldOrSplineIsSafe) {
    BezierSpline* s = MakeSpline({{0, 0, 0}, {10, 0, 0}});
    auto* cursor = Make("Cursor")->AddComponent<SplineCursor>();
    cursor->autoAdvance = true;
    Step(2);  // no spline: nothing moves
    EXPECT_EQ(cursor->distance(), 0.0f);
    cursor->spline = s;
    cursor->speed = 3.0f;
    Step(30, 1.0f / 60);
    // With no "speed" field the cursor's own speed counts as metres per second: 3 * 0.5 s = 1.5.
    EXPECT_NEAR(cursor->distance(), 1.5f, 1e-3f);
    ExpectVec(cursor->tangent(), Vector3::right(), 1e-4f);
    // Measured as an angle because a quaternion and its negation are the same rotation, which
    // comparing components would miss.
    EXPECT_LT(Quaternion::Angle(cursor->rotation(), Quaternion::Euler(0, 90, 0)), 0.01f);
}

TEST(VertexPath, EvenSamplesWithFramesAndTimes) {
    VertexPath v = VertexPath::Build(BezierPath::Through({{0, 0, 0}, {0, 0, 10}}, false), 1.0f);
    // Ten 1 m steps give eleven samples, since an open path keeps both ends. Sample i therefore
    // sits at z = i with time i / 10.
    ASSERT_EQ(v.count(), 11);
    EXPECT_NEAR(v.length, 10.0f, 1e-3f);
    for (int i = 0; i < v.count(); ++i) {
        ExpectVec(v.positions[static_cast<size_t>(i)], {0, 0, static_cast<float>(i)}, 1e-2f);
        EXPECT_NEAR(v.times[static_cast<size_t>(i)], i / 10.0f, 1e-5f);
        ExpectVec(v.normals[static_cast<size_t>(i)], Vector3::right(), 1e-4f);
        ExpectVec(v.ups[static_cast<size_t>(i)], Vector3::up(), 1e-4f);
    }
    // Time 0.55 is 5.5 m, between samples 5 and 6, so the position has to be interpolated.
    ExpectVec(v.GetPointAtTime(0.55f), {0, 0, 5.5f}, 1e-2f);
}

TEST(VertexPath, ClosedPathStaysFlatAndDoesNotRepeatItsStart) {
    VertexPath v = VertexPath::Build(BezierPath::Through({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, true), 0.5f);
    ASSERT_GT(v.count(), 40);
    // Time 1 would be the start again, so the last sample stops short of it. The gap that closes
    // the loop should match the ordinary spacing; a repeated start would make it 0.
    EXPECT_LT(v.times.back(), 1.0f);
    float gap = Vector3::Distance(v.positions.back(), v.positions.front());
    EXPECT_NEAR(gap, v.distances[1], 0.05f);
    // All corners have y = 0, so the frame must not roll on the way round: normals stay level and
    // ups stay vertical.
    for (size_t i = 0; i < v.positions.size(); ++i) {
        EXPECT_NEAR(v.normals[i].y, 0.0f, 1e-3f);
        EXPECT_NEAR(v.ups[i].y, 1.0f, 1e-3f);
        EXPECT_NEAR(Vector3::Dot(v.normals[i], v.tangents[i]), 0.0f, 1e-3f);
    }
    EXPECT_EQ(VertexPath::Build(BezierPath{}, 1.0f).count(), 0);
}

}  // namespace
}  // namespace heft
