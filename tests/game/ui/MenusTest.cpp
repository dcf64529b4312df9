// Menus: the timetable of a Menu (children snapped to the other state first, started at
// their start times, the menu done by the clock), MenuConsecutivePlay's chain in both
// directions, and the screen switches (landing page, tap hints, hints for early levels).
#include <gtest/gtest.h>

#include <string>

#include "game/core/GameManager.h"
#include "game/core/GameMessages.h"
#include "game/ui/Menu.h"
#include "game/ui/UIManager.h"
#include "tests/game/core/BusFixture.h"

namespace heft::test {
namespace {

// A child that records its calls and finishes `length` seconds after a transition
// starts (at once for 0; never for a negative length).
struct MenuChildProbe : UIAnimation {
    // Put before each journal entry, so that tests can tell which child made a call.
    std::string label;
    Journal* journal = nullptr;
    float length = 0.0f;
    // Seconds left of the running transition. A negative value means idle, which is why a negative
    // length never finishes: Update() returns before the countdown.
    float left_ = -1.0f;
    // Journals the call with its frame, as in "a.open@7", then starts the countdown. A zero length
    // skips the countdown and finishes inside this call.
    void Begin(const char* what) {
        journal->Add(label + "." + what + "@" + std::to_string(Time::frameCount()));
        left_ = length;
        if (length == 0.0f) {
            // Cleared before Finished(), so a transition that the callback starts on this same
            // probe keeps its own countdown.
            left_ = -1.0f;
            Finished();
        }
    }
    void OnOpen() override { Begin("open"); }
    void OnClose() override { Begin("close"); }
    // The forced calls only leave a journal entry. They start no countdown and report no finish.
    void OnForceOpen() override { journal->Add(label + ".forceOpen"); }
    void OnForceClose() override { journal->Add(label + ".forceClose"); }
    void Update() override {
        if (left_ < 0) return;
        left_ -= Time::deltaTime();
        if (left_ <= 0) {
            left_ = -1.0f;
            Finished();
        }
    }
};

// Adds to the bus world a way to make journalling children, so a test can read the order and the
// frame of the calls a menu makes.
class MenusTest : public BusWorld {
protected:
    // Writes isOpen directly instead of calling Open(), so the starting state leaves no journal
    // entry and starts no transition.
    MenuChildProbe* Child(const std::string& label, float length, bool open) {
        auto* c = Make(label)->AddComponent<MenuChildProbe>();
        c->label = label;
        c->journal = &journal;
        c->length = length;
        c->isOpen = open;
        return c;
    }
};

TEST_F(MenusTest, AMenuStartsItsChildrenOnItsTimetableAndFinishesByTheClock) {
    auto* a = Child("a", 1.0f, true);  // longer than its slot: the menu does not wait
    auto* b = Child("b", 0.0f, true);
    auto* menu = Make("Menu")->AddComponent<Menu>();
    menu->animations.resize(2);
    menu->animations[0].animation = a;
    menu->animations[0].StartTime = 0.0f;
    menu->animations[0].FinishTime = 0.3f;
    menu->animations[1].animation = b;
    menu->animations[1].StartTime = 0.2f;
    menu->animations[1].FinishTime = 0.5f;
    int doneFrame = -1;
    Step(1);
    // Leaves the forced closes at entries 0 and 1 and the timed opens at 2 and 3, the indexes read
    // below.
    journal.Clear();
    // The first stepped frame still carries this number, so the nth frame of the run is start + n
    // - 1.
    const int start = Time::frameCount();
    menu->Open([&] { doneFrame = Time::frameCount(); });
    EXPECT_EQ(journal.Joined(), "a.forceClose b.forceClose") << "both snapped closed first";
    // Both children began open, so false here can only come from the snap inside Open().
    EXPECT_FALSE(a->isOpen);
    // About twenty frames, a few more than the seventeen the menu needs.
    StepSeconds(0.6f, 0.03f);
    // Frames of 0.03 s: a opens in the first (time 0.03 > 0), b in the seventh (0.21 >
    // 0.2), and the menu reports in the first frame past 0.5 s (the seventeenth, 0.51).
    ASSERT_GE(journal.entries.size(), 4u);
    EXPECT_EQ(journal.entries[2], "a.open@" + std::to_string(start));
    EXPECT_EQ(journal.entries[3], "b.open@" + std::to_string(start + 6));
    EXPECT_EQ(doneFrame, start + 16);
    // Child a has run for about 0.6 s of its 1 s, yet the menu is already done.
    EXPECT_FALSE(menu->activated());
}

TEST_F(MenusTest, AnEmptyMenuCompletesInItsFirstRunningFrame) {
    auto* menu = Make("Menu")->AddComponent<Menu>();
    Step(1);
    int done = 0;
    menu->Open([&] { ++done; });
    // Even with no children the callback does not run inside Open(); it needs a frame.
    EXPECT_EQ(done, 0);
    Step(1);
    EXPECT_EQ(done, 1);
    Step(3);
    EXPECT_EQ(done, 1) << "once per pass";
}

TEST_F(MenusTest, ConsecutivePlayOpensFirstToLastAndClosesLastToFirst) {
    struct Case {
        const char* label;
        float length;  // each child's transition
        const char* opening;
        const char* closing;
    };
    const Case cases[] = {
        {"instant children, in one call", 0.0f, "c1.open c2.open c3.open done", "c3.close c2.close c1.close done"},
        {"timed children, each after the last", 0.1f, "c1.open c2.open c3.open done", "c3.close c2.close c1.close done"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The probes and the done callback share this journal, so their relative order can be
        // compared. A new one for each case keeps the cases apart.
        Journal order;
        auto* chain = Make("Chain")->AddComponent<MenuConsecutivePlay>();
        for (const char* n : {"c1", "c2", "c3"}) {
            MenuChildProbe* child = Child(n, c.length, false);
            child->journal = &order;
            chain->Animations.emplace_back(child);
        }
        // Cuts the frame number off: "c1.open@12" becomes "c1.open". An entry without '@', such as
        // "done", stays whole because substr() then runs to the end.
        auto strip = [](const Journal& j) {
            std::string s;
            for (const std::string& e : j.entries) s += (s.empty() ? "" : " ") + e.substr(0, e.find('@'));
            return s;
        };
        chain->Open([&] { order.Add("done"); });
        // Three timed children need about 0.3 s in a row, so one second covers both cases.
        StepSeconds(1.0f);
        EXPECT_EQ(strip(order), c.opening);
        order.Clear();
        chain->Close([&] { order.Add("done"); });
        StepSeconds(1.0f);
        EXPECT_EQ(strip(order), c.closing);
    }
}

TEST_F(MenusTest, ConsecutivePlayPassesOverChildrenAlreadyInTheAskedState) {
    auto* chain = Make("Chain")->AddComponent<MenuConsecutivePlay>();
    // Its half second would hold the chain up if it were started again. No frame is stepped here,
    // so a finished chain proves it was passed over.
    auto* open = Child("open", 0.5f, true);
    auto* shut = Child("shut", 0.0f, false);
    chain->Animations = {open, shut};
    int done = 0;
    chain->Open([&] { ++done; });
    EXPECT_EQ(done, 1) << "the open child completes at once, the other instantly";
    // The nine characters are "shut.open" without its frame number. Standing first, they also show
    // that the open child was not called before it.
    EXPECT_EQ(journal.Joined().substr(0, 9), "shut.open");
}

TEST_F(MenusTest, OpenMenuOnEnableOpensEachTimeItsObjectIsShown) {
    auto* panel = Child("panel", 0.0f, false);
    GameObject* holder = Make("Holder");
    // Hidden while the component is added, so uIAnimation is set before the object is first shown.
    holder->SetActive(false);
    holder->AddComponent<OpenMenuOnEnable>()->uIAnimation = panel;
    holder->SetActive(true);
    EXPECT_TRUE(panel->isOpen);
    // Puts the panel back to closed; otherwise the last check would pass without a second opening.
    panel->ForceClose();
    holder->SetActive(false);
    holder->SetActive(true);
    EXPECT_TRUE(panel->isOpen);
}

TEST_F(MenusTest, TheLandingPageGivesWayToTheGameMenuWhenTheRunStarts) {
    GameObject* landing = Make("Landing");
    GameObject* game = Make("GameMenu");
    auto* ui = Make("UI")->AddComponent<UIManager>();
    ui->LandingPage = landing;
    ui->GameMenu = game;
    EXPECT_EQ(UIManager::instance.Get(), ui);
    // Both objects were made alike, so the difference after this frame comes from the UI manager.
    Step(1);
    EXPECT_TRUE(landing->activeSelf());
    EXPECT_FALSE(game->activeSelf());
    Msg::Queue<Game_GameEnded>(1, true, std::string());
    Step(1);
    EXPECT_TRUE(landing->activeSelf()) << "an end changes nothing";
    Msg::Queue<Game_GameStarted>(1);
    Step(1);
    EXPECT_FALSE(landing->activeSelf());
    EXPECT_TRUE(game->activeSelf());
}

TEST_F(MenusTest, HintsGoOnTheFirstTapAndAfterTheirLastLevel) {
    GameObject* hint = Make("Hint");
    // Three frames without a tap show that time alone does not hide the hint.
    Make("Tap")->AddComponent<UI_TapToDisable>()->objects = {Ref<GameObject>(hint)};
    Step(3);
    EXPECT_TRUE(hint->activeSelf());
    input->InjectPointerDown(10, 10);
    Step(1);
    EXPECT_FALSE(hint->activeSelf());

    struct Case {
        int currentLevel;
        bool shown;
    };
    // The last level counts as early: with Level 2 the hint stays on levels 1 and 2 and is gone
    // from 3 on.
    for (const Case c : {Case{1, true}, Case{2, true}, Case{3, false}, Case{9, false}}) {
        SCOPED_TRACE(c.currentLevel);
        // Set before the hint exists, so the component finds the right level whenever it reads it.
        // Each case makes a new hint, since an earlier one may already be hidden.
        GameManager::SetCurrentLevel(c.currentLevel);
        GameObject* early = Make("EarlyHint");
        early->AddComponent<UI_TurnOffAfterLevels>()->Level = 2;
        Step(1);
        EXPECT_EQ(early->activeSelf(), c.shown);
    }
}

}  // namespace
}  // namespace heft::test
