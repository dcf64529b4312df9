// The level's progress bar, level label, end panels, automatic restart and section bar.
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/GameMessages.h"
#include "game/manipulators/Manipulator.h"
#include "game/manipulators/ManipulatorsTypes.h"
#include "game/ui/EndUIStatus.h"
#include "game/ui/Ending.h"
#include "game/ui/LevelDisplay.h"
#include "game/ui/LevelProgress.h"
#include "game/ui/LevelProgressTypes.h"
#include "game/ui/ProgressMessages.h"
#include "game/ui/SectionProgressBar.h"
#include "game/ui/SectionProgressBar_Section.h"
#include "game/ui/UIAnimationTypes.h"
#include "game/ui/UIInstantAnimations.h"
#include "game/ui/UITransformAnimations.h"
#include "tests/game/core/BusFixture.h"

namespace heft::test {
namespace {

// Notes each message it gets with the frame it arrived in: "<type>@<frame>".
class FrameRecorder final : public Behaviour {
public:
    // Not owned. Listen points it at the fixture's journal before it adds a listener, because
    // OnAny uses it without a check.
    Journal* journal = nullptr;
    void OnAny(Message& m) { journal->Add(std::string(m.type) + "@" + std::to_string(Time::frameCount())); }
};

// Base of the fixtures below, and itself the fixture of the label and Ending tests. It registers
// the types those components need and lets a test read message arrivals back as frame numbers.
class LevelProgressWorld : public BusWorld {
protected:
    void SetUp() override {
        BusWorld::SetUp();
        TypeRegistry& r = TypeRegistry::Instance();
        RegisterManipulatorsTypes(r);
        RegisterUIAnimationTypes(r);
        RegisterLevelProgressTypes(r);
    }
    // The first call makes the recorder and later calls reuse it, so all the types a test names
    // end up in one journal in order of arrival. Call it before queueing the messages to be noted,
    // as earlier ones leave no entry.
    void Listen(std::initializer_list<std::string_view> types) {
        if (!recorder_) {
            recorder_ = Make("Recorder")->AddComponent<FrameRecorder>();
            recorder_->journal = &journal;
        }
        for (std::string_view t : types) Msg::AddListener(t, Msg::MessageHandleDelegate(recorder_, &FrameRecorder::OnAny));
    }
    // Frames at which messages of one type arrived.
    std::vector<int> FramesOf(const std::string& type) const {
        // Matching "<type>@" at position 0 keeps a type apart from a longer one that begins with
        // the same name. The number after the '@' is the frame, so "Game_GameEnded@12" gives 12. A
        // type that did not arrive gives an empty list.
        std::vector<int> frames;
        for (const std::string& e : journal.entries)
            if (e.rfind(type + "@", 0) == 0) frames.push_back(std::stoi(e.substr(type.size() + 1)));
        return frames;
    }

private:
    FrameRecorder* recorder_ = nullptr;
};

// ---------------------------------------------------------------- progress fill

class LevelProgressTest : public LevelProgressWorld {
protected:
    void SetUp() override {
        LevelProgressWorld::SetUp();
        GameObject* bar = Make("Bar");
        fill = bar->AddComponent<Image>();
        fill->SetFillAmount(0.3f);  // whatever the scene set: untouched until both are known
        progress = bar->AddComponent<LevelProgress>();
        progress->fillImage = fill;
        runner = Make("Runner")->transform();
        finish = Make("Finish")->transform();
        // One frame passes before a test queues anything, so the new component can start first.
        Step();
    }
    // Both helpers only queue. The bar learns of the transform in the next Step, so a position set
    // between the call and that Step is the one it measures.
    void SendTracking() { Msg::Queue<Progress_TrackingTransformMsg>(runner); }
    void SendEnd() { Msg::Queue<Progress_EndTransformMsg>(finish); }
    Image* fill = nullptr;
    LevelProgress* progress = nullptr;
    Transform* runner = nullptr;
    Transform* finish = nullptr;
};

// The expected fill is 1 - distance left / starting distance, not below 0, and 1 when the starting
// distance is 0.
struct FillCase {
    const char* name;
    bool endFirst;
    float startZ;  // runner's z when the second message arrives (finish at z = 10)
    float nowZ;    // runner's z when the bar is read
    float expected;
};

TEST_F(LevelProgressTest, FillFollowsTheDistanceLeftInEitherOrder) {
    // With the finish at 10 and a start at 0, z = 14 is 4 away: 1 - 4/10 = 0.6. At z = -8 the
    // distance is 18, which would give -0.8, so the bar reads 0. A start at z = 10 leaves no
    // distance to divide by and counts as full, wherever the runner goes next.
    const FillCase cases[] = {
        {"half way, tracking first", false, 0, 5, 0.5f},
        {"half way, end first", true, 0, 5, 0.5f},
        {"at the start", false, 0, 0, 0.0f},
        {"at the finish", true, 0, 10, 1.0f},
        {"beyond the start distance: empty", false, 0, -8, 0.0f},
        {"past the finish counts the distance back", false, 0, 14, 0.6f},
        {"started at the finish: full", false, 10, 10, 1.0f},
        {"started at the finish, then moved away: still full", true, 10, 3, 1.0f},
    };
    finish->SetPosition({0, 0, 10});
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The first message arrives with the runner elsewhere: only the second one measures.
        runner->SetPosition({0, 0, -50});
        c.endFirst ? SendEnd() : SendTracking();
        Step();
        EXPECT_FLOAT_EQ(fill->fillAmount(), 0.3f) << "inert until both are known";
        runner->SetPosition({0, 0, c.startZ});
        c.endFirst ? SendTracking() : SendEnd();
        Step();
        // Had the first message measured, with the runner at z = -50, this would be 60 for a start
        // at 0 instead of 10.
        EXPECT_FLOAT_EQ(progress->initialDistance(), 10.0f - c.startZ);
        runner->SetPosition({0, 0, c.nowZ});
        Step();
        EXPECT_NEAR(fill->fillAmount(), c.expected, 1e-5f);
        // Fresh component state for the next case.
        Object::Destroy(progress);
        // Gives the old component a frame to go before another takes over the same Image, so that
        // two do not drive one fill.
        Step();
        progress = fill->gameObject()->AddComponent<LevelProgress>();
        progress->fillImage = fill;
        // The Image outlives the component and still holds the last case's fill. The next case's
        // check for an inert bar needs 0.3 again.
        fill->SetFillAmount(0.3f);
        Step();
    }
}

// The second end message arrives with the runner at 2 and the new finish at 4, so the starting
// distance becomes 2. At z = 3 one unit is left: 1 - 1/2 = 0.5. Measured against the old distance
// of 10, the fill would be 0.9.
TEST_F(LevelProgressTest, ALaterMessageReplacesItsTransformAndMeasuresAgain) {
    Transform* nearFinish = Make("NearFinish")->transform();
    finish->SetPosition({0, 0, 10});
    nearFinish->SetPosition({0, 0, 4});
    SendTracking();
    SendEnd();
    Step();
    EXPECT_FLOAT_EQ(progress->initialDistance(), 10.0f);
    runner->SetPosition({0, 0, 2});
    Msg::Queue<Progress_EndTransformMsg>(nearFinish);
    Step();
    EXPECT_FLOAT_EQ(progress->initialDistance(), 2.0f);
    runner->SetPosition({0, 0, 3});
    Step();
    EXPECT_NEAR(fill->fillAmount(), 0.5f, 1e-5f);
    // The tracked object destroyed mid-run: the bar stays where it was.
    Object::Destroy(runner->gameObject());
    // The fill is neither 0 nor 1 here, so a bar that emptied or filled on losing its runner would
    // show.
    Step(2);
    EXPECT_NEAR(fill->fillAmount(), 0.5f, 1e-5f);
}

// ---------------------------------------------------------------- level label

struct LabelCase {
    const char* startingText;
    // Added to the current level before it is written: level 7 with extra 1 reads 8. No space is
    // put in between, so any gap has to come from startingText.
    int extra;
    int level;
    const char* expected;
};

TEST_F(LevelProgressWorld, LevelLabelPutsTheNumberRightAfterTheStartingText) {
    const LabelCase cases[] = {
        {"Level ", 0, 7, "Level 7"},
        {"LEVEL ", 1, 7, "LEVEL 8"},
        {"", 0, 12, "12"},
        {"Lv.", 0, 3, "Lv.3"},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.expected);
        // Set before the label exists, so that its first frame already finds this case's level.
        GameManager::SetCurrentLevel(c.level);
        GameObject* go = Make("Label");
        auto* text = go->AddComponent<Text>();
        auto* label = go->AddComponent<LevelDisplay>();
        label->levelText = text;
        label->startingText = c.startingText;
        label->extra = c.extra;
        Step();
        EXPECT_EQ(text->text(), c.expected);
    }
}

TEST_F(LevelProgressWorld, LevelLabelHidesInTheKillAllEnemiesModeAndSurvivesNoText) {
    GameObject* go = Make("Label");
    go->AddComponent<LevelDisplay>();  // no text wired: nothing to write, no failure
    Step();
    EXPECT_TRUE(go->activeSelf());
    // Listeners are registered under a type's name, so a local message carrying that name reaches
    // the label without the game mode itself.
    struct GameMode_KillAllEnemies_Msg_Activated final : Message {
        GameMode_KillAllEnemies_Msg_Activated() : Message("GameMode_KillAllEnemies_Msg_Activated") {}
    };
    Msg::QueueMsg(std::make_shared<GameMode_KillAllEnemies_Msg_Activated>());
    Step();
    EXPECT_FALSE(go->activeSelf());
}

// ---------------------------------------------------------------- end panels

class EndUIStatusTest : public LevelProgressWorld {
protected:
    // An instant panel (an object switched on) for a win, a 0.5 s scale-in for a loss.
    void SetUp() override {
        LevelProgressWorld::SetUp();
        winPanel = Make("WinPanel");
        winPanel->SetActive(false);
        GameObject* holder = Make("EndScreen");
        // The animation sits on the holder and not on the panel it switches, so its own object
        // stays active while the panel is off.
        auto* win = holder->AddComponent<GameObjectStatusUIAnimation>();
        win->ObjectToChange = winPanel;
        GameObject* losePanel = Make("LosePanel");
        auto* rect = losePanel->AddComponent<RectTransform>();
        lose = losePanel->AddComponent<ScaleUIAnimation>();
        lose->ObjectToScale = rect;
        lose->scaleLerp.Timer.duration = 0.5f;
        // Starts closed, so that a loss has the whole 0.5 s opening to run through.
        lose->ForceClose();
        status = holder->AddComponent<EndUIStatus>();
        status->winMenu = win;
        status->loseMenu = lose;
        Listen({"Game_GameEnded", "Game_ContinueButtonMsg"});
        Step();
    }
    GameObject* winPanel = nullptr;
    ScaleUIAnimation* lose = nullptr;
    EndUIStatus* status = nullptr;
};

TEST_F(EndUIStatusTest, AnInstantWinPanelAsksForTheContinueMenuInTheSameDelivery) {
    Msg::Queue<Game_GameEnded>(1, true, "");
    Step();
    EXPECT_TRUE(winPanel->activeSelf());
    EXPECT_FALSE(lose->isOpen);
    // Checked first because two empty lists would also compare equal on the next line. Equal lists
    // mean that each request arrived in the very frame of its game end.
    ASSERT_EQ(FramesOf("Game_ContinueButtonMsg").size(), 1u);
    EXPECT_EQ(FramesOf("Game_ContinueButtonMsg"), FramesOf("Game_GameEnded"));
    // Ending again with the panel already open asks again at once.
    Msg::Queue<Game_GameEnded>(1, true, "");
    Step();
    EXPECT_EQ(FramesOf("Game_ContinueButtonMsg"), FramesOf("Game_GameEnded"));
}

// The opening takes 0.5 s: no request after 0.4 s, one after 0.6 s, and still one a second later,
// when the panel has long been open.
TEST_F(EndUIStatusTest, ALosePanelAsksOnlyOnceItHasFinishedOpening) {
    Msg::Queue<Game_GameEnded>(1, false, "Fell");
    Step();
    EXPECT_FALSE(winPanel->activeSelf());
    EXPECT_TRUE(lose->isOpen);
    StepSeconds(0.4f);
    EXPECT_TRUE(FramesOf("Game_ContinueButtonMsg").empty());
    StepSeconds(0.2f);
    EXPECT_EQ(FramesOf("Game_ContinueButtonMsg").size(), 1u);
    StepSeconds(1.0f);
    EXPECT_EQ(FramesOf("Game_ContinueButtonMsg").size(), 1u) << "one request per opening";
}

TEST_F(EndUIStatusTest, AMissingPanelWarnsAndStillLeadsToTheContinueMenu) {
    status->loseMenu = nullptr;
    Msg::Queue<Game_GameEnded>(1, false, "");
    // With no animation to wait for, two frames are enough where the 0.5 s panel needs many more.
    Step(2);
    EXPECT_TRUE(LogContains("no loseMenu"));
    EXPECT_EQ(FramesOf("Game_ContinueButtonMsg").size(), 1u);
}

// ---------------------------------------------------------------- automatic restart

struct RestartCase {
    const char* name;
    bool success;
    // At 0 scaled time stands still, so the restart can come only if the countdown runs on
    // unscaled time.
    float timeScale;
    float delay;
};

TEST_F(LevelProgressWorld, EndingRestartsAfterTheResultsDelayInRealTime) {
    const RestartCase cases[] = {
        {"win", true, 1.0f, Ending::kWinDelay},
        {"loss", false, 1.0f, Ending::kLoseDelay},
        {"loss while paused", false, 0.0f, Ending::kLoseDelay},
    };
    Listen({"Game_GameEnded", "Game_RestartGame"});
    for (const RestartCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the entries of the case before, so that the sizes and the [0] entries below belong
        // to this one.
        journal.Clear();
        auto* ending = Make("Ending")->AddComponent<Ending>();
        Step();
        Time::SetTimeScale(c.timeScale);
        // The log is not cleared between cases, so restart lines are counted from here on.
        const size_t logBefore = logLines().size();
        Msg::Queue<Game_GameEnded>(1, c.success, "");
        const float dt = 0.01f;
        // Half a second more than the delay, so that a second restart close behind the first would
        // be caught.
        StepSeconds(c.delay + 0.5f, dt);
        // Put back before the ASSERTs: a failing one leaves the test at once and would skip this,
        // with the clock still paused.
        Time::SetTimeScale(1.0f);
        ASSERT_EQ(FramesOf("Game_GameEnded").size(), 1u);
        ASSERT_EQ(FramesOf("Game_RestartGame").size(), 1u);
        // Counts frames instead of reading a clock, so the time scale does not matter: 300 frames
        // apart at 0.01 s each is 3 s. The tolerance of 2.5 frames leaves room for the frames that
        // queued messages take to arrive.
        const float waited = static_cast<float>(FramesOf("Game_RestartGame")[0] - FramesOf("Game_GameEnded")[0]) * dt;
        EXPECT_NEAR(waited, c.delay, 2.5f * dt);
        int restartLines = 0;
        for (size_t i = logBefore; i < logLines().size(); ++i)
            if (logLines()[i].find("RESTART GAME") != std::string::npos) ++restartLines;
        EXPECT_EQ(restartLines, 1);
        EXPECT_FALSE(ending->activated());
        // An Ending left behind would answer the next case's game end as well and add a second
        // restart.
        Object::Destroy(ending->gameObject());
        Step();
    }
}

// No game end is sent here: Activate alone must lead to the restart, not yet after 0.4 s but by
// 0.6 s. The journal is not cleared, so the last count of 2 includes that first restart.
TEST_F(LevelProgressWorld, EndingActivateArmsTheCountdownDirectly) {
    Listen({"Game_RestartGame"});
    auto* ending = Make("Ending")->AddComponent<Ending>();
    Step();
    ending->Activate(0.5f);
    StepSeconds(0.4f, 0.01f);
    EXPECT_TRUE(FramesOf("Game_RestartGame").empty());
    StepSeconds(0.2f, 0.01f);
    EXPECT_EQ(FramesOf("Game_RestartGame").size(), 1u);
    // Zero or negative seconds restart on the next frame.
    ending->Activate(-1.0f);
    Step(2);
    EXPECT_EQ(FramesOf("Game_RestartGame").size(), 2u);
}

// ---------------------------------------------------------------- section bar

class SectionBarTest : public LevelProgressWorld {
protected:
    // Builds `count` sections in order, each with its own image and manipulator on one object. A
    // count of 0 gives a bar with an empty list.
    SectionProgressBar* MakeBar(int count) {
        auto* bar = Make("Sections")->AddComponent<SectionProgressBar>();
        for (int i = 0; i < count; ++i) {
            GameObject* go = Make("Section" + std::to_string(i + 1), bar->transform());
            auto* s = go->AddComponent<SectionProgressBar_Section>();
            auto* img = go->AddComponent<Image>();
            // Starts full, so that the fill of 0 expected after SetSections must come from that
            // call.
            img->SetFillAmount(1.0f);
            s->fillImage = img;
            auto* m = go->AddComponent<Manipulator>();
            // Long enough to be still playing when a test looks in the same frame, short enough to
            // be over after StepSeconds(1.0f).
            m->LifeTime = 0.5f;
            s->FillManipulator = m;
            bar->sections.push_back(s);
        }
        return bar;
    }
    // One digit per section in bar order, '1' for a visible one, so "11001" means the third and
    // fourth are hidden. Each section is dereferenced, so all of them must still exist.
    static std::string Visible(SectionProgressBar* bar) {
        std::string shown;
        for (auto& s : bar->sections) shown += s->gameObject()->activeSelf() ? '1' : '0';
        return shown;
    }
    // Written like Visible, with '1' for a section whose manipulator is playing. It also needs
    // each section to exist.
    static std::string Playing(SectionProgressBar* bar) {
        std::string playing;
        for (auto& s : bar->sections) playing += s->FillManipulator->IsPlaying() ? '1' : '0';
        return playing;
    }
};

// For 3 of 5 sections the first two and the last show: "11001". Numbers of 1 or less leave just
// the last, and 5 or more show all of them.
TEST_F(SectionBarTest, SetSectionsShowsTheFirstNumberLessOneAndAlwaysTheLast) {
    const std::pair<int, const char*> cases[] = {{3, "11001"}, {1, "00001"}, {0, "00001"}, {-4, "00001"},
                                                 {5, "11111"}, {9, "11111"}, {2, "10001"}};
    // One bar serves all the cases, so a call must also undo the one before: 5 after -4 has to
    // bring four hidden sections back.
    SectionProgressBar* bar = MakeBar(5);
    EXPECT_EQ(SectionProgressBar::instance.Get(), bar);
    for (const auto& [number, expected] : cases) {
        SCOPED_TRACE(number);
        bar->SetSections(number);
        EXPECT_EQ(Visible(bar), expected);
        for (auto& s : bar->sections) {
            // Hidden sections are passed over: the test leaves their fill open.
            if (s->gameObject()->activeSelf()) {
                EXPECT_FLOAT_EQ(s->fillImage->fillAmount(), 0.0f);
            }
        }
    }
}

TEST_F(SectionBarTest, AdvanceFillsInOrderAndStopsAtTheEnd) {
    SectionProgressBar* bar = MakeBar(3);
    Step();
    bar->Advance();
    EXPECT_EQ(Playing(bar), "100");
    // One section has been advanced by now. If this call reset the index, the two calls below
    // would end at 2 and leave the third section still.
    bar->SetSections(3);  // does not go back to the first section
    bar->Advance();
    bar->Advance();
    EXPECT_EQ(Playing(bar), "111");
    EXPECT_EQ(bar->CurrentIndex, 3);
    // Outlasts the 0.5 s manipulators, so the "000" below means that the extra Advance started
    // nothing.
    StepSeconds(1.0f);
    bar->Advance();  // past the last: nothing plays, nothing moves
    EXPECT_EQ(Playing(bar), "000");
    EXPECT_EQ(bar->CurrentIndex, 3);
}

// Visible and Playing are not used on the bar with the gap, since they would dereference the
// destroyed section.
TEST_F(SectionBarTest, AnEmptyBarOrAMissingSectionDoesNothing) {
    SectionProgressBar* empty = MakeBar(0);
    empty->SetSections(3);
    empty->Advance();
    EXPECT_EQ(empty->CurrentIndex, 0);
    SectionProgressBar* bar = MakeBar(3);
    Object::Destroy(bar->sections[1]->gameObject());
    Step();
    // Has to get past the gap in the middle of the list to reach the last section.
    bar->SetSections(1);
    bar->Advance();
    bar->Advance();  // the gone section still takes its turn
    // The three calls take the first section, the gap and the last one. If the gap were skipped
    // without a turn, the last would already have played on the second call.
    bar->Advance();
    EXPECT_EQ(bar->CurrentIndex, 3);
    EXPECT_TRUE(bar->sections[2]->FillManipulator->IsPlaying());
}

}  // namespace
}  // namespace heft::test
