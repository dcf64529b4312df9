/*
 * Exercises the manipulator workers that move, rotate, scale, reparent and otherwise set up
 * objects, by playing short runs and comparing poses with values worked out by hand. A test puts
 * workers and their settings on a host object first, then activates a manipulator on it, plays it
 * and steps the clock, since the workers run as part of that manipulator. Many tests are tables of
 * cases whose lambdas add the worker and read the result, with a fresh host per case so that no
 * pose carries over. Fixed tick lengths make the results predictable, including whether a mark
 * counts when it is reached or only once it is passed. The fixture shares one counter of finished
 * runs, which table tests set back to zero for each case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/RectTransform.h"
#include "game/manipulators/workers/M_ColliderWorkers.h"
#include "game/manipulators/workers/M_LerpTwoFloatOL.h"
#include "game/manipulators/workers/M_MoveOL.h"
#include "game/manipulators/workers/M_MoveWorkers.h"
#include "game/manipulators/workers/M_RotateWorkers.h"
#include "game/manipulators/workers/M_ScaleOL.h"
#include "game/manipulators/workers/M_TransformWorkers.h"
#include "tests/game/manipulators/ManipulatorFixture.h"

namespace heft::test {
namespace {

// Value lerps with a plain value as their target, so the blend itself is seen.
template <class Base>
class ValueProbe final : public Base {
public:
    using V = typename Base::Value;
    // Stands in for the scene property a real worker would drive. It starts value-initialised, so
    // floats begin at 0, and a test may set it before Play to give the blend a current value to
    // start from.
    V current{};
    // Returning true reports that a current value exists; a lerp with FromCurrent set takes its
    // start from here instead of from From.
    bool GetCurrent(V& out) override {
        out = current;
        return true;
    }
    // Stores the blended value untouched, so a result past To, such as 12 for a To of 10, stays
    // visible to the test.
    bool SetValue(V v) override {
        current = v;
        return true;
    }
};

class TransformWorkersTest : public ManipulatorWorld {
protected:
    // Plays and ticks `ticks` times `dt` seconds.
    Manipulator* Run(GameObject* go, float lifeTime, int ticks, float dt) {
        // Workers have to be on the object before this call. When ticks times dt is less than
        // lifeTime the run is still playing on return, so a caller can check a midpoint and then
        // step on to the end.
        Manipulator* m = Activate(go, lifeTime);
        m->Play();
        Step(ticks, dt);
        return m;
    }
    // Counts OnFinished calls over all manipulators passed to CountFinishes. A test that loops
    // over cases must reset it, or the finishes of earlier cases add up.
    int finished = 0;
    void CountFinishes(Manipulator* m) {
        // The listener only sees finishes that come after it is added, so call this before Play.
        m->OnFinished.AddListener([this] { ++finished; });
    }
};

// The over-lifetime blends of M_MoveOL and M_ScaleOL: the value at half the run and at
// its end (one-second run, quarter-second ticks, linear curve).
TEST_F(TransformWorkersTest, LifeTimeBlendsLandOnTheirValues) {
    // Both poses are checked in a single run: half after two ticks, end after two more. A blend
    // that only lands correctly at its end would therefore still fail.
    struct Case {
        const char* name;
        std::function<void(GameObject*, TransformWorkersTest&)> add;
        std::function<Vector3(GameObject*)> read;
        Vector3 half, end;
    };
    auto position = [](GameObject* go) { return go->transform()->position(); };
    auto scale = [](GameObject* go) { return go->transform()->localScale(); };
    const Case cases[] = {
        {"two points, StopAt 0.5: halfway, then stays",
         [](GameObject* go, TransformWorkersTest&) {
             auto* w = go->AddComponent<M_MoveTwoVector3OL>();
             w->To.value = {10, 0, 0};
             // The tick at exactly 0.5 still writes, giving 5 of 10. The ticks at 0.75 and 1 write
             // nothing, so the end value is 5 as well.
             w->StopAt = 0.5f;
         },
         position, {5, 0, 0}, {5, 0, 0}},
        {"three points through the middle",
         [](GameObject* go, TransformWorkersTest&) {
             auto* w = go->AddComponent<M_MoveThreeVector3OL>();
             // The middle point pulls the path without being touched by it. At half the run the
             // result is (From + 2 x Middle + To) / 4, here (10 / 4, 8 / 4) = (2.5, 2) with From
             // at the origin.
             w->Middle.value = {0, 4, 0};
             w->To.value = {10, 0, 0};
         },
         position, {2.5f, 2, 0}, {10, 0, 0}},
        {"between two transforms' positions",
         [](GameObject* go, TransformWorkersTest&) {
             auto* w = go->AddComponent<M_MoveTwoTransformOL>();
             GameObject* a = GameObject::Create("A");
             GameObject* b = GameObject::Create("B");
             a->transform()->SetPosition({0, 0, 2});
             b->transform()->SetPosition({8, 0, 2});
             // From and To hold transforms, not points, and the shared z of 2 shows that the start
             // comes from A: the host itself begins at z 0, which would give z 1 at half time.
             w->From.value = a->transform();
             w->To.value = b->transform();
         },
         position, {4, 0, 2}, {8, 0, 2}},
        {"from the current position to the offset minus it",
         [](GameObject* go, TransformWorkersTest&) {
             go->transform()->SetPosition({3, 1, 0});
             // The end is EndOffset minus the starting position: (0, 2, 0) - (3, 1, 0) = (-3, 1,
             // 0). Halfway between (3, 1, 0) and that lies (0, 1, 0).
             go->AddComponent<M_MoveFromCurrentToReverseOL>()->EndOffset.value = {0, 2, 0};
         },
         position, {0, 1, 0}, {-3, 1, 0}},
        {"scale through a middle scale, back to the end scale",
         [](GameObject* go, TransformWorkersTest&) {
             auto* w = go->AddComponent<M_ScaleThreeVector3OL>();
             // Only the middle is set, and the two ends stay at scale 1. Half time gives (1 + 2 x
             // 3 + 1) / 4 = 2, and the end returns to 1.
             w->MiddleScale.value = {3, 3, 3};
         },
         scale, {2, 2, 2}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = MakeHost();
        c.add(go, *this);
        // Quarter seconds are exact in binary floating point, so the ticks add up to exactly 0.5
        // and 1 and the poses can be compared without a tolerance.
        Run(go, 1.0f, 2, 0.25f);
        EXPECT_EQ(c.read(go), c.half);
        Step(2, 0.25f);
        EXPECT_EQ(c.read(go), c.end);
        Object::Destroy(go);
        Step();
    }
}

// A curve that overshoots to 1.2: the two-point float lerp clamps it, the vector and
// three-point lerps follow it past To.
TEST_F(TransformWorkersTest, ValueLerpsClampOnlyTheTwoPointFloat) {
    struct Case {
        const char* name;
        std::function<float(GameObject*, const AnimationCurve&)> run;  // returns x at the end
        float end;
    };
    // The curve reaches 1.2 at time 1, so an unclamped lerp from 0 to 10 ends at 12 and a clamped
    // one at 10.
    const AnimationCurve over = AnimationCurve::Linear(0, 0, 1, 1.2f);
    // Four ticks bring the run to its very end, where the curve is at 1.2. The final tick has to
    // write its blend for the overshoot to show.
    auto play = [this](GameObject* go) {
        Activate(go, 1.0f)->Play();
        Step(4, 0.25f);
    };
    const Case cases[] = {
        {"two floats",
         [&](GameObject* go, const AnimationCurve& c) {
             auto* w = go->AddComponent<ValueProbe<M_LerpTwoFloatOL>>();
             w->Curve = c;
             w->To.value = 10;
             play(go);
             return w->current;
         },
         10.0f},
        {"three floats",
         [&](GameObject* go, const AnimationCurve& c) {
             auto* w = go->AddComponent<ValueProbe<M_LerpThreeFloatOL>>();
             w->Curve = c;
             // With the middle halfway between the ends the three-point blend is a straight line,
             // so 1.2 gives 2 x (-0.2) x 1.2 x 5 + 1.44 x 10 = 12, the same as the two-point
             // vector lerp.
             w->Middle.value = 5;
             w->To.value = 10;
             play(go);
             return w->current;
         },
         12.0f},
        {"two vectors",
         [&](GameObject* go, const AnimationCurve& c) {
             auto* w = go->AddComponent<ValueProbe<M_LerpTwoVector3OL>>();
             w->Curve = c;
             w->To.value = {10, 0, 0};
             play(go);
             return w->current.x;
         },
         12.0f},
        {"three vectors",
         [&](GameObject* go, const AnimationCurve& c) {
             auto* w = go->AddComponent<ValueProbe<M_LerpThreeVector3OL>>();
             w->Curve = c;
             w->Middle.value = {5, 0, 0};
             w->To.value = {10, 0, 0};
             play(go);
             return w->current.x;
         },
         12.0f},
        {"from the current value",
         [&](GameObject* go, const AnimationCurve&) {
             auto* w = go->AddComponent<ValueProbe<M_LerpTwoVector3OL>>();
             w->FromCurrent = true;
             w->current = {4, 0, 0};
             // A From this far off exposes any use of it: it would give -46 at half time. The
             // expected 6 is midway between the current 4 and 8. It also needs the start to be
             // read once, because reading it again each tick would give 5 and then 5 + 3 x 0.5 =
             // 6.5.
             w->From.value = {-100, 0, 0};
             w->To.value = {8, 0, 0};
             Activate(go, 1.0f)->Play();
             Step(2, 0.25f);
             return w->current.x;
         },
         6.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = MakeHost();
        EXPECT_FLOAT_EQ(c.run(go, over), c.end);
        Object::Destroy(go);
        Step();
    }
}

// The workers that walk a list a fixed time per segment: each tick writes the blend,
// then the timer runs; the remainder carries into the next run; StopOnEnd ends the
// sequence once, past the last segment.
TEST_F(TransformWorkersTest, SegmentWalkersKeepTheirPaceAcrossRuns) {
    // The nine readings cover list times 0 to 2 s. The first is the start value because a tick
    // writes before its timer moves, so reading i belongs to i x 0.25 s.
    struct Case {
        const char* name;
        std::function<void(GameObject*, TransformWorkersTest&)> add;
        std::function<float(GameObject*)> read;
        std::vector<float> perTick;  // read after each 0.25 s tick (rotations are blended, not exact)
    };
    auto x = [](GameObject* go) { return go->transform()->position().x; };
    auto yaw = [](GameObject* go) { return go->transform()->eulerAngles().y; };
    auto at = [](const char* name, Vector3 p, float yawDeg) {
        GameObject* o = GameObject::Create(name);
        o->transform()->SetPosition(p);
        o->transform()->SetEulerAngles({0, yawDeg, 0});
        return o->transform();
    };
    const Case cases[] = {
        {"fixed points",
         [](GameObject* go, TransformWorkersTest&) {
             auto* w = go->AddComponent<M_MoveFollowPointsConstant>();
             w->points = {{0, 0, 0}, {4, 0, 0}, {8, 0, 0}};
             w->TimeBetweenSegmants = 1.0f;
             w->StopOnEnd = true;
         },
         x, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"transforms at double pace",
         [at](GameObject* go, TransformWorkersTest&) {
             auto* w = go->AddComponent<M_MoveFollowTransformListConstant>();
             w->points = {at("P0", {0, 0, 0}, 0), at("P1", {4, 0, 0}, 0), at("P2", {8, 0, 0}, 0)};
             w->TimeBetweenSegmants = 2.0f;
             // Each tick adds 0.5 to the timer of a 2 s segment, which is a quarter of a segment,
             // as in the first case. The remainder after the end is then 0.5, again a quarter of a
             // segment, so the check on the second run holds here too.
             w->DeltaTimeMultiplier = 2.0f;
             w->StopOnEnd = true;
         },
         x, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"rotations",
         [at](GameObject* go, TransformWorkersTest&) {
             auto* w = go->AddComponent<M_RotateListSegmants>();
             // The yaws stay well below 180 degrees and 40 apart, so the blend has one short way
             // to go and the Euler reading cannot wrap.
             w->rotations = {at("R0", {}, 0), at("R1", {}, 40), at("R2", {}, 80)};
             w->TimeBetweenSegmants = 1.0f;
             w->StopOnEnd = true;
         },
         yaw, {0, 10, 20, 30, 40, 50, 60, 70, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = MakeHost();
        c.add(go, *this);
        // A life time far beyond the list's two seconds leaves StopOnEnd as the only thing that
        // can end the run.
        Manipulator* m = Activate(go, 100.0f);
        finished = 0;
        CountFinishes(m);
        m->Play();
        std::vector<float> got;
        for (size_t i = 0; i < c.perTick.size(); ++i) {
            Step(1, 0.25f);
            got.push_back(c.read(go));
        }
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.perTick[i], 0.1f) << "tick " << i;
        // The second segment's last tick passed the end: the next tick stops the run.
        Step(1, 0.25f);
        EXPECT_FALSE(m->IsPlaying());
        EXPECT_EQ(finished, 1);
        // A new run starts at the first segment with the timer's remainder (0.25 s).
        m->Play();
        Step(1, 0.25f);
        EXPECT_NEAR(c.read(go), c.perTick[1], 0.1f);
        Object::Destroy(go);
        Step();
    }
}

// Five points over a five-second run: four one-second segments, so the path ends at
// four seconds and StopOnEnd ends the run there, once.
TEST_F(TransformWorkersTest, PointsOverTheLifeTimeShareItOutPerPoint) {
    GameObject* go = MakeHost();
    auto* w = go->AddComponent<M_MoveFollowPointsOL>();
    // The life time is divided by the number of points, not of segments: 5 s / 5 = 1 s for each
    // segment.
    w->points = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    w->StopOnEnd = true;
    Manipulator* m = Activate(go, 5.0f);
    CountFinishes(m);
    m->Play();
    // Unlike the fixed-pace walkers, this one already includes the current tick's time: six ticks
    // read 1.5, not 1.25.
    Step(6, 0.25f);
    EXPECT_FLOAT_EQ(go->transform()->position().x, 1.5f);
    Step(10, 0.25f);  // 4 s
    EXPECT_FLOAT_EQ(go->transform()->position().x, 4.0f);
    // At exactly 4 s the last point is reached but not passed, so the run goes on for one more
    // tick. That tick stops it and must leave the position on the last point.
    EXPECT_TRUE(m->IsPlaying());
    Step(1, 0.25f);
    EXPECT_FALSE(m->IsPlaying());
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(go->transform()->position().x, 4.0f);
}

// A list that ends in the tick in which the life time runs out: the run's own Stop
// has already finished it, so the walker's StopOnEnd must not finish it again.
TEST_F(TransformWorkersTest, EndOfListInTheLastTickFinishesOnce) {
    struct Case {
        const char* name;
        std::function<void(GameObject*)> add;
    };
    const Case cases[] = {
        {"fixed pace",
         [](GameObject* go) {
             auto* w = go->AddComponent<M_MoveFollowPointsConstant>();
             w->points = {{0, 0, 0}, {1, 0, 0}};
             // The first tick takes the timer from 0 to 0.25, past the only segment. The second
             // tick would stop the run for that reason, just as the life time of 0.5 s ends.
             w->TimeBetweenSegmants = 0.1f;
             w->StopOnEnd = true;
         }},
        {"life time shared out",
         [](GameObject* go) {
             auto* w = go->AddComponent<M_MoveFollowPointsOL>();
             // Three points share 0.5 s, about 0.167 s for each segment, so the path ends at about
             // 0.333 s. The tick at 0.25 is still before that; the one at 0.5 is past it and is
             // also the last of the life time.
             w->points = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
             w->StopOnEnd = true;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = MakeHost();
        c.add(go);
        Manipulator* m = Activate(go, 0.5f);
        finished = 0;
        CountFinishes(m);
        m->Play();
        // The third tick comes after the end and would show a late second finish.
        Step(3, 0.25f);
        EXPECT_EQ(finished, 1);
        Object::Destroy(go);
        Step();
    }
}

// Acting once, on the first tick strictly past At, and again in the next run.
TEST_F(TransformWorkersTest, OnceAfterTheMarkWorkersActOnTheFirstTickPastIt) {
    // The undo function takes back what the worker did, so that acted can tell a second action
    // from the leftover of the first.
    struct Case {
        const char* name;
        std::function<void(GameObject*, Transform* parent)> add;
        std::function<bool(GameObject*, Transform* parent)> acted;
        std::function<void(GameObject*, Transform* parent)> undo;
    };
    const Case cases[] = {
        {"scale at 0.3",
         [](GameObject* go, Transform*) {
             auto* w = go->AddComponent<M_TransformSetScaleAt>();
             w->At = 0.3f;
             w->ScaleToSet.value = {2, 2, 2};
         },
         [](GameObject* go, Transform*) { return go->transform()->localScale() == Vector3(2, 2, 2); },
         [](GameObject* go, Transform*) { go->transform()->SetLocalScale({1, 1, 1}); }},
        {"parent at 0.3",
         [](GameObject* go, Transform* parent) {
             auto* w = go->AddComponent<M_TransformSetParentAt>();
             w->At = 0.3f;
             w->Parent.value = parent;
         },
         [](GameObject* go, Transform* parent) { return go->transform()->parent() == parent; },
         [](GameObject* go, Transform*) { go->transform()->SetParent(nullptr); }},
        {"detach at 0.3",
         [](GameObject* go, Transform* parent) {
             go->transform()->SetParent(parent);
             go->AddComponent<M_TransformDetachParentAt>()->At = 0.3f;
         },
         [](GameObject* go, Transform*) { return go->transform()->parent() == nullptr; },
         [](GameObject* go, Transform* parent) { go->transform()->SetParent(parent); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* parentObject = Make("Parent");
        // Away from the origin, so that reparenting shows whether the world pose is kept. The
        // detach case ends attached to this parent, and with only its local position kept the host
        // would be at y = 5.
        parentObject->transform()->SetPosition({0, 5, 0});
        Transform* parent = parentObject->transform();
        GameObject* go = MakeHost();
        c.add(go, parent);
        Manipulator* m = Activate(go, 1.0f);
        for (int run = 0; run < 2; ++run) {
            m->Play();
            // Doubling 0.15f gives exactly 0.3f, so the mark is met without rounding error and
            // only a strict comparison holds the worker back. The next tick, at 0.45, is the first
            // one past it.
            Step(2, 0.15f);  // relative life time exactly 0.3: not past it
            EXPECT_FALSE(c.acted(go, parent));
            Step(1, 0.15f);
            EXPECT_TRUE(c.acted(go, parent));
            c.undo(go, parent);
            Step(1, 0.15f);
            EXPECT_FALSE(c.acted(go, parent)) << "acted twice in one run";
            // The run ends on its seventh tick, at 1.05 s, and the remaining two find it stopped.
            // The second pass then proves that a new Play lets the worker act again.
            Step(5, 0.15f);  // to the end
        }
        EXPECT_EQ(go->transform()->position(), Vector3(0, 0, 0)) << "the world pose is kept";
        Object::Destroy(go);
        Object::Destroy(parentObject);
        Step();
    }
}

// Steady movers over one second of quarter-second ticks.
TEST_F(TransformWorkersTest, SteadyMoversGoTheirWay) {
    struct Case {
        const char* name;
        std::function<void(GameObject*, TransformWorkersTest&)> add;
        Vector3 end;
    };
    const Case cases[] = {
        {"forward along its own axis",
         [](GameObject* go, TransformWorkersTest&) {
             go->transform()->SetEulerAngles({0, 90, 0});
             auto* w = go->AddComponent<M_MoveForward>();
             w->Speed = 4;
             w->space = Space::Self;
             // The tick at exactly 0.5 counts, so three ticks move 4 x 0.25 = 1 each. With a yaw
             // of 90 the object's own forward is the world's +x, hence (3, 0, 0).
             w->StartAt = 0.5f;  // ticks at 0.5, 0.75 and 1
         },
         {3, 0, 0}},
        {"forward along the world's axis",
         [](GameObject* go, TransformWorkersTest&) {
             go->transform()->SetEulerAngles({0, 90, 0});
             auto* w = go->AddComponent<M_MoveForward>();
             w->Speed = 4;
             w->space = Space::World;
             // The tick at 0.5 counts here as well: two ticks of 1 along the world's z, whatever
             // the object's yaw.
             w->StopAt = 0.5f;
         },
         {0, 0, 2}},
        {"toward: steps of Speed x dt along Movement",
         [](GameObject* go, TransformWorkersTest&) {
             auto* w = go->AddComponent<M_MoveToward>();
             // Movement gives the direction and the most a tick may cover. Speed x dt is 0.5, well
             // under 10, so four ticks make 2.
             w->Movement = {0, 10, 0};
             w->Speed = 2;
         },
         {0, 2, 0}},
        {"toward: all of a short Movement each tick",
         [](GameObject* go, TransformWorkersTest&) {
             auto* w = go->AddComponent<M_MoveToward>();
             w->Movement = {0.1f, 0, 0};
             // Speed x dt would be 25, but a step is cut to the length of Movement, 0.1. StopAfter
             // lets the ticks at 0.25 and 0.5 through, for 0.2 in all.
             w->Speed = 100;
             w->StopAfter = 0.5f;
         },
         {0.2f, 0, 0}},
        {"towards a transform, stopping on it",
         [](GameObject* go, TransformWorkersTest&) {
             GameObject* target = GameObject::Create("Target");
             target->transform()->SetPosition({1, 0, 0});
             auto* w = go->AddComponent<M_MoveMoveTowardsTrasform>();
             w->Target.value = target->transform();
             // Steps of 0.5 arrive after two ticks; the other two must leave the object on the
             // target instead of passing it.
             w->Speed = 2;
         },
         {1, 0, 0}},
        {"smooth-damped towards a point, never past it",
         [](GameObject* go, TransformWorkersTest&) {
             auto* w = go->AddComponent<M_MoveSmoothDampTowardsVector3>();
             w->Vector3ToFollow.value = {2, 0, 0};
             w->Speed = 0.01f;  // a tiny smoothing time: it arrives at once
         },
         {2, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = MakeHost();
        c.add(go, *this);
        Run(go, 1.0f, 4, 0.25f);
        EXPECT_EQ(go->transform()->position(), c.end) << go->transform()->position().x << " "
                                                       << go->transform()->position().y << " "
                                                       << go->transform()->position().z;
        Object::Destroy(go);
        Step();
    }
}

// Followers take their target's pose on every tick, so a moving target is followed.
TEST_F(TransformWorkersTest, FollowersTrackAMovingTarget) {
    GameObject* a = Make("A");
    GameObject* b = Make("B");
    b->transform()->SetEulerAngles({0, 90, 0});
    GameObject* go = MakeHost();
    go->AddComponent<M_MoveFollowTransform>()->transformToFollow.value = a->transform();
    go->AddComponent<M_RotateAsTransform>()->transformToRotateAs.value = b->transform();
    GameObject* damped = MakeHost("Damped");
    auto* smooth = damped->AddComponent<M_MoveSmoothDampTowardsTransform>();
    smooth->TransformToFollow.value = a->transform();
    // Speed acts as a smoothing time here, so a larger value makes the follower slower, the
    // reverse of the movers that step by Speed x dt.
    smooth->Speed = 10;  // a smoothing time of ten frames
    Activate(go, 100.0f)->Play();
    Activate(damped, 100.0f)->Play();
    for (Vector3 p : {Vector3(1, 0, 0), Vector3(1, 2, 0), Vector3(-3, 2, 5)}) {
        a->transform()->SetPosition(p);
        // One tick has to be enough to match the new position exactly; a follower that read its
        // target only at Play would fail on the second point.
        Step();
        EXPECT_EQ(go->transform()->position(), p);
    }
    EXPECT_NEAR(go->transform()->eulerAngles().y, 90.0f, 1e-3f);
    const float before = Vector3::Distance(damped->transform()->position(), a->transform()->position());
    Step();
    const float after = Vector3::Distance(damped->transform()->position(), a->transform()->position());
    EXPECT_LT(after, before);
    EXPECT_GT(after, 0.0f) << "smoothing approaches, it does not jump";
    Step(600);
    EXPECT_EQ(damped->transform()->position(), a->transform()->position());
}

// The worker moves a RectTransform on another object than its own, so each case makes and destroys
// both. Half time tells the two starts apart, (0 + 100) / 2 = 50 and (20 + 100) / 2 = 60, while
// the end is the same for both.
TEST_F(TransformWorkersTest, UIMoveBlendsTheAnchoredPosition) {
    struct Case {
        bool fromCurrent;
        float halfX;
    };
    const Case cases[] = {{false, 50}, {true, 60}};  // from StartPosition 0, or from the current 20
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fromCurrent);
        auto* rect = Make("Panel")->AddComponent<RectTransform>();
        rect->SetAnchoredPosition({20, 0});
        GameObject* go = MakeHost();
        auto* w = go->AddComponent<M_UIMoveOL>();
        w->TransformToMove = rect;
        w->FromCurrent = c.fromCurrent;
        w->EndPosition.value = {100, 40, 7};
        Run(go, 1.0f, 2, 0.25f);
        EXPECT_FLOAT_EQ(rect->anchoredPosition().x, c.halfX);
        Step(2, 0.25f);
        EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 100.0f);
        EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 40.0f);
        Object::Destroy(go);
        Object::Destroy(rect->gameObject());
        Step();
    }
}

// Play shifts each listed transform by AddToPositions at once, before the first tick, and the run
// then blends it back to where it was. The original position must therefore be taken before the
// shift: y goes 4, 2, 0 while x stays 1.
TEST_F(TransformWorkersTest, ListMovedAwayComesBackOverTheRun) {
    GameObject* a = Make("A");
    a->transform()->SetPosition({1, 0, 0});
    GameObject* go = MakeHost();
    auto* w = go->AddComponent<M_MoveListTransformToInitialVector3>();
    w->transforms.value = {a->transform()};
    w->AddToPositions.value = {0, 4, 0};
    Manipulator* m = Activate(go, 1.0f);
    m->Play();
    EXPECT_EQ(a->transform()->position(), Vector3(1, 4, 0));
    Step(2, 0.25f);
    EXPECT_EQ(a->transform()->position(), Vector3(1, 2, 0));
    Step(2, 0.25f);
    EXPECT_EQ(a->transform()->position(), Vector3(1, 0, 0));
}

// Four rotation workers, each on its own host so that they cannot overwrite each other's rotation.
// Angles are compared with a tolerance because they pass through quaternions and back.
TEST_F(TransformWorkersTest, RotationWorkers) {
    GameObject* go = MakeHost();
    auto* w = go->AddComponent<M_RotateThreeVector3OL>();
    w->Middle.value = {0, 90, 0};
    w->To.value = {0, 100, 0};
    Run(go, 1.0f, 2, 0.25f);
    EXPECT_NEAR(go->transform()->eulerAngles().y, 70.0f, 1e-3f);  // (0 + 180 + 100) / 4

    GameObject* spinner = MakeHost("Spinner");
    auto* spin = spinner->AddComponent<M_RotateOnAxis>();
    spin->Axis = {0, 1, 0};
    spin->Speed = 90;
    // Half a second at 90 degrees per second gives 45; the speed is per second, not per tick.
    Run(spinner, 10.0f, 2, 0.25f);
    EXPECT_NEAR(spinner->transform()->eulerAngles().y, 45.0f, 1e-3f);

    GameObject* looker = MakeHost("Looker");
    // Seen from the origin the target lies along +x, which is a yaw of 90 from the default
    // forward, +z.
    looker->AddComponent<M_RotateLookAtVector3>()->target.value = {5, 0, 0};
    Run(looker, 1.0f, 1, 0.25f);
    EXPECT_NEAR(looker->transform()->eulerAngles().y, 90.0f, 1e-3f);

    // Back to no yaw over the run (the last tick after Stop writes the blend's end, the
    // same rotation as identity).
    GameObject* turner = MakeHost("Turner");
    turner->transform()->SetLocalEulerAngles({0, 270, 0});
    turner->AddComponent<M_RotateGoBackToZeroOL>()->transformToRotate.value = turner->transform();
    Run(turner, 1.0f, 2, 0.25f);
    // The turn takes the short way, from 270 up to 360, so half time is 315. Blending the plain
    // number 270 down to 0 would give 135.
    EXPECT_NEAR(turner->transform()->localEulerAngles().y, 315.0f, 1e-2f);
    Step(2, 0.25f);
    // Compares the angle between the rotations and not the yaw, since a yaw next to zero may read
    // as almost 360.
    EXPECT_NEAR(Quaternion::Angle(turner->transform()->localRotation(), Quaternion::identity()), 0.0f, 0.01f);
}

// Two workers write the same marker at different moments, so its position tells which acted last:
// the start until 0.5 is passed, y = 3 after the tick at 0.75, and y = 9 once the tick at 1 stops
// the run. The stop value must be written after any write from the mark.
TEST_F(TransformWorkersTest, SettersActAtPlayMarksOrStop) {
    GameObject* marker = Make("Marker");
    GameObject* go = MakeHost();
    auto* atMarks = go->AddComponent<M_TransformSetPositionAt>();
    atMarks->transformToSet.value = marker->transform();
    atMarks->PositionToSet.value = {0, 3, 0};
    atMarks->AtTime = 0.5f;
    auto* onStop = go->AddComponent<M_TransformSetPositionOnStop>();
    onStop->transformToSet.value = marker->transform();
    onStop->positionToSet.value = {0, 9, 0};
    go->AddComponent<M_TransformSetRotation>()->rotation.value = {0, 30, 0};
    auto* collider = go->AddComponent<BoxCollider>();
    auto* trigger = go->AddComponent<M_ColliderSetTriggerOnPlay>();
    trigger->Collider = collider;
    trigger->Value.value = true;
    Manipulator* m = Run(go, 1.0f, 2, 0.25f);
    EXPECT_NEAR(go->transform()->eulerAngles().y, 30.0f, 1e-3f);
    EXPECT_TRUE(collider->isTrigger());
    EXPECT_EQ(marker->transform()->position(), Vector3(0, 0, 0)) << "0.5 is not past the mark";
    Step(1, 0.25f);
    EXPECT_EQ(marker->transform()->position(), Vector3(0, 3, 0));
    Step(1, 0.25f);
    EXPECT_FALSE(m->IsPlaying());
    EXPECT_EQ(marker->transform()->position(), Vector3(0, 9, 0));
}

// A new position is picked at Play and each time another half second has been passed, with
// onChange raised for each pick. The corners are swapped on x alone, so the range has to be sorted
// axis by axis.
TEST_F(TransformWorkersTest, RandomPositionStaysInTheBoxAndReports) {
    GameObject* lo = Make("Lo");
    GameObject* hi = Make("Hi");
    lo->transform()->SetPosition({2, 0, 5});
    hi->transform()->SetPosition({-2, 1, 6});  // corners in any order
    GameObject* go = MakeHost();
    auto* w = go->AddComponent<M_TransformSetRandomPositionEvery>();
    w->MinPoint.value = lo->transform();
    w->MaxPoint.value = hi->transform();
    w->RandomizeEvery = 0.5f;
    int changes = 0;
    w->onChange.AddListener([&] { ++changes; });
    Activate(go, 2.0f)->Play();
    EXPECT_EQ(changes, 1);
    for (int i = 0; i < 8; ++i) {
        Step(1, 0.25f);
        const Vector3 p = go->transform()->position();
        EXPECT_TRUE(p.x >= -2 && p.x <= 2 && p.y >= 0 && p.y <= 1 && p.z >= 5 && p.z <= 6);
    }
    // The picks fall on the ticks at 0.75, 1.25 and 1.75, and 2.0 is not past its mark. The time
    // over each mark has to be kept: counting afresh from 0.75 would put the next pick at 1.5 and
    // leave only three changes.
    EXPECT_EQ(changes, 4) << "at play and past 0.5, 1 and 1.5 s";
}

// Which data fields reach the table: every worker exposes its own, but these.
TEST_F(TransformWorkersTest, TableHoldsTheExposedFieldsOnly) {
    // The names are the keys used with GetData, which can differ from the C++ fields: EndPosition
    // is found as "End Position" and the rotation blend's To as "RotationTo". Lookups work after
    // Activate, without Play.
    struct Case {
        const char* name;
        std::function<void(GameObject*)> add;
        std::vector<std::string> exposed, hidden;
    };
    const Case cases[] = {
        {"position at marks", [](GameObject* go) { go->AddComponent<M_TransformSetPositionAt>(); }, {},
         {"TransformToSet", "PositionToSet"}},
        {"position on stop", [](GameObject* go) { go->AddComponent<M_TransformSetPositionOnStop>(); }, {},
         {"TransformToSet", "PositionToSet"}},
        {"list back to its start", [](GameObject* go) { go->AddComponent<M_MoveListTransformToInitialVector3>(); },
         {"transforms"}, {"AddToPositions"}},
        {"rotation blend", [](GameObject* go) { go->AddComponent<M_RotateThreeVector3OL>(); },
         {"RotationFrom", "RotationMiddle", "RotationTo"}, {}},
        {"UI move", [](GameObject* go) { go->AddComponent<M_UIMoveOL>(); }, {"Start Position", "End Position"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = MakeHost();
        c.add(go);
        Manipulator* m = Activate(go, 1.0f);
        for (const std::string& n : c.exposed) EXPECT_NE(m->GetData(n), nullptr) << n;
        for (const std::string& n : c.hidden) EXPECT_EQ(m->GetData(n), nullptr) << n;
        Object::Destroy(go);
        Step();
    }
}

// Three workers without a target come before one that is complete. Each of the three must log its
// type, its object and the empty field, then skip its update without stopping the run or holding
// back the worker behind it, which still reaches z = 4.
TEST_F(TransformWorkersTest, MissingTargetsAreLoggedAndTheRunGoesOn) {
    GameObject* go = MakeHost("Lonely");
    go->AddComponent<M_MoveFollowTransform>();
    go->AddComponent<M_RotateLookAtOnUpdate>();
    go->AddComponent<M_UIMoveOL>();
    auto* after = go->AddComponent<M_MoveTwoVector3OL>();
    after->To.value = {0, 0, 4};
    Manipulator* m = Run(go, 1.0f, 4, 0.25f);
    EXPECT_FALSE(m->IsPlaying());
    EXPECT_TRUE(LogContains("M_MoveFollowTransform on 'Lonely' skipped in DoUpdate: transformToFollow is empty"));
    EXPECT_TRUE(LogContains("M_RotateLookAtOnUpdate on 'Lonely' skipped in DoUpdate: Target is empty"));
    EXPECT_TRUE(LogContains("M_UIMoveOL on 'Lonely' skipped in DoUpdate: TransformToMove is empty"));
    EXPECT_EQ(go->transform()->position(), Vector3(0, 0, 4));
}

}  // namespace
}  // namespace heft::test
