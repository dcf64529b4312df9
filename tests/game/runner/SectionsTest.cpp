/*
 * Builds section templates in code, spawns copies of them and checks how they are chosen, joined
 * into the main spline and filled with obstacles. The selection tests call the spawner directly
 * and look at the returned sections. The track, event and obstacle tests go through a manager,
 * which needs a step before its sections and spline can be read. Random choices follow fixed
 * seeds, so a failure can be repeated. Trigger handlers are called by hand with a tagged collider,
 * and their messages reach the journal on the next step.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/physics/BoxCollider.h"
#include "game/runner/Obstacle.h"
#include "tests/game/runner/RunnerFixture.h"

namespace heft::test {
namespace {

using Sel = SectionSpawner::SectionSelectionType;

class SectionsTest : public RunnerWorld {};

TEST_F(SectionsTest, RandomCountStaysWithinBothBoundsAndReachesEach) {
    NormalSection* a = Section("A", StraightPoints(10));
    std::set<size_t> seen;
    for (int seed = 0; seed < 60; ++seed) {
        Random::InitState(seed);
        // The count of 0 is a placeholder: spawning in this mode writes the drawn number back to
        // sectionsToSpawn, as checked below.
        SectionSpawner* sp = Spawner({a}, 0);
        sp->spawningType = SectionSpawner::SpawningType::RandomBetweenTwoConstants;
        sp->min = 3;
        sp->max = 6;
        const auto sections = sp->SpawnSections();
        ASSERT_GE(sections.size(), 3u);
        ASSERT_LE(sections.size(), 6u);
        EXPECT_EQ(static_cast<int>(sections.size()), sp->sectionsToSpawn);
        for (size_t i = 0; i < sections.size(); ++i) EXPECT_EQ(sections[i]->IsLastSection(), i + 1 == sections.size());
        seen.insert(sections.size());
    }
    // Both bounds are inclusive. The seeds are fixed, so whether all four counts turn up does not
    // vary between runs.
    EXPECT_EQ(seen, (std::set<size_t>{3, 4, 5, 6}));
}

TEST_F(SectionsTest, ConstantCountOfZeroMakesNoSections) {
    SectionSpawner* sp = Spawner({Section("A", StraightPoints(10))}, 0);
    EXPECT_TRUE(sp->SpawnSections().empty());
}

// Angles go to one spawner in order, and accepted holds the verdict for each at the same index.
// Both credits start at 2.
struct TurnCase {
    const char* name;
    std::vector<float> angles;
    std::vector<bool> accepted;
    int left, right;  // credits afterwards
};

// A turn spends a credit of its own side and returns one to the other side, up to 2. For 30, 30,
// -30, 30 the right credits go 2, 1, 0, 1, 0 while the left ones go 2, 2, 2, 1, 2, so the last
// right is accepted again.
TEST_F(SectionsTest, TurnCreditsKeepConsecutiveTurnsToTwoNet) {
    const TurnCase cases[] = {
        {"two rights spend both right credits", {30, 30}, {true, true}, 2, 0},
        {"a third right is refused", {30, 30, 30}, {true, true, false}, 2, 0},
        {"a third left is refused", {-30, -30, -30}, {true, true, false}, 0, 2},
        {"a left gives a right credit back", {30, 30, -30, 30}, {true, true, true, true}, 2, 0},
        {"nearly straight costs nothing", {4.99f, -4.99f, 0}, {true, true, true}, 2, 2},
        {"exactly +5 is no straight and no turn", {5}, {false}, 2, 2},
        {"exactly -5 likewise", {-5}, {false}, 2, 2},
        {"just past 5 is a turn", {5.01f, -5.01f}, {true, true}, 1, 2},
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The pool can stay empty because ValidateAngle gets its angle directly. A new spawner for
        // each case starts with full credits.
        SectionSpawner* sp = Spawner({}, 0);
        for (size_t i = 0; i < c.angles.size(); ++i) EXPECT_EQ(sp->ValidateAngle(c.angles[i]), c.accepted[i]) << i;
        EXPECT_EQ(sp->LeftCount(), c.left);
        EXPECT_EQ(sp->RightCount(), c.right);
    }
}

TEST_F(SectionsTest, TenRejectionsInARowLetTheNextThroughWithoutTouchingCredits) {
    SectionSpawner* sp = Spawner({}, 0);
    // Two rights use up both right credits, so the refusals below come from the credit rule.
    ASSERT_TRUE(sp->ValidateAngle(40));
    ASSERT_TRUE(sp->ValidateAngle(40));
    // Each refusal lowers the counter by one. At zero the next angle passes whatever the credits
    // say, which keeps a spawner from searching forever when its pool has nothing that fits.
    for (int i = 0; i < SectionSpawner::kMaxIteration; ++i) ASSERT_FALSE(sp->ValidateAngle(40)) << i;
    EXPECT_EQ(sp->MaxIteration(), 0);
    EXPECT_TRUE(sp->ValidateAngle(40));
    // The forced turn is not paid for: right stays at 0 and left at 2, while the counter returns
    // to its full value.
    EXPECT_EQ(sp->RightCount(), 0);
    EXPECT_EQ(sp->LeftCount(), 2);
    EXPECT_EQ(sp->MaxIteration(), SectionSpawner::kMaxIteration);
    EXPECT_FALSE(sp->ValidateAngle(40));  // counting starts over
}

TEST_F(SectionsTest, SectionAngleIsSignedAboutUpAndPositiveToTheRight) {
    EXPECT_NEAR(Section("R", TurnPoints(30, 10))->SectionAngle(), 30.0f, 1e-3f);
    EXPECT_NEAR(Section("L", TurnPoints(-45, 10))->SectionAngle(), -45.0f, 1e-3f);
    EXPECT_NEAR(Section("S", StraightPoints(10))->SectionAngle(), 0.0f, 1e-4f);
    // The credit rule treats 4.99, 5 and 5.01 differently, so the angle has to be accurate to well
    // under a hundredth of a degree.
    EXPECT_NEAR(Section("F", TurnPoints(5, 10))->SectionAngle(), 5.0f, 1e-3f);
}

// Twelve sections from one right turn and one straight. After two rights the credits are spent and
// a straight returns none, so further rights are refused and another template is drawn. Ten
// refusals in a row would still let a right through; the fixed seeds keep the outcome repeatable.
TEST_F(SectionsTest, PureRandomNeverPlacesAThirdTurnTheSameWayWhileItHasChoices) {
    NormalSection* right = Section("Right", TurnPoints(30, 10));
    NormalSection* straight = Section("Straight", StraightPoints(10));
    for (int seed = 0; seed < 20; ++seed) {
        Random::InitState(seed);
        SectionSpawner* sp = Spawner({right, straight}, 12);
        int net = 0;
        for (PathSection* s : sp->SpawnSections()) {
            if (BaseName(s->gameObject()) == "Right") ++net;
            // Rights are only ever paid for by lefts, and there are none: two at most.
            EXPECT_LE(net, 2);
        }
    }
}

// The percentage says how far along the track the special road should stand, and expectedIndex
// which section it then replaces.
struct SpecialCase {
    const char* name;
    int sections;
    float percentage;
    int expectedIndex;  // -1: never placed
};

// With n sections, section i covers 100 * i / n to 100 * (i + 1) / n percent. A value on a shared
// border goes to the earlier window: 50 of four sections is the end of 25..50, so index 1, not 2.
// Values outside 0..100 match no window.
TEST_F(SectionsTest, SpecialRoadsLandInTheirWindowOnce) {
    const SpecialCase cases[] = {
        {"50 % of four: the second window (25..50)", 4, 50, 1},
        {"50 % of two: the first window (0..50)", 2, 50, 0},
        {"0 %: the first", 3, 0, 0},
        {"100 %: the last", 3, 100, 2},
        {"above 100: never", 3, 101, -1},
        {"below 0: never", 3, -1, -1},
    };
    NormalSection* plain = Section("Plain", StraightPoints(10));
    NormalSection* special = Section("Special", StraightPoints(10));
    for (const SpecialCase& c : cases) {
        SCOPED_TRACE(c.name);
        SectionSpawner* sp = Spawner({plain}, c.sections);
        // Special roads are separate from the pool, so a "Special" in the result can only have
        // come from this entry.
        sp->specialRoads.push_back({c.percentage, special});
        const auto sections = sp->SpawnSections();
        ASSERT_EQ(static_cast<int>(sections.size()), c.sections);
        int found = -1, count = 0;
        for (size_t i = 0; i < sections.size(); ++i)
            if (BaseName(sections[i]->gameObject()) == "Special") found = static_cast<int>(i), ++count;
        EXPECT_EQ(found, c.expectedIndex);
        EXPECT_LE(count, 1);
        // A placed road moves from specialRoads to the used list, which is why it cannot appear
        // twice. One that never fits stays where it was.
        EXPECT_EQ(sp->UsedSpecailRoads().size(), c.expectedIndex >= 0 ? 1u : 0u);
        EXPECT_EQ(sp->specialRoads.size(), c.expectedIndex >= 0 ? 0u : 1u);
    }
}

// Ordered selection wraps around at the end of the pool, so two templates over five sections give
// ABABA. One-time selection may shuffle, so its test compares sets of names.
TEST_F(SectionsTest, OrderedCyclesAndOneTimeUsesEveryTemplateBeforeRepeating) {
    NormalSection* a = Section("A", StraightPoints(10));
    NormalSection* b = Section("B", StraightPoints(10));
    NormalSection* c = Section("C", StraightPoints(10));
    SectionSpawner* ordered = Spawner({a, b}, 5);
    ordered->selectionType = Sel::Ordered;
    std::string names;
    for (PathSection* s : ordered->SpawnSections()) names += BaseName(s->gameObject());
    EXPECT_EQ(names, "ABABA");

    SectionSpawner* once = Spawner({a, b, c}, 6);
    once->selectionType = Sel::RandomOneTime;
    const auto sections = once->SpawnSections();
    // Six sections from three templates make two rounds: indices 0..2 and 3..5 must each hold all
    // three names, in whatever order.
    for (size_t round = 0; round < 2; ++round) {
        std::set<std::string> used;
        for (size_t i = 0; i < 3; ++i) used.insert(BaseName(sections[round * 3 + i]->gameObject()));
        EXPECT_EQ(used.size(), 3u) << "round " << round;
    }
}

class TrackTest : public RunnerWorld {};

TEST_F(TrackTest, SectionsJoinEndToEndAndOnlyTheLastKeepsItsFinalPoint) {
    // About 5.52 for this arc. The gap's first point replaces the turn's last one in the main
    // spline, so with the default handle of 10 / 3 the end of the arc would lose its shape.
    const float h = ArcHandle(90, 10);
    NormalSection* straight = Section("Straight", StraightPoints(10, 2, h));
    NormalSection* right = Section("Right", TurnPoints(90, 10));
    NormalSection* gap = Section("Gap", StraightPoints(10, 2, h), SectionTag::NonRoad);
    // Three points, so the last section adds more than its two ends. Its shorter handles do no
    // harm, as it joins another straight in the same direction.
    NormalSection* tail = Section("Tail", StraightPoints(10, 3, h / 2));
    SectionSpawner* sp = Spawner({straight, right, gap, tail}, 4);
    sp->selectionType = Sel::Ordered;
    PathManager* m = Manager(sp);
    Step();
    const auto& sections = m->SpawnedSections();
    ASSERT_EQ(sections.size(), 4u);
    BezierSpline* main = m->curve.Get();
    // 2 - 1 for each but the last, then all 3 of the last.
    ASSERT_EQ(main->pointCount(), 1 + 1 + 1 + 3);
    // The turn starts where the first straight ends and leaves heading +x.
    EXPECT_LT(Vector3::Distance(sections[1]->transform()->position(), {0, 0, 10}), 1e-3f);
    // The right turn of radius 10 leads from (0, 0, 10) to (10, 0, 20), heading +x. The gap and
    // the tail then add 10 each along x, which puts the end at (30, 0, 20).
    EXPECT_LT(Vector3::Distance(sections[2]->transform()->position(), {10, 0, 20}), 1e-3f);
    EXPECT_LT(Vector3::Distance(sections[2]->transform()->forward(), Vector3::right()), 1e-3f);
    EXPECT_LT(Vector3::Distance(m->lastPointOnPath(), {30, 0, 20}), 1e-3f);
    // A quarter circle, about 15.7, so the whole path is about 45.7. The Bezier arc only
    // approximates the circle, hence the wider tolerance below.
    const float arc = 10.0f * 3.14159265f / 2.0f;
    EXPECT_NEAR(m->GetMaxDistanceOnPath(), 10 + arc + 10 + 10, 0.05f);
    EXPECT_NEAR(m->GetRatioInPath(m->GetMaxDistanceOnPath() / 2), 0.5f, 1e-5f);
    // Each section knows its first point in the main spline; the gap's points are not road.
    const std::vector<int> firsts = {0, 1, 2, 3};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(main->IndexOf(sections[i]->StartBGPointOfSection()), firsts[i]) << i;
    // Only index 2, the gap's first point, is off the road. The gap's last point gave way to the
    // tail's first, which is road.
    std::string usable;
    for (int i = 0; i < main->pointCount(); ++i) usable += main->GetPoint(i).usableForRoad ? 'R' : '-';
    EXPECT_EQ(usable, "RR-RRR");
    // The main spline runs through the section splines.
    EXPECT_LT(Vector3::Distance(m->GetPositionOnPath(10 + arc / 2),
                                sections[1]->curve->GetPositionAtRatio(0.5f)), 0.05f);
    // Triggers stand at 0, 10, 90 and 100 % of their section.
    EXPECT_LT(Vector3::Distance(sections[1]->finshedEnteringTrigger->position(), sections[1]->curve->GetPositionAtRatio(0.1f)),
              1e-4f);
    EXPECT_LT(Vector3::Distance(sections[3]->lefttrigger->position(), m->lastPointOnPath()), 1e-4f);
}

// Switching routes edits the main spline in place, so point count, positions and length must all
// follow the choice and return to their old values afterwards.
TEST_F(TrackTest, ChoosingRouteTwoRewritesTheForkAndRouteOneRestoresIt) {
    NormalSection* straight = Section("Straight", StraightPoints(10));
    // Route one straight on; route two bows out to the left through two inner points.
    SplitSection* split = Section<SplitSection>("Split", StraightPoints(12, 3), SectionTag::NonRoad);
    GameObject* two = Make("RouteTwo", split->transform());
    // Both routes start and end at the same local points, (0, 0, 0) and (0, 0, 12), so the
    // sections around the fork need not move.
    split->curveTwo = AddSpline(two, {{{0, 0, 0}, {0, 0, 1}}, {{-3, 0, 4}, {0, 0, 1}}, {{-3, 0, 8}, {0, 0, 1}},
                                     {{0, 0, 12}, {0, 0, 1}}});
    SectionSpawner* sp = Spawner({straight, split, straight}, 3);
    sp->selectionType = Sel::Ordered;
    PathManager* m = Manager(sp);
    Step();
    // The spawned copy is the one joined to the track, so the triggers must be called on it and
    // not on the template.
    auto* fork = dynamic_cast<SplitSection*>(m->SpawnedSections()[1].Get());
    ASSERT_NE(fork, nullptr);
    BezierSpline* main = m->curve.Get();
    const int before = main->pointCount();  // 1 + 2 + 2
    ASSERT_EQ(before, 5);
    // 10 + 12 + 10, so about 32 with route one.
    const float lengthOne = m->GetMaxDistanceOnPath();

    GameObject* player = Make("Player");
    player->SetTag("Player");
    auto* body = player->AddComponent<BoxCollider>();
    fork->ChoiceTwoTrigger(*body);
    EXPECT_FALSE(fork->IsCurveOne());
    // Route one gives the main spline two of its three points and route two gives three of its
    // four, since the last point belongs to the next section. The count goes from 5 to 6.
    ASSERT_EQ(main->pointCount(), before + 1);
    // The fork starts at z = 10, so the local inner points at z = 4 and 8 land at 14 and 18. Index
    // 1 is still the fork's start.
    EXPECT_LT(Vector3::Distance(main->GetPointPosition(2), {-3, 0, 14}), 1e-4f);
    EXPECT_LT(Vector3::Distance(main->GetPointPosition(3), {-3, 0, 18}), 1e-4f);
    // Points swapped in take over the fork's NonRoad tag, so no road is built along them.
    EXPECT_FALSE(main->GetPoint(2).usableForRoad);
    // The straight lines between route two's points measure 5 + 4 + 5 = 14 against 12 for route
    // one, so the path grows by at least 2.
    EXPECT_GT(m->GetMaxDistanceOnPath(), lengthOne + 1.0f);
    fork->ChoiceTwoTrigger(*body);  // already on route two: nothing
    EXPECT_EQ(main->pointCount(), before + 1);

    fork->ChoiceOneTrigger(*body);
    EXPECT_TRUE(fork->IsCurveOne());
    EXPECT_EQ(main->pointCount(), before);
    EXPECT_NEAR(m->GetMaxDistanceOnPath(), lengthOne, 1e-3f);
}

// Two straight sections, so one has a successor and the other is the last. Listeners on the five
// section messages write to the shared journal. The crate has a collider but no Player tag.
class SectionEventsTest : public RunnerWorld {
protected:
    // The base setup must run first, because the section helper parents its templates to an object
    // created there.
    void SetUp() override {
        RunnerWorld::SetUp();
        for (std::string_view type : {PathManager_PlayerEnteredSectionMsg::TypeName,
                                      PathManager_PlayerFinishedEnteringSectionMsg::TypeName,
                                      PathManager_PlayerWillLeaveSectionMsg::TypeName,
                                      PathManager_PlayerExitSectionMsg::TypeName, PathManager_PlayerAtEndMsg::TypeName})
            Msg::AddListener(type, Msg::MessageHandleDelegate(this->MakeRecorder("r"), &Recorder::OnAny));
        SectionSpawner* sp = Spawner({Section("S", StraightPoints(10))}, 2);
        manager = Manager(sp);
        Step();
        player = Make("Player");
        player->SetTag("Player");
        playerBody = player->AddComponent<BoxCollider>();
        GameObject* crate = Make("Crate");
        crateBody = crate->AddComponent<BoxCollider>();
    }
    PathManager* manager = nullptr;
    GameObject* player = nullptr;
    BoxCollider* playerBody = nullptr;
    BoxCollider* crateBody = nullptr;
};

TEST_F(SectionEventsTest, OnlyThePlayerCountsAndOnlyOnce) {
    PathSection* first = manager->SpawnedSections()[0].Get();
    // The step after this call gives a wrongly sent message time to arrive before the journal is
    // checked for being empty.
    first->PlayerEntered(*crateBody);
    Step();
    EXPECT_TRUE(journal.entries.empty());
    // Each handler is called twice before the step. One entry for each message shows that the
    // repeat was dropped when called, not merely delayed.
    first->PlayerEntered(*playerBody);
    first->PlayerEntered(*playerBody);
    first->PlayerFinsihedEntering(*playerBody);
    first->PlayerFinsihedEntering(*playerBody);
    Step();
    EXPECT_EQ(journal.Joined(), "r:PathManager_PlayerEnteredSectionMsg r:PathManager_PlayerFinishedEnteringSectionMsg");
    EXPECT_EQ(manager->CurrrentSection(), first);
}

TEST_F(SectionEventsTest, LeavingTheLastSectionReportsTheExitThenTheEndInOneFrame) {
    PathSection* first = manager->SpawnedSections()[0].Get();
    PathSection* last = manager->SpawnedSections()[1].Get();
    // The exit is reported even though this section was never entered, and it brings no end
    // message because another section follows.
    first->PlayerLeft(*playerBody);
    Step();
    EXPECT_EQ(journal.Joined(), "r:PathManager_PlayerExitSectionMsg");
    // Clears the first section's exit so the next check sees just the last section's messages.
    journal.Clear();
    last->PlayerWillLeave(*playerBody);
    last->PlayerLeft(*playerBody);
    // One step must deliver all three messages, with the end after the exit, so listeners to the
    // exit run before the track counts as finished.
    Step();
    EXPECT_EQ(journal.Joined(),
              "r:PathManager_PlayerWillLeaveSectionMsg r:PathManager_PlayerExitSectionMsg r:PathManager_PlayerAtEndMsg");
}

class ObstacleSpawnTest : public RunnerWorld {};

// The obstacle walk starts at 10 percent and advances by spacing plus the depth of what was
// placed. The position as a ratio of the length picks the tag: 38 is 0.38 and takes a straight
// obstacle, 48 is 0.48 and takes a curve one.
TEST_F(ObstacleSpawnTest, CurvedStretchesTakeCurveObstaclesAndSpacingCountsFromEachEnd) {
    // Makes an obstacle template whose depth is the local z of its end point. The next gap is
    // measured from there, not from the obstacle's origin.
    auto obstacle = [&](const std::string& name, ObstacleTags tag, float depth) {
        GameObject* go = Make(name, templates->transform());
        auto* o = go->AddComponent<Obstacle>();
        o->obstacleTag = tag;
        GameObject* end = Make("End", go->transform());
        end->transform()->SetLocalPosition({0, 0, depth});
        o->endPoint = end->transform();
        return o;
    };
    Obstacle* curveOne = obstacle("CurveOne", ObstacleTags::Curve, 1);
    Obstacle* straightOne = obstacle("StraightOne", ObstacleTags::Straight, 2);
    NormalSection* s = Section("S", StraightPoints(100));
    s->spacing = 8;
    s->obstaclesPrefabs = {curveOne, straightOne};
    // On a section 100 long this marks 40 to 60 as curved, though the spline itself is straight.
    // The ratios decide the obstacle type, not the shape.
    s->curvesDistanceRatios = {{0.4f, 0.6f}};
    s->obstacleSpawnPosition = Make("Marker", s->transform())->transform();
    PathManager* m = Manager(Spawner({s}, 1));
    Step(40);
    PathSection* placed = m->SpawnedSections()[0].Get();
    // Stops here if placing has not finished, so an incomplete list is not compared with the
    // expected one.
    ASSERT_TRUE(placed->ObstaclesDone());
    std::string got;
    std::vector<float> at;
    for (const Ref<Obstacle>& o : placed->SpawnedObstacles()) {
        got += BaseName(o->gameObject()) == "CurveOne" ? 'C' : 'S';
        // The single section starts at the origin and runs along +z, so world z equals the
        // distance along it.
        at.push_back(o->transform()->position().z);
    }
    // From 10 + 8: straight obstacles 2 deep, curve ones 1 deep, each 8 after the last end,
    // the last one placed while the cursor is still below 90.
    const std::vector<float> expected = {18, 28, 38, 48, 57, 66, 76, 86};
    // The last obstacle starts at 86 and ends at 88. Another 8 would reach 96, past the limit of
    // 90, so the walk ends with eight.
    EXPECT_EQ(got, "SSSCCSSS");
    ASSERT_EQ(at.size(), expected.size());
    for (size_t i = 0; i < at.size(); ++i) EXPECT_NEAR(at[i], expected[i], 0.05f) << i;
}

}  // namespace
}  // namespace heft::test
