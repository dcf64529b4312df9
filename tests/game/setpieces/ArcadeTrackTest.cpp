// The arcade track: only a thin player boards, the car's drive ends at the clip's end less
// 0.6 s or at its timer, the ride ends with the finish message half a second after the
// landing, the holder turns at most 120 degrees a frame, and the coin recorder's points.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/spline/BezierSpline.h"
#include "engine/spline/SplineCursor.h"
#include "game/player/PlayerMovement.h"
#include "game/setpieces/ArcadePath.h"
#include "game/setpieces/ArcadePlayerHolder.h"
#include "game/setpieces/CarArcade.h"
#include "game/setpieces/PlayerUtility_ArcadePath_Car.h"
#include "game/setpieces/PlayerUtility_ArcadePath_Plane.h"
#include "game/setpieces/TestCar.h"
#include "game/setpieces/TrackCoinSpawner.h"
#include "tests/game/setpieces/SetPieceFixture.h"

namespace heft::test {
namespace {

constexpr float kTick = 1.0f / 60.0f;

// Counts the route's end reports and remembers the game time of the first.
struct EndLog {
    int ends = 0;
    float at = -1.0f;
    void OnEnd() {
        if (ends++ == 0) at = Time::time();
    }
};

class ArcadeTrackTest : public SetPieceWorld {
protected:
    void SetUp() override {
        SetPieceWorld::SetUp();
        carUtility = PlayerWith<PlayerUtility_ArcadePath_Car>();
        planeUtility = root->AddComponent<PlayerUtility_ArcadePath_Plane>();
        planeUtility->player = player;
    }

    // A clip that moves its object `metres` along +z in `seconds`.
    std::unique_ptr<AnimationClip> StraightClip(float seconds, float metres) {
        auto c = std::make_unique<AnimationClip>();
        c->AddCurve("", ClipProperty::PositionZ, AnimationCurve::Linear(0, 0, seconds, metres));
        c->SetLength(seconds);
        return c;
    }

    // A car at z = 4 driving a straight route over the ground; the route clip lasts `seconds`.
    CarArcade* MakeCar(float seconds, float metres, float timer) {
        clip = StraightClip(seconds, metres);
        ghost = StraightClip(seconds, metres);
        GameObject* g = Make("Car");
        CarArcade* c = g->AddComponent<CarArcade>();
        GameObject* route = Make("Route");
        GameObject* routeGhost = Make("RouteGhost");
        c->animatorObj = route;
        c->ghostAnimatorObj = routeGhost;
        c->raycastOrigin = Point("RayOrigin", {0, 3, 0}, route->transform());
        c->ghostRaycastOrigin = Point("GhostRayOrigin", {0, 3, 0.5f}, routeGhost->transform());
        c->car = Point("Body", {0, 0, 4});
        c->carForward = Point("Forward", {0, 0, 4});
        c->characterHolder = Point("Seat", {0, 0.5f, 4}, c->car.Get());
        c->characterParent = Point("SeatParent", {0, 0.5f, 4}, c->characterHolder.Get());
        c->playerPos = Point("PlayerPos", {0, 0.5f, 4});
        c->midEnterPos = Point("MidEnter", {0, 2, 2});
        c->midExitPos = Point("MidExit", {1, 2, 12});
        c->exit = Point("Exit", {2, 0, 14});
        c->roadLayer = 1;
        c->clip = clip.get();
        c->ghostClip = ghost.get();
        c->animtionTime = timer;
        c->smoothTimeCarQ = 0.05f;
        c->OnPathEnd.Add(&endLog, &EndLog::OnEnd);
        return c;
    }

    // A holder on a spline from (0, 2, 0) straight along +z for `length` m at `speed` m/s.
    ArcadePlayerHolder* MakeHolder(float length, float speed, PathType type = PathType::Plane) {
        GameObject* pg = Make("Path");
        BezierSpline* s = pg->AddComponent<BezierSpline>();
        s->AddPoint({0, 2, 0});
        s->AddPoint({0, 2, length});
        s->SetLocalPoint(0, {0, 2, 0}, {0, 0, -1}, {0, 0, 1});
        s->SetLocalPoint(1, {0, 2, length}, {0, 0, -1}, {0, 0, 1});
        SplineCursor* cursor = pg->AddComponent<SplineCursor>();
        cursor->spline = s;
        cursor->autoAdvance = true;
        ArcadePath* path = pg->AddComponent<ArcadePath>();
        path->curve = s;
        path->trs = cursor;
        path->defaultSpeed = speed;
        path->SetDefaultSpeed();
        GameObject* hg = Make("Holder");
        hg->transform()->SetPosition({0, 2, 0});
        ArcadePlayerHolder* h = hg->AddComponent<ArcadePlayerHolder>();
        h->pathType = type;
        h->path = path;
        h->forwardObj = Point("HolderForward", {0, 2, 0});
        h->normalObj = Point("HolderNormal", {0, 2, 0});
        h->characterHolder = Point("HolderSeat", {0, 2.5f, 0}, hg->transform());
        h->charcterParent = Point("HolderSeatParent", {0, 2.5f, 0}, h->characterHolder.Get());
        h->raycastOrigin = Point("HolderRay", {0, 3, 0}, hg->transform());
        h->roadlayer = 1;
        return h;
    }

    std::unique_ptr<AnimationClip> clip, ghost;
    EndLog endLog;
    PlayerUtility_ArcadePath_Car* carUtility = nullptr;
    PlayerUtility_ArcadePath_Plane* planeUtility = nullptr;
};

TEST_F(ArcadeTrackTest, OnlyAPlayerAtMostPointOneBoardsEitherVehicle) {
    struct Case {
        float size;
        bool boards;
    } cases[] = {{0.1f, true}, {std::nextafter(0.1f, 1.0f), false}, {0.0f, true}, {0.5f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        CarArcade* car = MakeCar(4.0f, 8.0f, 20.0f);
        ArcadePlayerHolder* holder = MakeHolder(10.0f, 5.0f);
        Step(1, kTick);  // the utilities register
        slider->CurrentValue = c.size;
        car->TriggerRelay(PlayerCollider());
        holder->TriggerRelay(PlayerCollider());
        EXPECT_EQ(car->boarded(), c.boards);
        EXPECT_EQ(state() == &movement->normalImprovedMovement, !c.boards);
        EXPECT_EQ(holder->trigger(), c.boards);
        EXPECT_EQ(holder->started(), c.boards);
        EXPECT_EQ(planeUtility->holder() == holder, c.boards);
        // Hand the player back for the next case.
        root->transform()->SetParent(nullptr, true);
        movement->SetState(&movement->normalImprovedMovement);
        Object::Destroy(car->gameObject());
        Object::Destroy(holder->gameObject());
        Step(1, kTick);
    }
}

TEST_F(ArcadeTrackTest, TheDriveEndsAtTheClipEndLessPointSixOrWhenItsTimerRunsOut) {
    struct Case {
        float clipSeconds, speed, timer;
        float endsAfter;
    } cases[] = {
        {10.0f, 1.0f, 20.0f, 9.4f},  // the clip ends first
        {10.0f, 1.0f, 5.0f, 5.0f},   // a shorter timer wins
        {10.0f, 2.0f, 20.0f, 4.7f},  // the route clock runs at speed clip seconds a second
        {10.0f, 1.0f, 9.4f, 9.4f},   // both at once: one end, not two
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.clipSeconds << " s clip, speed " << c.speed << ", timer " << c.timer);
        endLog = {};
        CarArcade* car = MakeCar(c.clipSeconds, 20.0f, c.timer);
        car->speed = c.speed;
        Step(1, 0.01f);
        const float start = Time::time();
        car->StartPath();
        for (int i = 0; i < 2000 && car->activated(); ++i) Step(1, 0.01f);
        EXPECT_FALSE(car->activated());
        EXPECT_EQ(endLog.ends, 1);
        EXPECT_NEAR(endLog.at - start, c.endsAfter, 0.0151f);
        Step(100, 0.01f);  // nothing more after the end
        EXPECT_EQ(endLog.ends, 1);
        Object::Destroy(car->gameObject());
    }
}

TEST_F(ArcadeTrackTest, TheCarRideEndsWithTheFinishMessageHalfASecondAfterTheLandingAtTheExit) {
    CarArcade* car = MakeCar(3.0f, 6.0f, 20.0f);
    Step(1, kTick);
    slider->CurrentValue = 0.05f;
    car->TriggerRelay(PlayerCollider());
    EXPECT_EQ(state(), &movement->noneMovement);

    // Jump in: seated in the car's seat, shifting it with the cart state, car driving.
    for (int i = 0; i < 120 && state() != &movement->playerMovement_Cart; ++i) Step(1, kTick);
    ASSERT_EQ(state(), &movement->playerMovement_Cart);
    EXPECT_EQ(root->transform()->parent(), car->characterParent.Get());
    EXPECT_EQ(movement->playerMovement_Cart.cart.Get(), car->characterHolder.Get());
    EXPECT_TRUE(car->activated());

    // The car drives on the ground along the route, carrying the player.
    for (int i = 0; i < 600 && car->activated(); ++i) Step(1, kTick);
    ASSERT_FALSE(car->activated());
    EXPECT_NEAR(car->car->position().z, 2.4f * 2.0f, 0.2f);  // where the route object stopped
    EXPECT_NEAR(car->car->position().y, 0.0f, 0.05f);
    EXPECT_EQ(root->transform()->parent(), nullptr);
    EXPECT_EQ(state(), &movement->noneMovement);
    EXPECT_TRUE(car->OnPathEnd.size() == 1);  // the utility let go; only the log listens

    // Jump out to the exit, then the finish follows half a second later.
    for (int i = 0; i < 120 && !carUtility->lerpActivated(); ++i) Step(1, kTick);
    ASSERT_TRUE(carUtility->lerpActivated());
    for (int i = 0; i < 120 && carUtility->lerpActivated(); ++i) Step(1, kTick);
    const float landed = Time::time();
    EXPECT_NEAR(Vector3::Distance(root->transform()->position(), car->exit->position()), 0.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(feet(), car->exit->position()), 0.0f, 1e-4f);
    EXPECT_TRUE(log->entries.empty());
    for (int i = 0; i < 120 && log->entries.empty(); ++i) Step(1, kTick);
    ASSERT_EQ(log->entries, std::vector<std::string>{"Finish"});
    // The delayed call runs in the first frame at or after 0.5 s; the bus delivers it in its next step.
    EXPECT_GE(Time::time() - landed, 0.5f - 1e-4f);
    EXPECT_LE(Time::time() - landed, 0.5f + 2 * kTick + 1e-4f);
    Step(60, kTick);
    EXPECT_EQ(log->entries.size(), 1u);
    // Touching the car again gives no second ride.
    car->TriggerRelay(PlayerCollider());
    EXPECT_EQ(state(), &movement->noneMovement);
}

TEST_F(ArcadeTrackTest, TheHolderTurnsAtMostOneHundredTwentyDegreesAFrame) {
    struct Case {
        float startYaw;                 // degrees away from the route's heading (+z)
        std::vector<float> turnPerFrame;  // degrees turned in each of the first frames
    } cases[] = {{180.0f, {120.0f, 60.0f, 0.0f}}, {90.0f, {90.0f, 0.0f}}, {-150.0f, {120.0f, 30.0f, 0.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startYaw);
        ArcadePlayerHolder* h = MakeHolder(200.0f, 2.0f);
        h->transform()->SetRotation(Quaternion::Euler(0, c.startYaw, 0));
        Step(1, kTick);
        h->StartPath();
        for (size_t f = 0; f < c.turnPerFrame.size(); ++f) {
            const Quaternion before = h->transform()->rotation();
            Step(1, kTick);
            EXPECT_NEAR(Quaternion::Angle(before, h->transform()->rotation()), c.turnPerFrame[f], 0.05f) << f;
        }
        EXPECT_NEAR(Quaternion::Angle(h->transform()->rotation(), Quaternion::identity()), 0.0f, 0.05f);
        Object::Destroy(h->path->gameObject());
        Object::Destroy(h->gameObject());
    }
}

TEST_F(ArcadeTrackTest, APlaneRideCarriesThePlayerAlongTheRouteAndHandsItBackAtTheEnd) {
    ArcadePlayerHolder* h = MakeHolder(6.0f, 6.0f);
    Step(1, kTick);
    slider->CurrentValue = 0.0f;
    h->TriggerRelay(PlayerCollider());
    EXPECT_EQ(root->transform()->parent(), h->charcterParent.Get());
    EXPECT_EQ(state(), &movement->playerMovement_Cart);
    Step(20, kTick);
    EXPECT_TRUE(h->started());
    EXPECT_GT(root->transform()->position().z, 1.0f);  // carried along
    for (int i = 0; i < 200 && h->started(); ++i) Step(1, kTick);
    EXPECT_FALSE(h->started());
    EXPECT_FALSE(h->trigger());
    EXPECT_EQ(root->transform()->parent(), nullptr);
    EXPECT_EQ(state(), &movement->normalImprovedMovement);
    EXPECT_GT(root->transform()->position().z, 5.0f);
    EXPECT_TRUE(h->OnPathEnd.empty());
}

TEST_F(ArcadeTrackTest, ACarTypeHolderKeepsToTheRoadAndGivesThePlaneRide) {
    Box("Ramp", {0, 0.5f, 10}, {4, 1, 4});  // a 1 m step on the way
    ArcadePlayerHolder* h = MakeHolder(20.0f, 4.0f, PathType::Car);
    Step(1, kTick);
    slider->CurrentValue = 0.0f;
    h->PlayerEnterCart(player);
    EXPECT_EQ(state(), &movement->playerMovement_Cart);
    for (int i = 0; i < 300 && h->transform()->position().z < 10.0f; ++i) Step(1, kTick);
    Step(3, kTick);
    EXPECT_NEAR(h->transform()->position().y, 1.0f, 0.05f);  // on the step, not at the spline's 2 m
    for (int i = 0; i < 600 && h->started(); ++i) Step(1, kTick);
    EXPECT_EQ(state(), &movement->normalImprovedMovement);
}

// The test car drives the whole clip (no 0.6 s left out) in its timer's time, glued to the road.
TEST_F(ArcadeTrackTest, TheTestCarDrivesTheWholeClipOverTheRoadInItsTimersTime) {
    Box("Step", {0, 0.5f, 12}, {4, 1, 6});
    clip = StraightClip(4.0f, 20.0f);
    ghost = StraightClip(4.0f, 20.0f);
    TestCar* tc = Make("TestCar")->AddComponent<TestCar>();
    GameObject* route = Make("TcRoute");
    GameObject* routeGhost = Make("TcRouteGhost");
    tc->animatorObj = route;
    tc->ghostAnimator = routeGhost;
    tc->raycastOrigin = Point("TcRay", {0, 3, 0}, route->transform());
    tc->ghostRaycastOrigin = Point("TcGhostRay", {0, 3, 0}, routeGhost->transform());
    tc->car = Point("TcCar", {0, 0, 0});
    tc->carForward = Point("TcForward", {0, 0, 0});
    tc->clip = clip.get();
    tc->ghostClip = ghost.get();
    tc->animtionTime = 2.0f;
    tc->smoothTimeCar = 0.001f;
    Step(1, 0.01f);
    const float start = Time::time();
    tc->StartDrive();
    bool onStep = false;
    for (int i = 0; i < 400 && tc->activated(); ++i) {
        Step(1, 0.01f);
        const Vector3 at = tc->car->position();
        if (at.z > 10.0f && at.z < 14.0f) onStep = onStep || std::fabs(at.y - 1.0f) < 0.02f;
    }
    EXPECT_FALSE(tc->activated());
    EXPECT_NEAR(Time::time() - start, 2.0f, 0.0151f);
    EXPECT_TRUE(onStep) << "not glued to the step";
    EXPECT_NEAR(route->transform()->position().z, 20.0f, 0.05f) << "the clip's end, not 0.6 s short of it";
}

TEST_F(ArcadeTrackTest, TheCoinRecorderKeepsAPointEveryTwoMetresAfterHalfASecondAndSpawnModeLaysThem) {
    // A 5 s clip over 20 m: 4 m a second.
    clip = StraightClip(5.0f, 20.0f);
    ghost = StraightClip(5.0f, 20.0f);
    GameObject* g = Make("Recorder");
    TrackCoinSpawner* rec = g->AddComponent<TrackCoinSpawner>();
    GameObject* route = Make("RecRoute");
    GameObject* routeGhost = Make("RecRouteGhost");
    rec->animatorObj = route;
    rec->ghostAnimatorObj = routeGhost;
    rec->raycastOrigin = Point("RecRay", {0, 3, 0}, route->transform());
    rec->ghostRaycastOrigin = Point("RecGhostRay", {0, 3, 0.5f}, routeGhost->transform());
    rec->car = Point("RecCar", {0, 0, 0});
    rec->carForward = Point("RecForward", {0, 0, 0});
    rec->roadLayer = 1;
    rec->clip = clip.get();
    rec->ghostClip = ghost.get();
    rec->animtionTime = 20.0f;
    rec->smoothTimeCar = 0.001f;
    Step(1, 0.01f);
    rec->StartRecording();
    EXPECT_NEAR(Vector3::Distance(rec->prevPos, {0, 0, 0}), 0.0f, 1e-4f);  // the first road hit
    for (int i = 0; i < 1000 && rec->activated(); ++i) Step(1, 0.01f);
    EXPECT_FALSE(rec->activated());
    ASSERT_FALSE(rec->spawnPoints.empty());
    // None in the first half second (2 m); then each more than 2 m past the one before.
    Vector3 prev{0, 0, 0};
    for (const CoinPoint& p : rec->spawnPoints) {
        EXPECT_GT(p.position.z, 2.0f - 0.05f);
        EXPECT_GT(Vector3::Distance(p.position, prev), 2.0f);
        EXPECT_LT(Vector3::Distance(p.position, prev), 2.0f + 0.1f);
        EXPECT_NEAR(p.position.y, 0.0f, 1e-3f);
        prev = p.position;
    }
    EXPECT_LT(prev.z, 4.4f * 4.0f + 0.1f);  // the run stops at the clip's end less 0.6 s

    // Spawn mode lays one coin on each point.
    GameObject* coin = Make("CoinTemplate");
    coin->SetActive(false);
    TrackCoinSpawner* layer = Make("Layer")->AddComponent<TrackCoinSpawner>();
    layer->spawnMode = true;
    layer->coinPrefab = coin;
    layer->coinParent = Make("Coins")->transform();
    layer->spawnPoints = rec->spawnPoints;
    Step(1, kTick);
    ASSERT_EQ(layer->coinParent->childCount(), static_cast<int>(rec->spawnPoints.size()));
    for (int i = 0; i < layer->coinParent->childCount(); ++i) {
        Transform* c = layer->coinParent->GetChild(i);
        EXPECT_TRUE(c->gameObject()->activeSelf());
        EXPECT_NEAR(Vector3::Distance(c->position(), rec->spawnPoints[static_cast<size_t>(i)].position), 0.0f, 1e-4f);
    }
}

}  // namespace
}  // namespace heft::test
