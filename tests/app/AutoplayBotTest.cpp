// The autoplay bot against a stand-in game: a player that walks where the injected
// joystick drag points, screens that report start and end, a slider that records drags.
// And BotRoute as the level data gives it to the bot.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/AllTypes.h"
#include "app/AutoplayBot.h"
#include "engine/data/DataError.h"
#include "engine/data/Instantiate.h"
#include "engine/data/SceneLoader.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/core/BotRoute.h"
#include "tests/support/TestWorld.h"

namespace heft::app {
namespace {

// One finger event as the bot sent it. `p` is in pixels of the 1080 x 1920 screen; `time` is the
// game's clock before that frame's Advance, because Play runs the bot first.
struct TouchEvent {
    char kind;  // 'd' down, 'm' move, 'u' up
    Vector2 p;
    float time;
};

// Moves the player at `speed` along the drag of the held touch, as the floating joystick
// and the movement do (joystick x is world +x, y is world +z).
class StandInGame : public BotWorld {
public:
    // Stands for the loaded scene. A test raises it to tell the bot that another level has been
    // loaded.
    int token = 1;
    std::vector<BotWaypoint> route;
    bool hasRoute = true, canStart = true, ended = false, hasPlayer = true, continueButton = true;
    // A set piece near rideAt: the ride starts when the player is within 0.75 m and ends
    // after rideTaps presses during it; its seat takes drags `climbIn` seconds after the
    // start (the character climbs in first).
    bool hasRide = false, riding = false, rideOver = false;
    // Only the horizontal distance to this point counts. It may differ from the ride waypoint's
    // position, so a ride can begin before the bot has arrived there.
    Vector3 rideAt;
    int rideTaps = 0, tapsInRide = 0;
    // rideStart is the clock value at which the ride began; RideSteerable adds climbIn to it.
    float climbIn = 0, rideStart = 0;
    Vector3 player;
    float speed = 5.0f, now = 0, size = 0.5f;
    std::vector<TouchEvent> touches;
    // Holds only what went through SetSize. A test that writes `size` directly leaves no entry
    // here, so the list counts the bot's own drags.
    std::vector<std::pair<float, Vector3>> sizes;  // value, player position when set
    int continueTaps = 0, restarts = 0;
    std::vector<std::string> logs;
    // The shop try-out's offer (up until answered) and the start screen's shop.
    bool acceptsTryout = false, tryoutUp = false, visitsShop = false, shopButton = true, shopOpen = false;
    // Answers in the order given, so a test sees a repeated answer as well as a wrong one.
    std::vector<bool> answers;
    std::vector<std::pair<bool, float>> shopTaps;  // open or close, time

    // One frame of the game: the clock first, then the start of a ride, then the walk. A ride that
    // starts in this frame already holds the player, so the position stays where the zone was
    // entered.
    void Advance(float dt) {
        now += dt;
        // rideOver keeps the ride from starting again while the player still stands within 0.75 m
        // of it.
        if (hasRide && !riding && !rideOver && BotHorizontalDistance(player, rideAt) <= 0.75f) {
            riding = true;
            rideStart = now;
        }
        if (riding) return;  // the set piece holds the character
        if (!held_ || !hasPlayer) return;
        // The drag is measured against kDragShare of the screen width. Half that length walks at
        // half speed; anything longer is cut to length 1, so at speed 5 a frame of 1/60 s moves
        // the player at most 0.083 m.
        Vector2 d = (at_ - down_) / (AutoplayBot::kDragShare * 1080.0f);
        if (d.magnitude() > 1.0f) d = d.normalized();
        player += Vector3{d.x, 0, d.y} * (speed * dt);
    }
    bool held() const { return held_; }

    int SceneToken() override { return token; }
    bool HasRoute() override { return hasRoute; }
    size_t WaypointCount() override { return route.size(); }
    // at() throws for an index past the route, so a bot that runs off the end fails the test
    // instead of reading stray memory.
    BotWaypoint Waypoint(size_t i) override { return route.at(i); }
    float ReachDistance() override { return 0.75f; }
    bool CanStart() override { return canStart; }
    bool RunEnded() override { return ended; }
    bool PlayerPosition(Vector3& out) override {
        out = player;
        return hasPlayer;
    }
    bool PlayerInRide() override { return riding; }
    // With climbIn 0 the seat takes drags from the moment the ride starts. With 0.8 the ride is on
    // for 0.8 s before this turns true, which is the gap the bot has to sit out.
    bool RideSteerable() override { return riding && now - rideStart >= climbIn; }
    Vector2 FreePressPoint() override { return {540, 480}; }
    Vector2 ScreenSize() override { return {1080, 1920}; }
    void TouchDown(Vector2 p) override {
        EXPECT_FALSE(held_) << "a second finger";
        held_ = true;
        down_ = at_ = p;
        touches.push_back({'d', p, now});
        canStart = false;  // the press starts the run
        // The count goes up only while riding, as the left side is checked first; the press that
        // started the run is not a ride tap. With rideTaps 10 the tenth press ends the ride, and
        // that finger is still down afterwards.
        if (riding && ++tapsInRide >= rideTaps) {
            riding = false;
            rideOver = true;
        }
    }
    void TouchMove(Vector2 p) override {
        EXPECT_TRUE(held_) << "moves only while pressed";
        at_ = p;
        touches.push_back({'m', p, now});
    }
    void TouchUp(Vector2 p) override {
        EXPECT_TRUE(held_);
        held_ = false;
        touches.push_back({'u', p, now});
    }
    float CurrentSize() override { return size; }
    // The player's position is kept with the value so that a test can check where the slider was
    // dragged, not just to what.
    void SetSize(float v) override {
        size = v;
        sizes.push_back({v, player});
    }
    // Attempts are counted even without a button; the false result is what tells the bot that
    // nothing was there to tap.
    bool TapContinue() override {
        ++continueTaps;
        return continueButton;
    }
    void RequestRestart() override { ++restarts; }
    bool RouteAcceptsTryout() override { return acceptsTryout; }
    bool RouteVisitsShop() override { return visitsShop; }
    bool TryoutShown() override { return tryoutUp; }
    // Taking the offer down here makes a second answer trip the expectation above it.
    bool AnswerTryout(bool accept) override {
        EXPECT_TRUE(tryoutUp) << "answered with no offer up";
        answers.push_back(accept);
        tryoutUp = false;
        return true;
    }
    bool ShopShown() override { return shopOpen; }
    // The tap is recorded before the button is looked for, so a bot that finds no shop button
    // still leaves one entry. Past that point an open needs a closed shop and a close an open one.
    bool TapShopButton(bool open) override {
        shopTaps.push_back({open, now});
        if (open && !shopButton) return false;
        EXPECT_NE(open, shopOpen) << "opened twice or closed while closed";
        shopOpen = open;
        return true;
    }
    void Log(const std::string& line) override { logs.push_back(line); }
    // Offers: a watched revive puts the player back at the start; any other answer to the
    // revive ends the run; the multiplier goes from its offer to its continue panel.
    BotOffer offer = BotOffer::None;
    bool watchRevive = false, watchMultiplier = false;
    std::vector<std::string> offerTaps;
    BotOffer Offer() override { return offer; }
    // Every offer but the revive reads watchMultiplier, including the continue panel that follows
    // a watched multiplier.
    bool WatchesOffer(BotOffer o) override { return o == BotOffer::Revive ? watchRevive : watchMultiplier; }
    // Plays the screen's side of an offer: it notes the tap and moves on to the next state, so a
    // chain such as multiplier, continue panel, end of run can be read back from offerTaps in
    // order.
    bool TapOffer(BotOffer o, bool watch) override {
        EXPECT_FALSE(held_) << "offers are tapped with the steering finger up";
        if (o == BotOffer::Revive) {
            offerTaps.push_back(watch ? "revive:watch" : "revive:decline");
            offer = BotOffer::None;
            // Five metres behind the start, so that walking the route again shows as a z above -5.
            if (watch) player = {0, 0, -5};
            else ended = true;
        } else if (o == BotOffer::Multiplier) {
            offerTaps.push_back(watch ? "multiplier:watch" : "multiplier:decline");
            offer = watch ? BotOffer::MultiplierContinue : BotOffer::None;
            // A watched multiplier leaves the run open; it ends when the continue panel is tapped
            // in the branch below.
            ended = !watch;
        } else {
            // The panel is expected to be tapped without `watch`. A bot that passed it on would
            // leave "continue:watch" and fail the comparison with "continue".
            offerTaps.push_back(watch ? "continue:watch" : "continue");
            offer = BotOffer::None;
            ended = true;
        }
        return true;
    }

private:
    bool held_ = false;
    // The press point and the finger's latest point. Their difference is the joystick, so a press
    // without a move steers nowhere.
    Vector2 down_, at_;
};

// The tests run at a fixed 60 frames a second, so their timings do not depend on the machine.
constexpr float kDt = 1.0f / 60.0f;

// Runs whole frames, rounded to the nearest: 0.4 s is 24 frames, 0.1 s is 6. The bot goes first,
// so the game answers a touch in the frame it was made, while the bot sees the result, such as a
// ride that began, one frame later.
void Play(AutoplayBot& bot, StandInGame& game, float seconds) {
    for (int i = 0, n = static_cast<int>(seconds / kDt + 0.5f); i < n; ++i) {
        bot.Frame(kDt);
        game.Advance(kDt);
    }
}

TEST(AutoplayBotTest, SteersAlongTheHorizontalDirectionToTheWaypoint) {
    struct Case {
        Vector3 from, to;
        Vector2 expected;
    };
    // The expected part of a diagonal: from (2, 2) to (-1, -1) the offset is (-3, -3), its length
    // 4.243, and each part comes to -0.707.
    const float h = std::sqrt(0.5f);
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 10}, {0, 1}},          // forward is joystick up
        {{0, 0, 0}, {3, 0, 0}, {1, 0}},           // right
        {{2, 5, 2}, {-1, 0, -1}, {-h, -h}},       // height plays no part
        {{1, 0, 1}, {1, 7, 1}, {0, 0}},           // straight above: no direction
        {{0, 0, 0}, {NAN, 0, 0}, {0, 0}},         // a broken position steers nowhere
    };
    for (const Case& c : cases) {
        Vector2 d = BotSteerDirection(c.from, c.to);
        EXPECT_NEAR(d.x, c.expected.x, 1e-5f) << c.to.x << "," << c.to.z;
        EXPECT_NEAR(d.y, c.expected.y, 1e-5f) << c.to.x << "," << c.to.z;
    }
}

TEST(AutoplayBotTest, AtARideWaypointItTapsAtItsRateUntilTheRideIsOverThenGoesOn) {
    StandInGame game;
    game.hasRide = true;
    game.rideAt = {0, 0, 5};
    game.rideTaps = 10;
    // The braces give position, size and wait. A size of -1 leaves the slider alone, which sets it
    // apart from 0, a real size.
    BotWaypoint wheel{{0, 0, 5}, -1.0f, 0.0f};
    wheel.ride = true;
    wheel.tapEvery = 0.25f;
    game.route = {wheel, {{0, 0, 12}, -1.0f, 0.0f}};
    AutoplayBot bot(game);
    Play(bot, game, 12.0f);
    ASSERT_TRUE(game.rideOver);
    // Ten taps a quarter second apart, each a press and a release one frame later.
    std::vector<float> downs;
    // The time limit keeps out the press that starts the run. The walk to the ride lies between it
    // and the first tap, so it would spoil the first interval.
    for (size_t i = 0; i < game.touches.size(); ++i)
        if (game.touches[i].kind == 'd' && game.touches[i].time > 0.6f) downs.push_back(game.touches[i].time);
    ASSERT_GE(downs.size(), 11u);  // the taps, then the press that steers on
    // Nine gaps between ten taps; the gap to the eleventh press is not one of them. The tolerance
    // is a little over one frame of 0.0167 s.
    for (size_t i = 1; i < 10; ++i) EXPECT_NEAR(downs[i] - downs[i - 1], 0.25f, 0.02f) << i;
    // The second waypoint lies at z 12 and counts as reached within 0.75 m, so a player past 11
    // has walked the leg after the ride.
    EXPECT_GT(game.player.z, 11.0f) << "on to the next waypoint after the ride";
    EXPECT_TRUE(game.logs.empty());
}

TEST(AutoplayBotTest, ARideTakenShortOfItsWaypointIsSteeredByStrokesFromSideToSide) {
    // With a climb-in, no stroke is spent before the seat takes drags: the first still goes right.
    for (const float climbIn : {0.0f, 0.8f}) {
        SCOPED_TRACE(climbIn);
        StandInGame game;
        game.hasRide = true;
        game.rideAt = {0, 0, 4};  // the zone lies 2 m before the waypoint
        game.rideTaps = 6;        // the ride ends at the sixth press made during it
        game.climbIn = climbIn;
        // The ride takes the player at about z 3.25, while this waypoint would be reached only at
        // 5.25. The bot therefore has to notice the ride itself and not wait for its arrival. Size
        // 0 is a real value here and must be dragged.
        BotWaypoint car{{0, 0, 6}, 0.0f, 0.0f};
        car.ride = true;
        car.steer = 0.2f;
        game.route = {car, {{0, 0, 12}, -1.0f, 0.0f}};
        AutoplayBot bot(game);
        Play(bot, game, 20.0f);
        ASSERT_TRUE(game.rideOver);
        EXPECT_TRUE(game.logs.empty());
        ASSERT_FALSE(game.sizes.empty());
        EXPECT_FLOAT_EQ(game.sizes[0].first, 0.0f) << "the ride waypoint's size is held on arrival";
        // From the lift on arrival: each stroke presses at the anchor, drags sideways only, and
        // lets go; right, left, left, right, right. The sixth press ends the ride.
        std::vector<float> farthest;
        Vector2 anchor;
        // Skips the touches of the walk: the first 'u' is the finger lifting once the ride has
        // taken the player, and the strokes are counted from there.
        size_t i = 0;
        while (i < game.touches.size() && game.touches[i].kind != 'u') ++i;
        ASSERT_LT(i, game.touches.size());
        const float lifted = game.touches[i].time;
        // Ends as soon as the sixth press is noted. That press finishes the ride, so the moves
        // after it are ordinary steering and must not be measured as a stroke.
        for (++i; i < game.touches.size() && farthest.size() <= 5; ++i) {
            const TouchEvent& t = game.touches[i];
            if (t.kind == 'd') {
                // Only the first stroke is held to the climb-in, with three frames of slack. At
                // climbIn 0.8 it may not begin before 0.75 s after the lift.
                if (farthest.empty()) {
                    EXPECT_GE(t.time, lifted + climbIn - 0.05f) << "a stroke while climbing in";
                }
                anchor = t.p;
                farthest.push_back(0.0f);
            } else if (t.kind == 'm' && farthest.size() <= 5) {
                EXPECT_EQ(t.p.y, anchor.y);
                const float dx = t.p.x - anchor.x;
                // Keeps the sign with the largest distance, so one number per stroke proves both
                // its side and its length. Moves back towards the anchor do not lower it.
                if (std::fabs(dx) > std::fabs(farthest.back())) farthest.back() = dx;
            }
        }
        ASSERT_GE(farthest.size(), 5u);
        // The waypoint's steer is a share of the screen width: 0.2 of 1080 is 216 pixels.
        const float stroke = 0.2f * 1080.0f;
        // Summed up, the strokes give 1, 0, -1, 0, 1: out to the right, back over the middle to
        // the left, and over to the right again. Strict alternation would only swing between the
        // middle and one side.
        const float dirs[] = {1, -1, -1, 1, 1};
        for (size_t k = 0; k < 5; ++k) EXPECT_NEAR(farthest[k], dirs[k] * stroke, 1.0f) << k;
        EXPECT_GT(game.player.z, 11.0f) << "on to the next waypoint after the ride";
    }
}

// hasRide stays false, so the waypoint promises a ride that the game never starts. Walking 11 m
// takes 2.2 s at speed 5; the rest of the 12 s is room for the bot to lose patience, log once and
// walk on.
TEST(AutoplayBotTest, ARideThatNeverStartsIsGivenUpAndLogged) {
    StandInGame game;
    BotWaypoint w{{0, 0, 5}, -1.0f, 0.0f};
    w.ride = true;
    game.route = {w, {{0, 0, 12}, -1.0f, 0.0f}};
    AutoplayBot bot(game);
    Play(bot, game, 12.0f);
    ASSERT_EQ(game.logs.size(), 1u);
    EXPECT_NE(game.logs[0].find("no ride started"), std::string::npos);
    EXPECT_GT(game.player.z, 11.0f);
}

TEST(AutoplayBotTest, DrivesThePlayerThroughEveryWaypointWithItsSizeAndWait) {
    StandInGame game;
    // Covers the three kinds of waypoint in one route: size without wait, size with a wait of 1 s,
    // and neither. The turns at right angles make a skipped waypoint show in the player's
    // position.
    game.route = {{{0, 0, 6}, 0.2f, 0.0f}, {{6, 0, 6}, 0.9f, 1.0f}, {{6, 0, -4}, -1.0f, 0.0f}};
    AutoplayBot bot(game);
    Play(bot, game, 0.4f);
    EXPECT_TRUE(game.touches.empty()) << "the start screen settles first";
    Play(bot, game, 12.0f);

    ASSERT_FALSE(game.touches.empty());
    EXPECT_EQ(game.touches.front().kind, 'd');
    EXPECT_EQ(game.touches.front().p, (Vector2{540, 480}));
    EXPECT_EQ(bot.levelsStarted(), 1);
    ASSERT_EQ(game.sizes.size(), 2u) << "one drag per size change";
    EXPECT_FLOAT_EQ(game.sizes[0].first, 0.2f);
    EXPECT_FLOAT_EQ(game.sizes[1].first, 0.9f);
    // sizes[i] belongs to route[i] because the first two waypoints are the ones with a size and
    // are reached in order.
    for (size_t i = 0; i < 2; ++i)
        EXPECT_LE(BotHorizontalDistance(game.sizes[i].second, game.route[i].position), 0.75f) << "set on arrival at " << i;
    // One past the last index: all three waypoints are done.
    EXPECT_EQ(bot.waypoint(), 3u);
    // The one lift is the wait at waypoint 1; it lasts its second and then the finger is back.
    int ups = 0;
    for (size_t i = 0; i < game.touches.size(); ++i)
        if (game.touches[i].kind == 'u') {
            ++ups;
            // A lift as the last event would mean the finger never came back, and the next line
            // would read past the end.
            ASSERT_LT(i + 1, game.touches.size());
            EXPECT_EQ(game.touches[i + 1].kind, 'd');
            EXPECT_NEAR(game.touches[i + 1].time - game.touches[i].time, 1.0f, 2 * kDt);
        }
    EXPECT_EQ(ups, 1);
    // Past the last waypoint the bot goes on along the last leg (-z), where the finish would be.
    EXPECT_LT(game.player.z, -4.0f - 1.0f);
    // The last leg runs straight along -z at x 6, so the player may be off by no more than the
    // reach it turned the corner with.
    EXPECT_NEAR(game.player.x, 6.0f, 0.75f);
    EXPECT_TRUE(game.held());
}

TEST(AutoplayBotTest, DragsTheSliderAgainWhenTheSizeWasChangedUnderIt) {
    StandInGame game;
    // The first waypoint is within the 0.75 m reach from the start, so its size is dragged as soon
    // as the run begins. The second is 50 m off, which keeps the bot walking between the two while
    // the size is changed.
    game.route = {{{0, 0, 0.2f}, 0.8f, 0.0f}, {{0, 0, 50}, -1.0f, 0.0f}};
    AutoplayBot bot(game);
    Play(bot, game, 1.0f);
    ASSERT_EQ(game.sizes.size(), 1u);
    // Written past SetSize, so the change itself is not recorded and the second entry below can
    // only be the bot's.
    game.size = 0.3f;  // e.g. a size zone forced it
    Play(bot, game, 1.0f);
    ASSERT_EQ(game.sizes.size(), 2u);
    EXPECT_FLOAT_EQ(game.size, 0.8f);
}

TEST(AutoplayBotTest, EndScreenIsContinuedOrTheRestartAskedFor) {
    struct Case {
        bool button;
        int restarts;
    };
    // TapContinue counts attempts in both cases, so the tap counts below hold with and without a
    // button; only the restart tells the cases apart.
    for (const Case c : {Case{true, 0}, Case{false, 1}}) {
        SCOPED_TRACE(c.button ? "continue button" : "no button");
        StandInGame game;
        game.continueButton = c.button;
        game.route = {{{0, 0, 100}, -1.0f, 0.0f}};
        AutoplayBot bot(game);
        Play(bot, game, 2.0f);
        ASSERT_TRUE(game.held());
        game.ended = true;
        Play(bot, game, 0.1f);
        EXPECT_FALSE(game.held()) << "the finger lifts when the run ends";
        EXPECT_EQ(bot.phase(), AutoplayBot::Phase::Ending);
        EXPECT_EQ(game.continueTaps, 0) << "the end screen opens first";
        Play(bot, game, 1.0f);
        EXPECT_EQ(game.continueTaps, 1);
        Play(bot, game, 11.0f);
        // One tap every kContinueEvery seconds on top of the first. The slack of 2 covers taps
        // that fall on the edge of the window.
        EXPECT_NEAR(game.continueTaps, 1 + 11.0f / AutoplayBot::kContinueEvery, 2);
        EXPECT_EQ(game.restarts, c.restarts);
    }
}

TEST(AutoplayBotTest, OffersAreWatchedOrDeclinedAsTheRouteSays) {
    struct Case {
        const char* name;
        BotOffer offer;
        bool watch;
        std::vector<std::string> taps;
        bool runsAgain;  // back on the route from its first waypoint
    };
    const std::vector<Case> cases = {
        {"revive watched", BotOffer::Revive, true, {"revive:watch"}, true},
        {"revive declined", BotOffer::Revive, false, {"revive:decline"}, false},
        {"multiplier watched", BotOffer::Multiplier, true, {"multiplier:watch", "continue"}, false},
        {"multiplier declined", BotOffer::Multiplier, false, {"multiplier:decline"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StandInGame game;
        // After 2 s the bot has passed the waypoint at z 4 and is heading for the far one. A
        // return to waypoint 0 can then only come from the revive.
        game.route = {{{0, 0, 4}, -1.0f, 0.0f}, {{0, 0, 100}, -1.0f, 0.0f}};
        // Both flags take the case's value; just the one that fits the case's offer is asked for.
        game.watchRevive = game.watchMultiplier = c.watch;
        AutoplayBot bot(game);
        Play(bot, game, 2.0f);
        ASSERT_EQ(bot.waypoint(), 1u);
        // `ended` is still false here, so the bot has to react to the offer itself and not to the
        // end of the run.
        game.offer = c.offer;
        Play(bot, game, 0.1f);
        EXPECT_EQ(bot.phase(), AutoplayBot::Phase::Offer);
        EXPECT_FALSE(game.held());
        EXPECT_TRUE(game.offerTaps.empty()) << "the offer opens first";
        Play(bot, game, 2.0f);
        EXPECT_EQ(game.offerTaps, c.taps);
        if (c.runsAgain) {
            EXPECT_EQ(bot.phase(), AutoplayBot::Phase::Playing);
            EXPECT_TRUE(game.held());
            EXPECT_GT(game.player.z, -5.0f) << "it walks the route again";
            // From z -5 the first waypoint comes within reach after 8.25 m, at least 1.65 s of
            // walking. The 2 s above also contain the wait before the tap, so the bot is still on
            // its way there.
            EXPECT_EQ(bot.waypoint(), 0u);
        } else {
            EXPECT_EQ(bot.phase(), AutoplayBot::Phase::Ending);
        }
    }
}

// A try-out offer on the end screen is answered as the route says, before any continue
// tap; the continue menu (and the restart fallback's count) only follows the answer.
TEST(AutoplayBotTest, ATryoutOfferIsAnsweredAsTheRouteSaysBeforeContinuing) {
    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "route accepts" : "route declines");
        StandInGame game;
        game.acceptsTryout = accept;
        game.route = {{{0, 0, 100}, -1.0f, 0.0f}};
        AutoplayBot bot(game);
        Play(bot, game, 2.0f);
        game.ended = true;
        // Offer and end screen come up together, the case in which a continue tap could slip in
        // before the answer.
        game.tryoutUp = true;
        // Long enough to matter: on a plain end screen the first continue tap has come after 1.1
        // s, so a bot that overlooked the offer would have tapped by now.
        Play(bot, game, 1.2f);
        EXPECT_EQ(game.answers, std::vector<bool>{accept});
        EXPECT_EQ(game.continueTaps, 0) << "no continue tap while the offer is up";
        Play(bot, game, 10.0f);
        EXPECT_EQ(game.answers.size(), 1u) << "one answer";
        EXPECT_GE(game.continueTaps, 1);
        EXPECT_EQ(game.restarts, 0);
    }
}

// With the route's shop visit the bot opens the shop before starting, closes it after a
// look and then starts as usual; without a shop button it says so and starts.
TEST(AutoplayBotTest, TheRoutesShopVisitComesBeforeTheStart) {
    struct Case {
        const char* name;
        bool visits, button;
        size_t taps;
        bool logged;
    };
    // The tap counts are an open and a close for the visit, none without one, and a single failed
    // open when the button is missing.
    for (const Case& c : {Case{"visit", true, true, 2, false}, Case{"no visit", false, true, 0, false},
                          Case{"no shop button", true, false, 1, true}}) {
        SCOPED_TRACE(c.name);
        StandInGame game;
        game.visitsShop = c.visits;
        game.shopButton = c.button;
        game.route = {{{0, 0, 100}, -1.0f, 0.0f}};
        AutoplayBot bot(game);
        Play(bot, game, 1.0f);
        if (c.visits && c.button) {
            EXPECT_TRUE(game.shopOpen);
            EXPECT_FALSE(game.held()) << "the run waits for the shop";
        }
        Play(bot, game, 3.0f);
        EXPECT_FALSE(game.shopOpen);
        ASSERT_EQ(game.shopTaps.size(), c.taps);
        if (c.taps == 2) {
            EXPECT_TRUE(game.shopTaps[0].first);
            EXPECT_FALSE(game.shopTaps[1].first);
            // One frame of slack, since both times are sums of frame steps.
            EXPECT_GE(game.shopTaps[1].second - game.shopTaps[0].second, AutoplayBot::kShopLook - kDt);
        }
        EXPECT_TRUE(game.held()) << "the run has started";
        EXPECT_EQ(bot.levelsStarted(), 1);
        bool logged = false;
        for (const auto& l : game.logs) logged = logged || l.find("no shop button") != std::string::npos;
        EXPECT_EQ(logged, c.logged);
    }
}

TEST(AutoplayBotTest, EachLoadedLevelIsPlayedFromItsFirstWaypoint) {
    StandInGame game;
    game.route = {{{0, 0, 3}, 0.1f, 0.0f}, {{0, 0, 40}, -1.0f, 0.0f}};
    AutoplayBot bot(game);
    Play(bot, game, 3.0f);
    EXPECT_EQ(bot.waypoint(), 1u);
    game.ended = true;
    Play(bot, game, 1.0f);
    // The next level: a new scene, a new route, the player back at its start.
    ++game.token;
    game.ended = false;
    game.canStart = true;
    game.player = {};
    // This route leads to the left, unlike the first one, and has a size of its own. An x below -3
    // and a last size of 0.7 therefore prove that the bot reads the new route from its beginning.
    game.route = {{{-4, 0, 0}, 0.7f, 0.0f}, {{-4, 0, 30}, -1.0f, 0.0f}};
    Play(bot, game, 3.0f);
    EXPECT_EQ(bot.levelsStarted(), 2);
    EXPECT_EQ(bot.waypoint(), 1u);
    EXPECT_FLOAT_EQ(game.sizes.back().first, 0.7f);
    EXPECT_LT(game.player.x, -3.0f);
}

TEST(AutoplayBotTest, WithoutRouteOrPlayerItStartsTheRunAndStandsStill) {
    struct Case {
        bool route, player;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        StandInGame game;
        game.hasRoute = c.route;
        game.hasPlayer = c.player;
        // The route is filled even when hasRoute is false, so a bot that went by the waypoint
        // count alone would drag and fail.
        game.route = {{{0, 0, 10}, 0.5f, 0.0f}};
        AutoplayBot bot(game);
        Play(bot, game, 3.0f);
        ASSERT_EQ(game.touches.size(), 1u) << "one press, never dragged";
        EXPECT_EQ(game.touches[0].kind, 'd');
        EXPECT_EQ(game.player, Vector3{});
        EXPECT_EQ(game.logs.size(), c.route ? 0u : 1u) << "a missing route is reported once";
    }
}

class BotRouteTest : public heft::test::TestWorld {
protected:
    // The loader finds components by their type name, so the game's types are registered before a
    // test loads a BotRoute.
    void SetUp() override {
        TestWorld::SetUp();
        RegisterAllTypes(TypeRegistry::Instance());
    }
    // Loads a level that is meant to be valid: each data error becomes a test failure with its own
    // text. Returns the last root object, or null when there is none. The test of a bad route
    // calls the loader directly because it wants the errors.
    GameObject* Load(const char* text) {
        DataErrors errors;
        std::vector<GameObject*> roots;
        EXPECT_TRUE(LoadObjectsFromText(text, "route.json", nullptr, errors, &roots));
        for (const auto& e : errors.list()) ADD_FAILURE() << e.ToString();
        return roots.empty() ? nullptr : roots.back();
    }
};

TEST_F(BotRouteTest, ReadsPositionsTargetsSizesAndWaitsFromTheLevel) {
    Load(R"([
      {"id": "templates", "name": "Templates", "active": false, "children": [
        {"id": "lvl", "name": "Level_A", "components": [{"type": "BotRoute", "reachDistance": 0.5, "waypoints": [
           {"position": [0, 0, 4], "size": 0.25},
           {"target": "@gate", "wait": 1.5},
           {"position": [1, 0, 9], "size": 3},
           {"position": [2, 0, 9], "size": 0.5, "wait": -2}]}],
         "children": [{"id": "gate", "name": "Gate", "transform": {"localPosition": [3, 0, 7]}}]}]}
    ])");
    EXPECT_EQ(BotRoute::Active(), nullptr) << "templates lie inactive";
    // Searches the scene's object list by name, which also holds the objects under the inactive
    // parent.
    Transform* inactive = nullptr;
    for (const auto& go : engine->activeScene()->objects())
        if (go->name() == "Level_A") inactive = go->transform();
    GameObject* tmpl = inactive ? inactive->gameObject() : nullptr;
    ASSERT_NE(tmpl, nullptr);
    // The offset of 10 tells the two kinds of waypoint apart: the gate at local (3, 0, 7) ends up
    // at (13, 0, 7), while a plain position such as (0, 0, 4) does not move with the level.
    GameObject* level = Instantiate(tmpl, Vector3{10, 0, 0}, Quaternion::identity());
    BotRoute* r = BotRoute::Active();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->gameObject(), level);
    ASSERT_EQ(r->waypoints.size(), 4u);
    EXPECT_FLOAT_EQ(r->reachDistance, 0.5f);
    EXPECT_EQ(r->PositionOf(0), (Vector3{0, 0, 4})) << "positions are world points";
    EXPECT_EQ(r->PositionOf(1), (Vector3{13, 0, 7})) << "the copy's gate, not the template's";
    struct Expect {
        float size, wait;
    };
    // A missing size reads as -1 and a missing wait as 0; a size of 3 is cut to 1 and a wait of -2
    // raised to 0.
    const Expect expected[] = {{0.25f, 0}, {-1, 1.5f}, {1, 0}, {0.5f, 0}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(r->SizeOf(i), expected[i].size) << i;
        EXPECT_FLOAT_EQ(r->WaitOf(i), expected[i].wait) << i;
    }
    EXPECT_TRUE(LogContains("waypoints[2].size 3 is above 1")) << "named in the log";
    EXPECT_TRUE(LogContains("waypoints[3].wait -2"));
    EXPECT_EQ(r->PositionOf(99), Vector3{}) << "out of range reads as nothing";
}

TEST_F(BotRouteTest, SteerIsAShareOfTheScreenWidthUpToAHalfAndOutOfRangeValuesAreLogged) {
    Load(R"([{"id": "lvl", "name": "Level_S", "components": [{"type": "BotRoute", "waypoints": [
        {"position": [0, 0, 4], "ride": true, "steer": 0.15},
        {"position": [0, 0, 6], "ride": true, "steer": 0.5},
        {"position": [0, 0, 8], "ride": true, "steer": 0.9},
        {"position": [0, 0, 9], "ride": true, "steer": -1},
        {"position": [0, 0, 10], "ride": true}]}]}])");
    BotRoute* r = BotRoute::Active();
    ASSERT_NE(r, nullptr);
    // 0.15 and 0.5 are kept, 0.9 is cut to 0.5, and both -1 and a missing value read as 0.
    const float expected[] = {0.15f, 0.5f, 0.5f, 0.0f, 0.0f};
    for (size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(r->SteerOf(i), expected[i]) << i;
    EXPECT_TRUE(LogContains("waypoints[2].steer 0.9 is not a share of the screen width"));
    EXPECT_TRUE(LogContains("waypoints[3].steer -1"));
    // A half is the limit itself and still allowed, so it must not be reported.
    EXPECT_FALSE(LogContains("waypoints[1].steer"));
    EXPECT_FLOAT_EQ(r->SteerOf(99), 0.0f);
}

TEST_F(BotRouteTest, TheTryoutAnswerAndShopVisitAreReadFromTheRoute) {
    struct Case {
        // Spliced into the component's JSON right after the waypoints array, which is why the
        // non-empty ones begin with a comma.
        const char* fields;
        bool accepts, shop;
        const char* logged;
    };
    const Case cases[] = {
        {"", false, false, nullptr},
        {R"(, "tryout": "accept", "shop": true)", true, true, nullptr},
        {R"(, "tryout": "decline")", false, false, nullptr},
        {R"(, "tryout": "yes please")", false, false, "tryout \"yes please\" is neither"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        GameObject* go = Load((std::string(R"([{"id": "lvl", "name": "L", "components": [{"type": "BotRoute", "waypoints": [])") +
                               c.fields + "}]}]").c_str());
        ASSERT_NE(go, nullptr);
        // Taken from the loaded object and not from Active(), so the result does not hang on which
        // route counts as the active one.
        BotRoute* r = go->GetComponent<BotRoute>();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->AcceptsTryout(), c.accepts);
        EXPECT_EQ(r->shop, c.shop);
        // A null `logged` leaves the log unchecked for that case.
        if (c.logged) {
            EXPECT_TRUE(LogContains(c.logged));
        }
        // The next case loads another level under the same id.
        Object::Destroy(go);
    }
}

TEST_F(BotRouteTest, ABadRouteIsReportedWithFileAndField) {
    DataErrors errors;
    // Two mistakes in two waypoints: a text where a position belongs, and an unknown field. Both
    // must be reported from one load, so reading may not stop at the first.
    LoadObjectsFromText(R"([{"id": "lvl", "name": "L", "components": [{"type": "BotRoute", "waypoints": [
        {"position": "north", "size": 0.5}, {"position": [1, 0, 2], "speed": 3}]}]}])", "bad_route.json", nullptr, errors);
    ASSERT_FALSE(errors.list().empty());
    std::string all;
    for (const auto& e : errors.list()) all += e.ToString() + "\n";
    EXPECT_NE(all.find("bad_route.json"), std::string::npos) << all;
    EXPECT_NE(all.find("waypoints"), std::string::npos) << all;
    EXPECT_NE(all.find("speed"), std::string::npos) << all;
}

}  // namespace
}  // namespace heft::app

namespace heft::app {
namespace {

// The stand-in with enemies and screens: an attack waypoint's enemy goes down once the
// player is within 1 m of it (the weapon's reach); an offer screen shows answer 0's button
// until it is tapped, which starts the run without a press (a bonus level's offer).
class FightingGame : public StandInGame {
public:
    // Needs one entry per waypoint: Fight writes by the route's index and TargetDefeated reads
    // with at(). Entries are never set back to false.
    std::vector<bool> defeated;  // per waypoint
    bool offerUp = false, offerReady = true;
    int answerTaps = 0;
    bool runStarted = false;

    // Measures against the waypoint's present position, so a test moves an enemy simply by writing
    // to the route.
    void Fight() {
        for (size_t i = 0; i < route.size(); ++i)
            if (route[i].attack && BotHorizontalDistance(player, route[i].position) <= 1.0f) defeated[i] = true;
    }
    bool TargetDefeated(size_t i) override { return defeated.at(i); }
    bool RunStarted() override { return runStarted; }
    size_t AnswerCount() override { return 1; }
    bool AnswerShown(size_t) override { return offerUp; }
    // Returns false while the button is still loading, and the bot has to try again. answerTaps
    // therefore counts accepted taps, not attempts.
    bool TapAnswer(size_t) override {
        if (!offerUp || !offerReady) return false;
        ++answerTaps;
        offerUp = false;
        canStart = false;
        runStarted = true;
        return true;
    }
};

// Like Play, with the enemies checked after the player's step. Play itself would never mark one as
// defeated.
void Fight(AutoplayBot& bot, FightingGame& game, float seconds) {
    for (int i = 0, n = static_cast<int>(seconds / kDt + 0.5f); i < n; ++i) {
        bot.Frame(kDt);
        game.Advance(kDt);
        game.Fight();
    }
}

TEST(AutoplayBotTest, AnAttackWaypointIsFollowedWhereverTheEnemyGoesUntilItIsDown) {
    FightingGame game;
    game.offerUp = false;
    BotWaypoint enemy;
    enemy.position = {3, 0, 4};
    enemy.attack = true;
    game.route = {enemy, {.position = {0, 0, 12}}};
    game.defeated = {false, false};
    AutoplayBot bot(game);
    // The start screen takes the first 0.4 s, which leaves at most 2 m of walking. The enemy is 5
    // m away and falls at 1 m, so it is still up when it moves.
    Fight(bot, game, 0.8f);
    ASSERT_EQ(bot.phase(), AutoplayBot::Phase::Playing);
    ASSERT_FALSE(game.defeated[0]);
    // The enemy walks off to the other side: the bot turns after it rather than arriving
    // where it stood.
    game.route[0].position = {-3, 0, 6};
    // From there the new place is about 6 m away, little more than a second's walk.
    Fight(bot, game, 3.0f);
    EXPECT_TRUE(game.defeated[0]) << "caught up with it where it went";
    EXPECT_GE(bot.waypoint(), 1u) << "went on to the next waypoint";
}

TEST(AutoplayBotTest, AnEnemyOutOfReachIsLeftAfterTwentySecondsWithALogLine) {
    FightingGame game;
    BotWaypoint enemy;
    enemy.position = {0, 0, 4};
    enemy.attack = true;
    game.route = {enemy, {.position = {0, 0, 12}}};
    game.defeated = {false, false};
    game.speed = 0.0f;  // stuck: never gets within reach
    AutoplayBot bot(game);
    // The limit is caught from both sides: at 19 s the bot is still on the enemy, at 21 s it has
    // moved on. The start screen's time is part of both.
    Fight(bot, game, 19.0f);
    EXPECT_EQ(bot.waypoint(), 0u);
    Fight(bot, game, 2.0f);
    EXPECT_EQ(bot.waypoint(), 1u);
    ASSERT_EQ(game.logs.size(), 1u);
    EXPECT_NE(game.logs[0].find("still alive after 20 s"), std::string::npos);
}

TEST(AutoplayBotTest, AnOfferBeforeTheRunIsAnsweredFirstAndTheRunItStartsIsPlayed) {
    struct Case {
        const char* name;
        float readyAfter;  // seconds until the offer's button takes taps (its video loads)
    };
    for (const Case c : {Case{"ready", 0.0f}, Case{"loading", 2.0f}}) {
        SCOPED_TRACE(c.name);
        FightingGame game;
        game.route = {{.position = {0, 0, 10}}};
        game.defeated = {false};
        game.offerUp = true;
        // In the loading case the button refuses taps for the first 2.1 s, and the bot must
        // neither give up nor start the run with a press of its own.
        game.offerReady = c.readyAfter == 0.0f;
        AutoplayBot bot(game);
        Fight(bot, game, c.readyAfter + 0.1f);
        game.offerReady = true;
        EXPECT_TRUE(game.touches.empty()) << "no start tap under the offer";
        Fight(bot, game, 0.5f);
        EXPECT_EQ(game.answerTaps, 1);
        // The run started by itself; the bot presses a moment later and steers.
        Fight(bot, game, 2.0f);
        ASSERT_FALSE(game.touches.empty());
        EXPECT_EQ(game.touches[0].kind, 'd');
        EXPECT_EQ(bot.phase(), AutoplayBot::Phase::Playing);
        EXPECT_GT(game.player.z, 3.0f);
    }
}

}  // namespace
}  // namespace heft::app
