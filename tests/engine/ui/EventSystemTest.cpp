// Pointer routing: topmost target, handler order, bubbling, drag, hover, over-UI queries.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "tests/engine/ui/UITestWorld.h"

namespace heft::test {
namespace {

Journal* gJournal = nullptr;

// Writes every pointer event it gets as "object.Event".
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    void Log(const char* what) { gJournal->Add(gameObject()->name() + "." + what); }
    void OnPointerDown(PointerEventData&) override { Log("Down"); }
    void OnPointerUp(PointerEventData&) override { Log("Up"); }
    void OnPointerClick(PointerEventData&) override { Log("Click"); }
    void OnPointerEnter(PointerEventData&) override { Log("Enter"); }
    void OnPointerExit(PointerEventData&) override { Log("Exit"); }
    void OnBeginDrag(PointerEventData&) override { Log("BeginDrag"); }
    void OnDrag(PointerEventData&) override { Log("Drag"); }
    void OnEndDrag(PointerEventData&) override { Log("EndDrag"); }
};

class EventSystemTest : public UITestWorld {
protected:
    void SetUp() override {
        UITestWorld::SetUp();
        gJournal = &journal;
        Resize(1080, 1920);
    }
    Journal journal;
};

TEST_F(EventSystemTest, TopmostTargetTakesThePressAndTheOneBelowDoesNot) {
    Image* below = MakeImage("Below", {0, 0}, {400, 400});
    Image* above = MakeImage("Above", {100, 0}, {400, 400});  // later sibling: drawn on top
    below->gameObject()->AddComponent<Recorder>();
    above->gameObject()->AddComponent<Recorder>();

    Tap({640, 960});  // inside both
    EXPECT_EQ(journal.Joined(), "Above.Enter Above.Down Above.Up Above.Click Above.Exit");

    journal.Clear();
    Tap({400, 960});  // only inside Below
    EXPECT_EQ(journal.Joined(), "Below.Enter Below.Down Below.Up Below.Click Below.Exit");
}

TEST_F(EventSystemTest, HigherSortingOrderCanvasWinsAndNonTargetsLetThePressThrough) {
    Image* base = MakeImage("Base", {0, 0}, {400, 400});
    base->gameObject()->AddComponent<Recorder>();

    GameObject* popupCanvas = Make("Popup");
    popupCanvas->AddComponent<RectTransform>();
    popupCanvas->AddComponent<Canvas>()->sortingOrder = 5;
    Image* cover = MakeImage("Cover", {0, 0}, {400, 400}, popupCanvas->transform());
    cover->gameObject()->AddComponent<Recorder>();
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(events->RaycastTopmost({540, 960}), cover->gameObject());
    popupCanvas->GetComponent<Canvas>()->sortingOrder = -1;  // now below the main canvas
    EXPECT_EQ(events->RaycastTopmost({540, 960}), base->gameObject());
    popupCanvas->GetComponent<Canvas>()->sortingOrder = 5;

    cover->raycastTarget = false;
    EXPECT_EQ(events->RaycastTopmost({540, 960}), base->gameObject());
    cover->raycastTarget = true;

    cover->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(events->RaycastTopmost({540, 960}), base->gameObject());

    cover->gameObject()->SetActive(false);
    EXPECT_EQ(events->RaycastTopmost({540, 960}), base->gameObject());
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestAncestorWithAHandler) {
    Image* button = MakeImage("Button", {0, 0}, {400, 200});
    button->gameObject()->AddComponent<Recorder>();
    Image* label = MakeImage("Label", {0, 0}, {300, 100}, button->transform());
    (void)label;
    Tap({540, 960});
    // Enter goes to every object the pointer newly covers, innermost first; the press
    // and click go to the Button, which is the nearest one handling them.
    EXPECT_EQ(journal.Joined(), "Button.Enter Button.Down Button.Up Button.Click Button.Exit");
}

TEST_F(EventSystemTest, DragPastThresholdEndsTheClickAndReportsDragEvents) {
    Image* pad = MakeImage("Pad", {0, 0}, {800, 800});
    pad->gameObject()->AddComponent<Recorder>();
    Pointer({540, 960}, true);
    Pointer({545, 960}, true);  // below the 10 px threshold: still a press
    EXPECT_EQ(journal.Joined(), "Pad.Enter Pad.Down");
    journal.Clear();
    Pointer({600, 960}, true);
    Pointer({650, 960}, true);
    Pointer({650, 960}, false);
    // The drag handler is the pressed object, so its press goes on until the release,
    // but a drag is never a click.
    EXPECT_EQ(journal.Joined(), "Pad.BeginDrag Pad.Drag Pad.Drag Pad.Up Pad.EndDrag Pad.Exit");
}

TEST_F(EventSystemTest, ReleaseOutsideThePressedObjectIsNotAClick) {
    Image* a = MakeImage("A", {-300, 0}, {200, 200});
    Image* b = MakeImage("B", {300, 0}, {200, 200});
    a->gameObject()->AddComponent<Recorder>();
    b->gameObject()->AddComponent<Recorder>();
    Pointer(Centre(a), true);
    Pointer(Centre(b), false);
    EXPECT_EQ(journal.Joined(), "A.Enter A.Down A.Exit B.Enter A.Up B.Exit");
}

TEST_F(EventSystemTest, MouseHoverEntersAndExitsWithoutAPress) {
    Image* a = MakeImage("A", {0, 0}, {200, 200});
    a->gameObject()->AddComponent<Recorder>();
    Pointer({540, 960}, false, -1);
    Pointer({100, 100}, false, -1);
    EXPECT_EQ(journal.Joined(), "A.Enter A.Exit");
}

TEST_F(EventSystemTest, IsPointerOverGameObjectDuringAPressOnAButtonAndOnEmptyScreen) {
    Image* img = MakeImage("Button", {0, 0}, {300, 120});
    img->gameObject()->AddComponent<Button>();

    Pointer({540, 960}, true);
    EXPECT_TRUE(events->IsPointerOverGameObject());
    EXPECT_TRUE(events->IsPointerOverGameObject(0));
    EXPECT_FALSE(events->IsPointerOverGameObject(-1));
    Pointer({540, 960}, false);
    EXPECT_FALSE(events->IsPointerOverGameObject());  // a lifted finger is over nothing

    Pointer({100, 200}, true);
    EXPECT_FALSE(events->IsPointerOverGameObject());
    EXPECT_FALSE(events->IsPointerOverGameObject(0));
    Pointer({100, 200}, false);
}

TEST_F(EventSystemTest, MaskClipsTargetsOutsideItsRectangle) {
    Image* viewport = MakeImage("Viewport", {0, 0}, {400, 400});
    viewport->gameObject()->AddComponent<Mask>();
    Image* item = MakeImage("Item", {300, 0}, {400, 200}, viewport->transform());
    EXPECT_EQ(events->RaycastTopmost({540 + 150, 960}), item->gameObject());
    EXPECT_EQ(events->RaycastTopmost({540 + 350, 960}), nullptr);  // on the item, outside the mask
}

// The target is the last one drawn under the point, wherever it sits in the tree, and the
// answer follows what changed the same frame (a screen shown, a target switched off,
// destroyed, moved in the sibling order) without waiting for a layout or another frame.
TEST_F(EventSystemTest, TopmostFollowsDrawOrderAndThisFramesChanges) {
    const Vector2 centre{540, 960};
    Image* a = MakeImage("A", {0, 0}, {400, 400});
    Image* a1 = MakeImage("A1", {0, 0}, {300, 300}, a->transform());
    Image* a1a = MakeImage("A1a", {0, 0}, {200, 200}, a1->transform());
    RectTransform* b = MakeRect("B", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 400}, nullptr);
    Image* b1 = MakeImage("B1", {0, 0}, {300, 300}, b);
    b1->gameObject()->AddComponent<Canvas>();  // a nested canvas draws in its parent's order
    Image* b2 = MakeImage("B2", {0, 0}, {100, 100}, b);
    Image* screen = MakeImage("Screen", {0, 0}, {1080, 1920});
    screen->gameObject()->SetActive(false);
    GameObject* world = Make("WorldCanvas");  // drawn in the scene: never under the screen pointer
    world->AddComponent<RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {540, 960}, {2000, 4000});
    world->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
    world->AddComponent<Image>();
    Canvas::ForceUpdateCanvases();

    struct Step {
        const char* what;
        std::function<void()> change;
        Image* expected;
    };
    const Step steps[] = {
        {"the last sibling's child", [] {}, b2},
        {"a screen shown this frame", [&] { screen->gameObject()->SetActive(true); }, screen},
        {"its graphic switched off", [&] { screen->SetEnabled(false); }, b2},
        {"a destroyed target", [&] { Object::Destroy(b2); }, b1},
        {"a branch moved to the end", [&] { a->transform()->SetAsLastSibling(); }, a1a},
        {"a hidden deep child", [&] { a1a->gameObject()->SetActive(false); }, a1},
        {"another branch moved to the end", [&] { b->SetAsLastSibling(); }, b1},
        {"a target that lets the pointer through", [&] { b1->raycastTarget = false; }, a1},
        {"an earlier sibling switched back on", [&] { screen->SetEnabled(true); }, a1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        GameObject* hit = events->RaycastTopmost(centre);
        EXPECT_EQ(hit, step.expected->gameObject()) << (hit ? hit->name() : std::string("nothing"));
    }

    // A press on the frame a screen appears goes to the screen.
    screen->gameObject()->SetActive(false);
    screen->transform()->SetAsLastSibling();
    screen->gameObject()->AddComponent<Recorder>();
    screen->gameObject()->SetActive(true);
    Tap(centre);
    EXPECT_EQ(journal.Joined(), "Screen.Enter Screen.Down Screen.Up Screen.Click Screen.Exit");
}

TEST_F(EventSystemTest, FingerNotReportedAgainIsReleasedAtItsLastPosition) {
    Image* a = MakeImage("A", {0, 0}, {200, 200});
    a->gameObject()->AddComponent<Recorder>();
    Pointer({540, 960}, true, 3);
    events->EndFrame();
    events->EndFrame();  // not reported this frame: released where it was last seen
    EXPECT_EQ(journal.Joined(), "A.Enter A.Down A.Up A.Click A.Exit");
    EXPECT_FALSE(events->IsPointerOverGameObject());
}

TEST_F(EventSystemTest, FingersPastThePointerSlotsAreHeldAndReleasedLikeTheFirst) {
    // More fingers down at once than the system keeps fixed slots for, twice: the second
    // round reuses the records the first gave back.
    constexpr int kFingers = 12;
    std::string expected;
    for (int i = 0; i < kFingers; ++i) {
        Image* img = MakeImage("F" + std::to_string(i), {-500.0f + 90.0f * static_cast<float>(i), 0}, {80, 80});
        img->gameObject()->AddComponent<Recorder>();
    }
    for (int round = 0; round < 2; ++round) {
        journal.Clear();
        for (int i = 0; i < kFingers; ++i) Pointer({40.0f + 90.0f * static_cast<float>(i), 960}, true, 10 + i);
        for (int i = 0; i < kFingers; ++i) EXPECT_TRUE(events->IsPointerOverGameObject(10 + i)) << i;
        for (int i = kFingers - 1; i >= 0; --i) Pointer({40.0f + 90.0f * static_cast<float>(i), 960}, false, 10 + i);
        events->EndFrame();
        events->EndFrame();
        std::string want;
        for (int i = 0; i < kFingers; ++i) want += (i ? " F" : "F") + std::to_string(i) + ".Enter F" + std::to_string(i) + ".Down";
        for (int i = kFingers - 1; i >= 0; --i) {
            const std::string n = "F" + std::to_string(i);
            want += " " + n + ".Up " + n + ".Click " + n + ".Exit";
        }
        EXPECT_EQ(journal.Joined(), want) << "round " << round;
        EXPECT_FALSE(events->IsPointerOverGameObject());
    }
}

TEST_F(EventSystemTest, ObjectDestroyedByAHandlerIsNotCalledAgain) {
    Image* a = MakeImage("A", {0, 0}, {200, 200});
    a->gameObject()->AddComponent<Recorder>();
    auto* button = a->gameObject()->AddComponent<Button>();
    GameObject* go = a->gameObject();
    button->onClick.AddListener([go] { Object::Destroy(go); });
    Tap({540, 960});
    Step();  // the destroy happens at the end of the frame
    EXPECT_EQ(events->RaycastTopmost({540, 960}), nullptr);
    Tap({540, 960});
    // An object being destroyed gets no more events (not even the exit of the same tap).
    EXPECT_EQ(journal.Joined(), "A.Enter A.Down A.Up A.Click");
}

TEST_F(EventSystemTest, SimulatedTapPressesTheWidgetThroughTheNormalRouting) {
    Image* img = MakeImage("Continue", {0, -300}, {400, 150});
    auto* button = img->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    EXPECT_TRUE(events->SimulateTap(img->gameObject()));
    EXPECT_EQ(clicks, 1);

    // Covered by a pop-up: the tap lands on the pop-up, as a finger would.
    MakeImage("Popup", {0, 0}, {1080, 1920});
    Canvas::ForceUpdateCanvases();
    EXPECT_FALSE(events->SimulateTap(img->gameObject()));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace heft::test
