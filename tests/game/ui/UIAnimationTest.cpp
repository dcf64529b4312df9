/*
 * Checks the rules that the UI animations share: a callback given to Open() or Close() runs once
 * when that transition ends, at once if the state is already reached, and not at all if another
 * transition takes over, while the forced calls set the end state without one. The callbacks write
 * to one journal, so their number and order can be read from a single string. Scale, fade, flip
 * book and typing need time to be stepped, and the image and object switches finish inside the
 * call. The typing and flip book tests also check in which frame each change shows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/ui/AlphaFadeUIAnimation.h"
#include "game/ui/SpriteAnimationUIAnimation.h"
#include "game/ui/TextTypingUIAnimation.h"
#include "game/ui/UIAnimationTypes.h"
#include "game/ui/UIInstantAnimations.h"
#include "game/ui/UITransformAnimations.h"
#include "tests/support/TestWorld.h"

namespace heft::test {
namespace {

// Supplies journalling callbacks and a ready scale animation for the tests below.
class UIAnimationTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        RegisterUIAnimationTypes(TypeRegistry::Instance());
    }
    // The returned action keeps the pointer and not a copy of the text, so pass string literals.
    // Nothing is written until the action runs.
    Action Note(const char* what) {
        return [this, what] { journal.Add(what); };
    }
    // A scale animation on its own rectangle, 0.5 s each way.
    ScaleUIAnimation* MakeScale() {
        // The result starts closed, which the tests rely on when their first Close() is redundant
        // or their first Open() has to run.
        GameObject* go = Make("Panel");
        auto* rect = go->AddComponent<RectTransform>();
        auto* a = go->AddComponent<ScaleUIAnimation>();
        a->ObjectToScale = rect;
        a->OpenScale = {1, 1, 1};
        a->ClosedScale = {0, 0, 0};
        a->scaleLerp.Timer.duration = 0.5f;
        return a;
    }
    Journal journal;
};

TEST_F(UIAnimationTest, RedundantCallsCompleteAtOnceAndForcedOnesNeverCallBack) {
    ScaleUIAnimation* a = MakeScale();
    a->Close(Note("close"));  // already closed
    EXPECT_EQ(journal.Joined(), "close");
    // Passes no callback and adds no note. The scale is right without a step, so the end state is
    // set inside the call.
    a->ForceOpen();
    EXPECT_EQ(a->ObjectToScale->localScale(), Vector3(1, 1, 1));
    a->Open(Note("open"));  // already open
    EXPECT_EQ(journal.Joined(), "close open");
    // Twice the length of a transition, so a late or repeated callback would show up in the
    // journal.
    StepSeconds(1.0f);
    EXPECT_EQ(journal.Joined(), "close open");
}

TEST_F(UIAnimationTest, AnInterruptedTransitionLosesItsCallback) {
    ScaleUIAnimation* a = MakeScale();
    a->Open(Note("opened"));
    StepSeconds(0.25f);
    a->Close(Note("closed"));
    // 0.5 s after Open(), when it would have finished, and halfway through the close. The empty
    // journal shows that the first callback was dropped and that the close has not ended early.
    StepSeconds(0.25f);
    EXPECT_EQ(journal.Joined(), "");
    // 0.6 s after Close(), past its half second.
    StepSeconds(0.35f);
    EXPECT_EQ(journal.Joined(), "closed");
    EXPECT_EQ(a->ObjectToScale->localScale(), Vector3(0, 0, 0));
    StepSeconds(0.5f);
    EXPECT_EQ(journal.Joined(), "closed");  // once
}

TEST_F(UIAnimationTest, InstantMembersCompleteInsideTheCall) {
    // The test owns the sprites and the component gets bare pointers, so they are declared first
    // and live through the whole test.
    auto open = std::make_unique<Sprite>();
    auto closed = std::make_unique<Sprite>();
    GameObject* go = Make("Icon");
    auto* img = go->AddComponent<Image>();
    auto* setImage = go->AddComponent<SetImageUIAnimation>();
    setImage->targetImage = img;
    setImage->OpenSprite = open.get();
    setImage->CloseSprite = closed.get();
    GameObject* target = Make("Target");
    auto* status = go->AddComponent<GameObjectStatusUIAnimation>();
    status->ObjectToChange = target;

    setImage->Open(Note("img open"));
    // The target starts active, and this call changes nothing but still calls back at once,
    // because the animation counts as closed from the start.
    status->Close(Note("obj close (redundant)"));
    status->Open(Note("obj open"));
    EXPECT_EQ(img->sprite(), open.get());
    EXPECT_TRUE(target->activeSelf());
    setImage->Close(Note("img close"));
    status->Close(Note("obj close"));
    EXPECT_EQ(img->sprite(), closed.get());
    EXPECT_FALSE(target->activeSelf());
    // No frame was stepped, so all five callbacks ran inside their calls, in this order.
    EXPECT_EQ(journal.Joined(), "img open obj close (redundant) obj open img close obj close");
}

TEST_F(UIAnimationTest, SpriteFlipBookCallsBackOnePeriodAfterItsLastFrameUnlessLooping) {
    std::vector<std::unique_ptr<Sprite>> sprites;
    for (int i = 0; i < 4; ++i) sprites.push_back(std::make_unique<Sprite>());
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop);
        journal.Clear();
        GameObject* go = Make("Flip");
        auto* img = go->AddComponent<Image>();
        auto* a = go->AddComponent<SpriteAnimationUIAnimation>();
        a->TargetImage = img;
        for (auto& s : sprites) a->sprites.push_back(s.get());
        a->frameRate = 0.1f;
        a->Loop = loop;
        a->Open(Note("done"));
        // Taken before any step: frame 0 is already on show when Open() returns.
        std::vector<int> frames{a->currentFrame()};
        for (int i = 0; i < 10; ++i) {
            // Two half steps make up one frame period of 0.1 s, so each sample falls one sprite
            // further on.
            Step(1, 0.05f);
            Step(1, 0.05f);
            frames.push_back(a->currentFrame());
        }
        if (loop) {
            EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2}));
            EXPECT_EQ(journal.Joined(), "");
        } else {
            // Without looping the last sprite stays on show and the callback does not clear it.
            EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3, 3, 3, 3, 3, 3, 3, 3}));
            EXPECT_EQ(journal.Joined(), "done");
            EXPECT_EQ(img->sprite(), sprites[3].get());
        }
    }
    // No sprites and looping: nothing to show, no failure.
    auto* empty = Make("Empty")->AddComponent<SpriteAnimationUIAnimation>();
    empty->Loop = true;
    empty->Open();
    Step(5, 0.1f);
    // -1 stands for no frame shown; a looping animation must not wrap around an empty list.
    EXPECT_EQ(empty->currentFrame(), -1);
}

TEST_F(UIAnimationTest, SpriteCallbackTimeFollowsTheFramePeriod) {
    std::vector<std::unique_ptr<Sprite>> sprites;
    GameObject* go = Make("Flip");
    // Has no target image, so this also shows that the timing does not depend on one.
    auto* a = go->AddComponent<SpriteAnimationUIAnimation>();
    for (int i = 0; i < 4; ++i) {
        sprites.push_back(std::make_unique<Sprite>());
        a->sprites.push_back(sprites.back().get());
    }
    a->frameRate = 0.1f;
    a->Open(Note("done"));
    // Four sprites of 0.1 s put the callback at 0.4 s: 0.37 s is just before it and 0.45 s just
    // after.
    StepSeconds(0.37f, 0.01f);
    EXPECT_EQ(journal.Joined(), "");
    StepSeconds(0.08f, 0.01f);
    EXPECT_EQ(journal.Joined(), "done");
}

TEST_F(UIAnimationTest, TypingAppliesTheLetterRuleWithRealTimeWaits) {
    TextHolder holder;
    // The brackets switch the colour on and off and the bar becomes a line break, so none of the
    // three is shown as typed. That makes nine characters: the first appears inside Open() and the
    // other eight take a wait each.
    holder.Text = "Hi (ab)|!";
    GameObject* go = Make("Caption");
    auto* text = go->AddComponent<Text>();
    auto* a = go->AddComponent<TextTypingUIAnimation>();
    a->text = text;
    a->textAsset = &holder;
    a->Delay = 0.1f;
    a->textColor = Color(1, 0, 0, 1);
    Time::SetTimeScale(0.0f);  // the waits are in real time
    a->Open(Note("typed"));
    EXPECT_EQ(text->text(), "H");
    const std::string full = "Hi <color=#FF0000>a</color><color=#FF0000>b</color>\n!";
    // Every letter takes a step, the switches too; the whole text is in after eight
    // waits, and the callback one wait after that.
    int frames = 0;
    while (text->text() != full && frames < 200) Step(1, 0.01f), ++frames;
    EXPECT_EQ(text->text(), full);
    // Eight waits of 0.1 s in steps of 0.01 s make 80 frames. The margin allows one late frame for
    // each wait.
    EXPECT_NEAR(frames, 80, 8);
    EXPECT_EQ(journal.Joined(), "");
    int wait = 0;
    while (journal.entries.empty() && wait < 100) Step(1, 0.01f), ++wait;
    EXPECT_EQ(journal.Joined(), "typed");
    EXPECT_NEAR(wait, 10, 1);

    a->ForceClose();
    EXPECT_EQ(text->text(), "");
    a->ForceOpen();
    // The forced form applies the same letter rule, so colours and line break match the typed
    // result.
    EXPECT_EQ(text->text(), full);
}

TEST_F(UIAnimationTest, ClosingRemovesOneCharacterPerStepThenCallsBack) {
    TextHolder holder;
    holder.Text = "añ";  // two letters, three bytes
    GameObject* go = Make("Caption");
    auto* text = go->AddComponent<Text>();
    auto* a = go->AddComponent<TextTypingUIAnimation>();
    a->text = text;
    a->textAsset = &holder;
    a->Delay = 0.1f;
    a->ForceOpen();
    EXPECT_EQ(text->text(), "añ");
    a->Close(Note("cleared"));
    // The first character goes inside the call, with both bytes of its UTF-8 form. Removing a
    // single byte would leave half a letter behind.
    EXPECT_EQ(text->text(), "a");
    // The second letter goes after the first wait, at 0.1 s. The callback needs one more wait, at
    // 0.2 s, so it is still missing here and there at 0.25 s.
    StepSeconds(0.15f, 0.01f);
    EXPECT_EQ(text->text(), "");
    EXPECT_EQ(journal.Joined(), "");
    StepSeconds(0.1f, 0.01f);
    EXPECT_EQ(journal.Joined(), "cleared");

    // Has no text asset, so there is nothing to wait for and it completes inside the call.
    auto* none = go->AddComponent<TextTypingUIAnimation>();
    none->text = text;
    none->Open(Note("nothing to type"));
    EXPECT_EQ(journal.Joined(), "cleared nothing to type");
}

TEST_F(UIAnimationTest, AlphaFadeKeepsTheColourAndFadesOnlyAlpha) {
    GameObject* go = Make("Fader");
    auto* img = go->AddComponent<Image>();
    // Three different colour parts and an alpha of zero, so a fade that touched more than the
    // alpha would be noticed.
    img->SetColor(Color(0.2f, 0.4f, 0.6f, 0.0f));
    auto* a = go->AddComponent<ImageAlphaUIAnimation>();
    a->image = img;
    a->alphaLerp.Timer.duration = 0.5f;
    a->alphaLerp.Curve = AnimationCurve::Linear(0, 0, 1, 1);
    a->Open(Note("shown"));
    // Past the fade of 0.5 s, so the alpha has reached its end value and can be compared exactly.
    StepSeconds(0.6f);
    EXPECT_EQ(journal.Joined(), "shown");
    EXPECT_EQ(img->color(), Color(0.2f, 0.4f, 0.6f, 1.0f));
    a->ForceClose();
    EXPECT_EQ(img->color(), Color(0.2f, 0.4f, 0.6f, 0.0f));
}

}  // namespace
}  // namespace heft::test
