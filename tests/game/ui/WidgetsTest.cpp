/*
 * Widgets are driven here with injected input, queued messages and engine steps, and most results
 * are read back from one shared journal. Probe subclasses and listener lambdas add a word for each
 * hook or event, so a single joined string checks both which calls happened and in what order. The
 * base fixture registers the types and steps once to start the bus before a test makes its
 * widgets. Derived fixtures add a wired button group or a tap bar on top. An injected press or
 * queued message needs a following step before the widgets can respond, so the steps between
 * actions are part of each scenario.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITypes.h"
#include "game/ui/ButtonHandler.h"
#include "game/ui/ImagesRecolor.h"
#include "game/ui/LookAtCameraOnUpdate.h"
#include "game/ui/MousePointerIndicator.h"
#include "game/ui/RepeatedTapBar.h"
#include "game/ui/SelectableButton.h"
#include "game/ui/SelectableButtonsManager.h"
#include "game/ui/TextRecolor.h"
#include "game/ui/UIAnimation.h"
#include "game/ui/UIShake.h"
#include "game/ui/UIWidgetsTypes.h"
#include "tests/game/core/BusFixture.h"

namespace heft::test {
namespace {

// Writes "<label>.<hook>" for every hook the base class calls.
class ProbeAnimation final : public UIAnimation {
public:
    // Must be set before the first hook runs, because the hooks dereference it without a null
    // check. The fixture owns the journal; the probe just points at it.
    Journal* journal = nullptr;
    std::string label;
    void OnOpen() override { journal->Add(label + ".open"); }
    void OnClose() override { journal->Add(label + ".close"); }
    void OnForceOpen() override { journal->Add(label + ".forceOpen"); }
    void OnForceClose() override { journal->Add(label + ".forceClose"); }
};

// Records the overridable hooks of a button with its ButtonIndex, not its position in the
// manager's list. That lets a test see the two apart when they differ, as in "pressed7" from the
// button at position 3.
class ProbeButton final : public SelectableButton {
public:
    Journal* journal = nullptr;
    void OnButtonPressed() override { journal->Add("pressed" + std::to_string(ButtonIndex)); }
    void OnTurnOn() override { journal->Add("turnOn" + std::to_string(ButtonIndex)); }
    void OnTurnOff() override { journal->Add("turnOff" + std::to_string(ButtonIndex)); }
};

class WidgetsTest : public BusWorld {
protected:
    void SetUp() override {
        BusWorld::SetUp();
        RegisterUITypes(TypeRegistry::Instance());
        RegisterUIWidgetsTypes(TypeRegistry::Instance());
        Step();  // the bus starts
    }
    // Fills in the journal and label straight after creation, before any step or call can reach a
    // hook that needs them.
    ProbeAnimation* MakeProbe(const std::string& label) {
        auto* a = Make(label)->AddComponent<ProbeAnimation>();
        a->journal = &journal;
        a->label = label;
        return a;
    }
    // The press and the release each get their own step, so one tap spans two frames. Ten taps
    // therefore also advance time by twenty frames, which matters to tests where the bar drains.
    void Tap(int button = 0) {
        input->InjectPointerDown(10, 10, button);
        Step();
        input->InjectPointerUp(10, 10, button);
        Step();
    }
    // Stays default-constructed in these tests, so it carries no button choice. When a test cares
    // which button is down, that comes from the injected input.
    PointerEventData event;
};

// --- press-and-hold button ---

TEST_F(WidgetsTest, ButtonHandlerWaitsTwoRealSecondsWhenAsked) {
    // Pressing at 1.0 s is inside the two-second wait and is refused, 2.5 s is past it and counts,
    // and without WaitFor a press at 0 s counts at once.
    struct Case {
        bool waitFor;
        float pressAt;
        bool counts;
    };
    for (const Case c : {Case{true, 1.0f, false}, Case{true, 2.5f, true}, Case{false, 0.0f, true}}) {
        // With the scale at zero, scaled time stands still. A wait counted in scaled time would
        // never end, and the 2.5 s case would fail.
        Time::SetTimeScale(0.0f);  // the wait is real time
        auto* h = Make("Hold")->AddComponent<ButtonHandler>();
        h->WaitFor = c.waitFor;
        StepSeconds(c.pressAt);
        input->InjectPointerDown(10, 10);
        Step();
        h->OnPointerDown(event);
        EXPECT_EQ(h->buttonDown(), c.counts) << c.waitFor << " at " << c.pressAt;
        input->InjectPointerUp(10, 10);
        Step();
        h->OnPointerUp(event);
        Object::Destroy(h->gameObject());
        // The time scale is global state, so it goes back to normal before the next case or test
        // runs.
        Time::SetTimeScale(1.0f);
    }
}

// Button 1 satisfies both AnyMouseButton and RightButton but not LeftButton, which needs button 0.
// Each case uses a new handler, so listeners from an earlier case cannot add words to the journal.
TEST_F(WidgetsTest, ButtonHandlerCountsOnlyItsMouseButton) {
    struct Case {
        MouseButton wants;
        int pressed;
        bool counts;
    };
    const Case cases[] = {{MouseButton::AnyMouseButton, 1, true},
                          {MouseButton::LeftButton, 1, false},
                          {MouseButton::RightButton, 1, true},
                          {MouseButton::LeftButton, 0, true}};
    for (const Case& c : cases) {
        auto* h = Make("Hold")->AddComponent<ButtonHandler>();
        h->mouseButton = c.wants;
        journal.Clear();
        h->onDown.AddListener([this] { journal.Add("down"); });
        h->onUp.AddListener([this] { journal.Add("up"); });
        input->InjectPointerDown(10, 10, c.pressed);
        Step();
        h->OnPointerDown(event);
        input->InjectPointerUp(10, 10, c.pressed);
        Step();
        h->OnPointerUp(event);
        // A refused press must also keep its release quiet: an "up" without a "down" would fail
        // here just as a wrong "down" would.
        EXPECT_EQ(journal.Joined(), c.counts ? "down up" : "") << static_cast<int>(c.wants) << " " << c.pressed;
        Object::Destroy(h->gameObject());
    }
}

// The expected string splits by step: one step while up gives "release", two while down give "hold
// hold", and one after letting go gives "release". The first word arrives before any press, so
// onRelease marks a physics step spent up rather than the moment of release.
TEST_F(WidgetsTest, ButtonHandlerHoldsOnEveryPhysicsStepWhileDown) {
    auto* h = Make("Hold")->AddComponent<ButtonHandler>();
    // Stepping by exactly the fixed time step gives one physics step per frame, so the words in
    // the journal can be counted against the frames.
    const float step = Time::fixedDeltaTime();
    // This step comes before the listeners are attached, so whatever the handler raises while
    // starting stays out of the journal.
    Step(1, step);  // started
    h->onHold.AddListener([this] { journal.Add("hold"); });
    h->onRelease.AddListener([this] { journal.Add("release"); });
    Step(1, step);
    h->OnPointerDown(event);  // any button
    Step(2, step);
    h->OnPointerUp(event);
    Step(1, step);
    EXPECT_EQ(journal.Joined(), "release hold hold release");
}

// Init stores the index and hands it to both callbacks, so one function can serve many choices. It
// also leaves the object inactive; the caller has to show it, and the callbacks still work
// afterwards.
TEST_F(WidgetsTest, ButtonHandlerInitPassesItsIndexAndHidesTheObject) {
    GameObject* go = Make("Choice");
    auto* h = go->AddComponent<ButtonHandler>();
    h->Init(
        3, [this](int i) { journal.Add("down" + std::to_string(i)); },
        [this](int i) { journal.Add("up" + std::to_string(i)); });
    EXPECT_FALSE(go->activeSelf());
    go->SetActive(true);
    h->OnPointerDown(event);
    h->OnPointerUp(event);
    EXPECT_EQ(journal.Joined(), "down3 up3");
}

// --- selectable buttons ---

class SelectableTest : public WidgetsTest {
protected:
    // Builds four buttons whose ButtonIndex equals their list position, each with its own on and
    // off animation. The vector and the manager hold the same pointers in the same order, so
    // buttons[i] is the manager's position i.
    void SetUp() override {
        WidgetsTest::SetUp();
        manager = Make("Group")->AddComponent<SelectableButtonsManager>();
        for (int i = 0; i < 4; ++i) {
            auto* b = Make("Button" + std::to_string(i))->AddComponent<ProbeButton>();
            b->journal = &journal;
            b->ButtonIndex = i;
            b->TurnOnAnimation = MakeProbe("on" + std::to_string(i));
            b->TurnOffAnimation = MakeProbe("off" + std::to_string(i));
            buttons.push_back(b);
            manager->SelectableButtons.push_back(b);
        }
    }
    SelectableButtonsManager* manager = nullptr;
    std::vector<ProbeButton*> buttons;
};

// Turning on runs forceClose before open, so the animation starts from its closed state. Pressing
// the button that is already on gives just "pressed2", with no animation replayed.
TEST_F(SelectableTest, SelectingOnePositionTurnsItOnAndTheRestOff) {
    manager->ButtonSelected(2);
    // Buttons that never were on play no off animation.
    EXPECT_EQ(journal.Joined(), "on2.forceClose on2.open turnOn2");
    journal.Clear();
    buttons[2]->ButtonPressed();
    EXPECT_EQ(journal.Joined(), "pressed2");
    journal.Clear();
    buttons[0]->ButtonPressed();
    // The group is updated before the pressed hook runs: button 0 comes on, button 2 goes off, and
    // "pressed0" is last. Code in OnButtonPressed can therefore rely on the new on and off states.
    EXPECT_EQ(journal.Joined(), "on0.forceClose on0.open turnOn0 off2.forceClose off2.open turnOff2 pressed0");
    EXPECT_TRUE(buttons[0]->IsOn());
    EXPECT_FALSE(buttons[2]->IsOn());
}

// A press passes ButtonIndex to the manager, which compares it with positions 0 to 3. The value 7
// matches none, so button 1 goes off and the pressed button does not come on, though its pressed
// hook still runs.
TEST_F(SelectableTest, TheListPositionDecidesNotTheButtonIndex) {
    manager->ButtonSelected(1);
    buttons[3]->ButtonIndex = 7;  // no list position 7: pressing it turns every button off
    journal.Clear();
    buttons[3]->ButtonPressed();
    EXPECT_EQ(journal.Joined(), "off1.forceClose off1.open turnOff1 pressed7");
    for (ProbeButton* b : buttons) EXPECT_FALSE(b->IsOn());
}

// --- tap-to-fill bar ---

class TapBarTest : public WidgetsTest {
protected:
    // All references and the gradient are in place before the closing step, in which the bar
    // registers for its messages. A start message sent before that step would have no bar to
    // receive it.
    void SetUp() override {
        WidgetsTest::SetUp();
        GameObject* go = Make("TapBar");
        fill = go->AddComponent<Image>();
        bar = go->AddComponent<RepeatedTapBar>();
        bar->fillImage = fill;
        bar->UI = ui = MakeProbe("ui");
        // Black at 0 and white at 1 make the red channel follow the fill, so a full bar must show
        // red close to 1.
        bar->colorGradient.SetKeys({{Color::black(), 0.0f}, {Color::white(), 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
        fill->SetFillAmount(0.0f);
        Step();  // the bar registers
    }
    // Queues a start message and steps once to deliver it. The callbacks capture the fixture:
    // OnTap counts calls and OnDone collects the fill it is given, so the size of done also tells
    // how often the bar finished.
    void Begin(int maxTaps, bool decrease) {
        auto m = std::make_shared<RepeatedTapBar_Start>();
        m->MaxTaps = maxTaps;
        m->ShouldDecreaseTaps = decrease;
        m->OnTap = [this] { ++taps; };
        m->OnDone = [this](float f) { done.push_back(f); };
        Msg::QueueMsg(m);
        Step();
    }
    void End() {
        Msg::Queue<RepeatedTapBar_End>();
        Step();
    }
    ProbeAnimation* ui = nullptr;
    Image* fill = nullptr;
    RepeatedTapBar* bar = nullptr;
    int taps = 0;
    std::vector<float> done;
};

// Twelve taps against a maximum of ten: the ninth gives a target of 0.9, the tenth 1.0, and the
// last two leave the target and currentTaps unchanged. OnTap still runs for those two, so taps
// ends at 12 while currentTaps stays at 10.
TEST_F(TapBarTest, TapsFillTheBarToItsMaximumAndNoFurther) {
    Begin(10, false);
    EXPECT_TRUE(bar->activated());
    EXPECT_EQ(journal.Joined(), "ui.open");
    for (int i = 0; i < 9; ++i) Tap();
    EXPECT_NEAR(bar->targetFill(), 0.9f, 1e-6);
    Tap();
    EXPECT_FLOAT_EQ(bar->targetFill(), 1.0f);
    Tap();
    Tap();
    EXPECT_FLOAT_EQ(bar->targetFill(), 1.0f);
    EXPECT_EQ(bar->currentTaps(), 10);
    EXPECT_EQ(taps, 12);
    // The visible fill moves towards targetFill over time, so it gets two seconds to arrive before
    // it is compared with 1.
    StepSeconds(2.0f);
    EXPECT_NEAR(fill->fillAmount(), 1.0f, 1e-3);
    EXPECT_NEAR(fill->color().r, 1.0f, 1e-3);  // coloured by the gradient at the fill
    End();
    ASSERT_EQ(done.size(), 1u);
    EXPECT_FLOAT_EQ(done[0], fill->fillAmount());
    EXPECT_FALSE(bar->activated());
    EXPECT_EQ(journal.Joined(), "ui.open ui.close");
}

// Compares the gaps between drops, not the time of the first one, because the taps already used up
// an unknown part of the first half second.
TEST_F(TapBarTest, WithoutTapsTheTargetDropsATenthEveryHalfSecond) {
    Begin(10, true);
    for (int i = 0; i < 10; ++i) Tap();
    // Leaves room for one drop during the tapping: 0.9 passes, 0.8 does not.
    ASSERT_GT(bar->targetFill(), 0.85f);
    std::vector<float> dropTimes;
    float last = bar->targetFill();
    const float dt = 1.0f / 60.0f;
    // 150 frames at 60 per second are 2.5 seconds, enough for at least four drops at one each half
    // second.
    for (int frame = 1; frame <= 150; ++frame) {
        Step(1, dt);
        if (bar->targetFill() < last) {
            EXPECT_NEAR(last - bar->targetFill(), 0.1f, 1e-5);
            dropTimes.push_back(frame * dt);
            last = bar->targetFill();
        }
    }
    ASSERT_GE(dropTimes.size(), 4u);
    // A drop can show only on a frame boundary, so a gap may be off by one frame; the small extra
    // covers float rounding.
    for (size_t i = 1; i < dropTimes.size(); ++i) EXPECT_NEAR(dropTimes[i] - dropTimes[i - 1], 0.5f, dt + 1e-4f);
}

// The panel is forced open first so that closing it is meaningful, and the journal is cleared to
// leave out that forceOpen. With no start there is no OnDone to report to, hence the empty list.
TEST_F(TapBarTest, AnEndWithoutAStartOnlyClosesTheBar) {
    ui->ForceOpen();
    journal.Clear();
    End();
    EXPECT_EQ(journal.Joined(), "ui.close");
    EXPECT_TRUE(done.empty());
}

// A message made from its type name keeps its default fields, and five taps reaching 0.5 show the
// default maximum is 10. No callbacks are set on it, so the bar has to work without OnTap and
// OnDone.
TEST_F(TapBarTest, DesignersStartAndEndItByName) {
    Msg::QueueMsg(Msg::GetMessage("BrioLib.GamePrefab.RepeatedTapBar_Start"));
    Step();
    ASSERT_TRUE(bar->activated());
    for (int i = 0; i < 5; ++i) Tap();
    EXPECT_FLOAT_EQ(bar->targetFill(), 0.5f);  // 10 taps by default
    Msg::QueueMsg(Msg::GetMessage("BrioLib.GamePrefab.RepeatedTapBar_End"));
    Step();  // no OnDone to call
    EXPECT_FALSE(bar->activated());
}

// Four taps, one ignored while closed, then one more make 5. A reset on start would give 1, and
// counting the closed tap would give 6.
TEST_F(TapBarTest, TapsCarryOverToTheNextShowing) {
    Begin(10, false);
    for (int i = 0; i < 4; ++i) Tap();
    End();
    Tap();  // not counted while closed
    Begin(10, false);
    Tap();
    EXPECT_EQ(bar->currentTaps(), 5);
}

// --- shake, recolour, pointer marker, billboard ---

TEST_F(WidgetsTest, AShakeDuringAShakeIsIgnored) {
    auto* rect = Make("Panel")->AddComponent<RectTransform>();
    auto* shake = rect->gameObject()->AddComponent<UIShake>();
    shake->rect = rect;
    shake->ShakeLerp.SetValues({0, 0, 0}, {10, 20, 5});
    shake->ShakeLerp.Timer.duration = 0.5f;
    shake->Shake();
    StepSeconds(0.25f);
    shake->Shake();  // would restart the half-second shake
    StepSeconds(0.3f);
    EXPECT_FALSE(shake->activated());
    // The panel rests on the end value of the lerp, of which x and y are used; the z of 5 has no
    // place in a 2D anchored position.
    EXPECT_EQ(rect->anchoredPosition(), Vector2(10, 20));
    shake->Shake();  // idle again: shakes
    EXPECT_TRUE(shake->activated());
}

TEST_F(WidgetsTest, RecolourersApplyAnIndexAndRejectOthers) {
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    auto* a = Make("A")->AddComponent<Image>();
    auto* b = Make("B")->AddComponent<Image>();
    auto* images = Make("Recolor")->AddComponent<ImagesRecolor>();
    // The null entry must be skipped without stopping the others from being coloured.
    images->images = {a, b, nullptr};
    images->Colors = {red, green};
    struct Case {
        int index;
        Color expected;
        bool error;
    };
    // The order matters: index 0 leaves both images red, so the rejected 2 and -1 must still show
    // red, proving that a bad index logs an error and changes nothing.
    for (const Case& c : {Case{1, green, false}, Case{0, red, false}, Case{2, red, true}, Case{-1, red, true}}) {
        images->SetColor(c.index);
        EXPECT_EQ(a->color(), c.expected) << c.index;
        EXPECT_EQ(b->color(), c.expected) << c.index;
        EXPECT_EQ(LogContains("colour index " + std::to_string(c.index)), c.error) << c.index;
    }

    auto* label = Make("Label")->AddComponent<Text>();
    GameObject* go = Make("TextRecolor");
    // The object stays inactive while its fields are filled, so the component does not begin with
    // empty lists.
    go->SetActive(false);
    auto* texts = go->AddComponent<TextRecolor>();
    texts->textObjects = {label};
    texts->colors = {blue, red};
    go->SetActive(true);
    Step();
    EXPECT_EQ(label->color(), blue);  // index 0 on its first frame
    texts->SetColor(1);
    EXPECT_EQ(label->color(), red);
}

TEST_F(WidgetsTest, PointerMarkerFollowsAndBlendsItsClickColour) {
    GameObject* go = Make("Pointer");
    go->SetActive(false);
    auto* rect = go->AddComponent<RectTransform>();
    auto* image = go->AddComponent<Image>();
    image->SetColor(Color::white());
    auto* marker = go->AddComponent<MousePointerIndicator>();
    marker->myTransform = rect;
    marker->image = image;
    marker->ClickClickColor = Color::black();
    marker->ClickNormalColor = Color::white();
    marker->ClickColorChangeSpeed = 6.0f;  // a sixth of the way per frame at 60 fps
    go->SetActive(true);
    input->InjectPointerMove(120, 340);
    Step();
    EXPECT_NEAR(rect->position().x, 120, 1e-3);
    EXPECT_NEAR(rect->position().y, 340, 1e-3);
    EXPECT_EQ(image->color(), Color::white());
    input->InjectPointerDown(120, 340);
    Step();
    // Speed 6 times a frame of 1/60 s is 0.1, so a frame covers a tenth of the remaining gap: 1.0
    // to 0.9, then 0.9 to 0.81.
    EXPECT_NEAR(image->color().r, 0.9f, 1e-4);
    Step();
    EXPECT_NEAR(image->color().r, 0.81f, 1e-4);
    input->InjectPointerUp(120, 340);
    Step();
    // On release the target is white again: a tenth of the gap of 0.19 is 0.019, giving 0.829.
    EXPECT_NEAR(image->color().r, 0.81f + 0.019f, 1e-4);
}

// The board sits at the origin and the camera at z -10, so facing it means a forward of (0, 0,
// -1).
TEST_F(WidgetsTest, BillboardFacesTheCameraThenTurnsAboutItsOwnAxes) {
    GameObject* cam = Make("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>();
    auto* board = Make("Board")->AddComponent<LookAtCameraOnUpdate>();
    Step();
    EXPECT_EQ(board->transform()->forward(), Vector3(0, 0, -1));
    board->ExtraRot = {90, 0, 0};
    Step();
    // With the look rotation on the left, the extra pitch turns about the board's own axis and
    // forward becomes (0, -1, 0). The reverse product gives (0, 1, 0), so the last check confirms
    // that this setup can tell the two orders apart.
    const Vector3 ownPitch = (Quaternion::LookRotation({0, 0, -1}) * Quaternion::Euler(90, 0, 0)) * Vector3::forward();
    EXPECT_EQ(board->transform()->forward(), ownPitch);
    EXPECT_FALSE(ownPitch == (Quaternion::Euler(90, 0, 0) * Quaternion::LookRotation({0, 0, -1})) * Vector3::forward());
}

}  // namespace
}  // namespace heft::test
