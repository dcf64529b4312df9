/*
 * Drives an InputSystem with injected pointer, finger and key events and reads the outcome back
 * through the static Input queries. A test step injects first and then begins the frame, because
 * the queries describe the frame that was last begun. Down and up edges are expected to last a
 * single frame, while held state and position carry over. The queries take no InputSystem, so the
 * fixture clears the session state around each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/core/SessionState.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"

namespace heft {
namespace {

// GoogleTest builds a new fixture for each test, so input starts fresh every time. It is
// constructed before SetUp and destroyed after TearDown, which means Shutdown runs on a live
// object and comes before the session reset.
class InputSystemTest : public ::testing::Test {
protected:
    void SetUp() override { SessionState::Reset(); }
    void TearDown() override {
        input.Shutdown();
        SessionState::Reset();
    }
    // Runs one frame: injections, then the input phase.
    void Frame(const std::function<void(InputSystem&)>& inject = {}) {
        // An empty function means a frame without events; calling it unchecked would throw
        // std::bad_function_call.
        if (inject) inject(input);
        input.FrameBegin();
    }
    // Lists the current touches in index order as id:phase pairs, for example
    // "1:Ended,2:Stationary". Order is part of the result, so the tests also fix where a new touch
    // lands in the list.
    static std::string Phases() {
        std::string s;
        for (int i = 0; i < Input::touchCount(); ++i) {
            Touch t = Input::GetTouch(i);
            // Indexed by the numeric value of the phase, so this order has to match the TouchPhase
            // enumerators.
            static const char* names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
            if (!s.empty()) s += ",";
            s += std::to_string(t.fingerId) + ":" + names[static_cast<int>(t.phase)];
        }
        return s;
    }
    InputSystem input;
};

// The scripted pointer of a run: down, move, hold, up, one entry per frame.
TEST_F(InputSystemTest, ScriptedPointerGivesButtonAndTouchPhasesFrameByFrame) {
    struct Step {
        std::function<void(InputSystem&)> inject;
        bool held, down, up;
        std::string touches;
        Vector2 position;
    };
    // Down and up are each true in one frame only, while held spans frames 1 to 3, including frame
    // 3, which has no event. The position outlives the touch: after the release it stays at (540,
    // 1300) although the touch list is empty.
    const std::vector<Step> steps = {
        {nullptr, false, false, false, "", {0, 0}},
        {[](InputSystem& i) { i.InjectPointerDown(540, 1500); }, true, true, false, "0:Began", {540, 1500}},
        {[](InputSystem& i) { i.InjectPointerMove(540, 1300); }, true, false, false, "0:Moved", {540, 1300}},
        {nullptr, true, false, false, "0:Stationary", {540, 1300}},
        {[](InputSystem& i) { i.InjectPointerUp(); }, false, false, true, "0:Ended", {540, 1300}},
        {nullptr, false, false, false, "", {540, 1300}},
    };
    for (size_t f = 0; f < steps.size(); ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        Frame(steps[f].inject);
        EXPECT_EQ(Input::GetMouseButton(0), steps[f].held);
        EXPECT_EQ(Input::GetMouseButtonDown(0), steps[f].down);
        EXPECT_EQ(Input::GetMouseButtonUp(0), steps[f].up);
        EXPECT_EQ(Phases(), steps[f].touches);
        EXPECT_EQ(Vector2(Input::mousePosition()), steps[f].position);
    }
}

// Two moves within one frame merge into one. The delta runs from the previous frame's position
// (100, 200) to the last move (130, 190), giving (30, -10); the stop at (110, 200) leaves no
// trace.
TEST_F(InputSystemTest, MovedTouchCarriesItsDelta) {
    Frame([](InputSystem& i) { i.InjectPointerDown(100, 200); });
    Frame([](InputSystem& i) {
        i.InjectPointerMove(110, 200);
        i.InjectPointerMove(130, 190);
    });
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.position, Vector2(130, 190));
    EXPECT_EQ(t.deltaPosition, Vector2(30, -10));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));
}

// A tap that lands and lifts between two frames must still be seen as a press.
TEST_F(InputSystemTest, PressAndReleaseInOneFrameAreSplitOverTwo) {
    Frame([](InputSystem& i) {
        i.InjectPointerDown(10, 10);
        i.InjectPointerUp();
    });
    // The release is held back a frame: frame one reports only the press, frame two the release,
    // and by frame three the touch is gone.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Phases(), "0:Began");
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Phases(), "0:Ended");
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputSystemTest, KeyPressWithModifierSpansTwoFrames) {
    // The flag adds LeftControl to the press. No key-up is injected, so the release of both keys
    // in the next frame comes from this one call.
    Frame([](InputSystem& i) { i.InjectKeyPress(KeyCodeFromName("T"), true); });
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::T));
    EXPECT_TRUE(Input::GetKey(KeyCode::T));
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftControl));
    EXPECT_TRUE(Input::anyKeyDown());
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::T));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::T));
    EXPECT_FALSE(Input::GetKey(KeyCode::T));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftControl));
    Frame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::T));
    EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputSystemTest, FingersGetSmallIdsAndReplaceTheMouseTouch) {
    Frame([](InputSystem& i) { i.InjectPointerDown(5, 5); });
    Frame([](InputSystem& i) {
        i.InjectTouchDown(9001, 100, 100);
        i.InjectTouchDown(77, 200, 200);
    });
    // The first real finger cancels the mouse touch, which still occupies id 0 in this frame, so
    // the fingers get 1 and 2 whatever their platform ids are.
    EXPECT_EQ(Phases(), "0:Canceled,1:Began,2:Began");
    Frame([](InputSystem& i) { i.InjectTouchUp(9001, 100, 120); });
    EXPECT_EQ(Phases(), "1:Ended,2:Stationary");
    Frame([](InputSystem& i) { i.InjectTouchDown(5, 1, 1); });
    // Id 0 is free again and is the lowest available, so the new finger takes it. The touch is
    // still appended at the end, so list order and id order differ.
    EXPECT_EQ(Phases(), "2:Stationary,0:Began");
    Frame([](InputSystem& i) { i.InjectFocusLost(); });
    EXPECT_EQ(Phases(), "2:Canceled,0:Canceled");
    // Losing focus also releases mouse button 0, even though the touches end as Canceled and not
    // Ended.
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(InputSystemTest, BadIndicesAndNamesAreHarmless) {
    Frame();
    // An index outside the touch list, too high or negative, yields a touch in the Canceled phase.
    EXPECT_EQ(Input::GetTouch(3).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(-1).phase, TouchPhase::Canceled);
    EXPECT_FALSE(Input::GetMouseButton(7));
    EXPECT_FALSE(Input::GetMouseButtonDown(-1));
    EXPECT_EQ(KeyCodeFromName("NoSuchKey"), KeyCode::None);
    EXPECT_EQ(KeyCodeFromName("F13"), KeyCode::None);
    EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>(100000)));
    // None is also what an unknown name maps to, so injecting it must not register as a held key.
    Frame([](InputSystem& i) { i.InjectKeyDown(KeyCode::None); });
    EXPECT_FALSE(Input::anyKey());
}

TEST(KeyCodeNames, RoundTrip) {
    struct Case {
        const char* name;
        KeyCode key;
    };
    const Case cases[] = {{"t", KeyCode::T},         {"T", KeyCode::T},           {"5", KeyCode::Alpha5},
                          {"Alpha5", KeyCode::Alpha5}, {"space", KeyCode::Space},   {"F12", KeyCode::F12},
                          {"LeftArrow", KeyCode::LeftArrow}, {"Escape", KeyCode::Escape}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KeyCodeFromName(c.name), c.key);
        // Several spellings share a key, such as "5" and "Alpha5", so the name given back may
        // differ from the one in the table. The check therefore parses that name again and
        // compares keys, not text.
        EXPECT_EQ(KeyCodeFromName(KeyCodeName(c.key)), c.key);
    }
}

}  // namespace
}  // namespace heft
