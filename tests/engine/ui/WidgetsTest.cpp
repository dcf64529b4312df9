// Buttons, sliders, toggles and input fields driven through the event system.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UITestWorld.h"

namespace heft::test {
namespace {

// Drives single widgets without an InputSystem or UISystem: Pointer and Tap from the base fixture
// update the layout and hand each pointer state straight to the EventSystem, and text and keys are
// sent to it the same way. Each test then compares the widget's value, tint or text, and often the
// list of values its listeners received. Screen positions are worked out by hand from the 1080 x
// 1920 size set in SetUp, where the centre is (540, 960).
class WidgetsTest : public UITestWorld {
protected:
    void SetUp() override {
        UITestWorld::SetUp();
        Resize(1080, 1920);
    }

    // A horizontal slider 800 wide: background, fill area with fill, handle area with handle.
    Slider* MakeSlider(float value) {
        // Centred on the screen, the track runs from x = 540 - 400 = 140 to 940, so a
        // left-to-right value v in 0 to 1 lies at 140 + 800 * v.
        RectTransform* root = MakeRect("Slider", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 60});
        root->gameObject()->AddComponent<Image>();
        RectTransform* fillArea = MakeRect("Fill Area", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, root);
        // Starts with no width of its own; the width the tests measure comes from the slider's
        // value.
        RectTransform* fill = MakeRect("Fill", {0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, fillArea);
        fill->gameObject()->AddComponent<Image>();
        RectTransform* handleArea = MakeRect("Handle Area", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, root);
        // 80 wide, so the handle reaches 40 pixels to each side of the value's position. A press
        // within that range grabs it, and one further along the track makes it jump.
        RectTransform* handle = MakeRect("Handle", {0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {80, 40}, handleArea);
        handle->gameObject()->AddComponent<Image>();
        auto* s = root->gameObject()->AddComponent<Slider>();
        s->fillRect = fill;
        s->handleRect = handle;
        s->SetValueWithoutNotify(value);
        return s;
    }
};

TEST_F(WidgetsTest, SliderDraggedFromPointTwoToPointEightSendsEachNewValue) {
    Slider* s = MakeSlider(0.2f);
    std::vector<float> seen;
    s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });

    // Grab the handle at its centre and drag in steps to where 0.8 is.
    Vector2 from, to;
    ASSERT_TRUE(s->ScreenPointForValue(0.2f, from));
    ASSERT_TRUE(s->ScreenPointForValue(0.8f, to));
    EXPECT_NEAR(from.x, 540 - 400 + 0.2f * 800, 1e-3f);
    Pointer(from, true);
    EXPECT_TRUE(seen.empty()) << "grabbing the handle does not move it";
    // From x = 300 to 780 in six moves of 80 pixels, each worth 80 / 800 = 0.1: the values run
    // 0.3, 0.4 and so on up to 0.8.
    for (int i = 1; i <= 6; ++i) Pointer(Vector2::Lerp(from, to, i / 6.0f), true);
    // Released where the last move ended, so no seventh value is sent.
    Pointer(to, false);

    ASSERT_EQ(seen.size(), 6u);
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], 0.2f + 0.1f * static_cast<float>(i + 1), 1e-4f);
    EXPECT_NEAR(s->value(), 0.8f, 1e-4f);
    // Fill and handle follow the value.
    EXPECT_NEAR(s->fillRect->worldRect().width, 0.8f * 800, 1e-2f);
    EXPECT_NEAR(s->handleRect->worldRect().center().x, to.x, 1e-2f);
}

TEST_F(WidgetsTest, SliderSetByCodeNotifiesOnceAndWithoutNotifyNever) {
    Slider* s = MakeSlider(0.2f);
    std::vector<float> seen;
    s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    s->SetValue(0.5f);
    s->SetValue(0.5f);  // unchanged: no second call
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FLOAT_EQ(seen[0], 0.5f);
    // The value moves to 0.9 but the listener stays silent, so the count is still the single call
    // from 0.5.
    s->SetValueWithoutNotify(0.9f);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_FLOAT_EQ(s->value(), 0.9f);
    s->SetValue(7.0f);  // clamped to the range
    EXPECT_FLOAT_EQ(s->value(), 1.0f);
}

TEST_F(WidgetsTest, SliderPressOnTheTrackJumpsAndWholeNumbersRound) {
    Slider* s = MakeSlider(0);
    // The range and rounding are set before the listener is added, so the list holds just what the
    // taps cause.
    s->SetMaxValue(10);
    s->SetWholeNumbers(true);
    std::vector<float> seen;
    s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    // x = 636 is well clear of the handle, which is centred on 140 at value 0, so the press jumps.
    // Press and release together send one value.
    Tap({540 - 400 + 0.62f * 800, 960});  // 6.2 rounds to 6
    EXPECT_EQ(seen, (std::vector<float>{6.0f}));
    s->SetDirection(SliderDirection::RightToLeft);
    // With the direction reversed, value 6 puts the handle at 140 + 0.4 * 800 = 460, so x = 636 is
    // track again and reads (1 - 0.62) * 10 = 3.8.
    Tap({540 - 400 + 0.62f * 800, 960});  // reversed: 3.8 rounds to 4
    EXPECT_FLOAT_EQ(s->value(), 4.0f);
}

TEST_F(WidgetsTest, ScriptedSliderDragMovesTheHandleThroughPointerEvents) {
    Slider* s = MakeSlider(0.5f);
    std::vector<float> seen;
    s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    // The last argument is the number of moves; four values arrive, so each move changed the
    // slider.
    ASSERT_TRUE(events->SimulateSliderDrag(*s, 0.9f, 4));
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_NEAR(s->value(), 0.9f, 1e-4f);
}

TEST_F(WidgetsTest, ButtonNotInteractableIgnoresPressesAndShowsDisabledTint) {
    Image* img = MakeImage("Play", {0, 0}, {400, 150});
    auto* button = img->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    Tap({540, 960});
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(false);
    // The tint is read right after the call, with no pointer event or frame between, so
    // SetInteractable has to apply it itself.
    EXPECT_EQ(img->tintColor(), button->colors.disabledColor);
    Tap({540, 960});
    // A press made from code is refused just like a tap.
    button->Press();
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(true);
    // The button's own flag is back on, so from here the group on the canvas object, an ancestor,
    // is the sole thing that can block it.
    auto* group = canvasObject->AddComponent<CanvasGroup>();
    group->interactable = false;  // locked by a group above
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    group->interactable = true;
    Tap({540, 960});
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetsTest, ButtonTintFollowsHoverAndPress) {
    Image* img = MakeImage("Play", {0, 0}, {400, 150});
    auto* button = img->gameObject()->AddComponent<Button>();
    button->colors.highlightedColor = Color::yellow();
    button->colors.pressedColor = Color::red();
    Pointer({540, 960}, false, -1);
    EXPECT_EQ(img->tintColor(), Color::yellow());
    Pointer({540, 960}, true, -1);
    EXPECT_EQ(img->tintColor(), Color::red());
    EXPECT_EQ(events->currentSelectedGameObject(), img->gameObject());
    // The press made the button the selected object, and moving off does not undo that, so it
    // falls back to Selected and not to Normal.
    Pointer({10, 10}, true, -1);  // dragged off while held
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Selected);
}

TEST_F(WidgetsTest, ToggleFlipsOnClickAndShowsItsCheckmark) {
    Image* box = MakeImage("Sound", {0, 0}, {100, 100});
    // Lies over the middle of the box, so once it is shown the second tap lands on the checkmark,
    // and the click still has to reach the Toggle on its parent.
    Image* check = MakeImage("Checkmark", {0, 0}, {80, 80}, box->transform());
    auto* t = box->gameObject()->AddComponent<Toggle>();
    t->graphic = check;
    t->SetIsOnWithoutNotify(false);
    std::vector<bool> seen;
    t->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    Tap({540, 960});
    EXPECT_TRUE(t->isOn());
    // The toggle shows and hides the graphic through its object's active flag, not the component's
    // enabled flag.
    EXPECT_TRUE(check->gameObject()->activeSelf());
    Tap({540, 960});
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(check->gameObject()->activeSelf());
}

TEST_F(WidgetsTest, ToggleGroupKeepsOneOn) {
    RectTransform* row = MakeRect("Row", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 100});
    auto* group = row->gameObject()->AddComponent<ToggleGroup>();
    Toggle* t[3];
    for (int i = 0; i < 3; ++i) {
        // insert puts a single 'T' before the digit, giving T0 to T2, placed at -200, 0 and 200
        // from the row's centre.
        Image* img = MakeImage(std::to_string(i).insert(0, 1, 'T'), {-200.0f + 200.0f * i, 0}, {100, 100}, row);
        t[i] = img->gameObject()->AddComponent<Toggle>();
        t[i]->group = group;
    }
    t[0]->SetIsOn(true);
    // Turning the third on by a tap has to turn off the first, which was set from code.
    Tap(Centre(t[2]));
    EXPECT_FALSE(t[0]->isOn());
    EXPECT_TRUE(t[2]->isOn());
    Tap(Centre(t[2]));  // the last one on stays on
    EXPECT_TRUE(t[2]->isOn());
}

TEST_F(WidgetsTest, InputFieldTakesTypedTextWhileSelectedAndEndsOnReturn) {
    Image* bg = MakeImage("Name", {0, 0}, {600, 100});
    // Stretched over the field with a size of -20, which makes it 600 - 20 = 580 wide, 10 in from
    // each side.
    RectTransform* textRt = MakeRect("Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, 0}, bg->transform());
    auto* text = textRt->gameObject()->AddComponent<Text>();
    // Keeps the text from catching the tap, so it lands on the background image that carries the
    // field.
    text->raycastTarget = false;
    auto* field = bg->gameObject()->AddComponent<InputField>();
    field->textComponent = text;
    field->characterLimit = 8;
    std::vector<std::string> changes, ends;
    field->onValueChanged.AddListener([&](const std::string& s) { changes.push_back(s); });
    field->onEndEdit.AddListener([&](const std::string& s) { ends.push_back(s); });

    events->SendTextInput("ignored");  // not selected yet
    Tap({540, 960});
    EXPECT_TRUE(field->isFocused());
    events->SendTextInput("B<b>o");
    events->SendTextInput("\xC3\xA9t");  // a two-byte letter counts as one
    events->SendKey(UIKey::Backspace);
    // The field holds "B<b>o" and the accented letter, 6 code points after Backspace, so just "b1"
    // fits under the limit of 8.
    events->SendTextInput("b12345");  // cut at 8 code points
    // The literal is split because a hex escape takes every hex digit after it, and "b1" would be
    // read as part of \xA9.
    EXPECT_EQ(field->text(), "B<b>o\xC3\xA9" "b1");
    // Typed markup is shown as typed, not interpreted.
    EXPECT_EQ(RichText::Strip(text->text()), text->text());
    events->SendKey(UIKey::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"B<b>o\xC3\xA9" "b1"}));
    // The first change is the first text typed after the tap, so "ignored" raised no event.
    EXPECT_EQ(changes.front(), "B<b>o");

    field->contentType = ContentType::IntegerNumber;
    // The filter keeps a leading minus and the digits, and drops the letter and the second minus.
    field->SetText("-12a3-");
    EXPECT_EQ(field->text(), "-123");
}

}  // namespace
}  // namespace heft::test
