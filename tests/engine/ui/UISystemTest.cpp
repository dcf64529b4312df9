// The UI in the frame: input from the InputSystem reaches widgets, the draw list follows
// hierarchy, canvas order, groups and masks, and sprite files report their errors.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/data/AssetDatabase.h"
#include "engine/data/DataTypes.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRenderer.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UITypes.h"
#include "tests/engine/ui/UITestWorld.h"

namespace heft::test {
namespace {

// Runs the UI inside a stepped engine and checks both ends of a frame. Going in, the tests inject
// mouse, touch, text and key events into the InputSystem, step, and read the effect on a Button
// and an InputField. Coming out, a UIRenderer collects the canvases into commands, vertices and
// indices, which are compared with the expected order and clipping. The sprite test needs no
// engine: it writes small JSON files to a temporary content root and loads them through the
// AssetDatabase.
class UISystemTest : public UITestWorld {
protected:
    void SetUp() override {
        UITestWorld::SetUp();
        input = &engine->AddSystem<InputSystem>(0);
        engine->AddSystem<UISystem>(50, false);
        // Equal to the CanvasScaler's reference size, so one canvas unit is one pixel and the
        // canvas centre is (540, 960).
        Screen::SetDrawableSize(1080, 1920);
    }
    InputSystem* input = nullptr;
};

TEST_F(UISystemTest, InjectedMouseAndTouchPressButtonsAndTypingReachesTheSelectedField) {
    Image* img = MakeImage("Play", {0, 0}, {400, 200});
    auto* button = img->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    // The button covers x 340 to 740 and y 860 to 1060, so this point and the touch at (500, 950)
    // are inside it, while (100, 100) is outside.
    input->InjectPointerDown(540, 960);
    // Press and release get separate frames, so the held state can be checked in between.
    Step();
    EXPECT_TRUE(events->IsPointerOverGameObject());
    input->InjectPointerUp(540, 960);
    Step(2);
    EXPECT_EQ(clicks, 1);

    input->InjectTouchDown(7, 500, 950);
    Step();
    input->InjectTouchUp(7, 500, 950);
    Step(2);
    EXPECT_EQ(clicks, 2);

    // A press off the button, on the world.
    input->InjectTouchDown(8, 100, 100);
    Step();
    EXPECT_FALSE(events->IsPointerOverGameObject());
    input->InjectTouchUp(8, 100, 100);
    Step(2);
    EXPECT_EQ(clicks, 2);

    Image* bg = MakeImage("Name", {0, 500}, {600, 100});
    RectTransform* textRt = MakeRect("Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, bg->transform());
    auto* field = bg->gameObject()->AddComponent<InputField>();
    field->textComponent = textRt->gameObject()->AddComponent<Text>();
    // y grows upwards: the field sits 500 above the centre, so its middle is 960 + 500 = 1460.
    input->InjectTouchDown(9, 540, 1460);
    Step();
    input->InjectTouchUp(9, 540, 1460);
    Step(2);
    input->InjectText("Bo");
    Step();
    // Takes the "o" off "Bo", so the later "ob" completes "Bob"; if the key were lost, the field
    // would hold four letters.
    input->InjectKeyPress(KeyCode::Backspace);
    Step(3);
    input->InjectText("ob");
    Step();
    EXPECT_EQ(field->text(), "Bob");
}

TEST_F(UISystemTest, DrawListFollowsHierarchyCanvasOrderGroupsAndMasks) {
    Image* back = MakeImage("Back", {0, 0}, {500, 500});
    Image* front = MakeImage("Front", {0, 0}, {100, 100});
    GameObject* top = Make("TopCanvas");
    top->AddComponent<RectTransform>();
    top->AddComponent<Canvas>()->sortingOrder = 3;
    Image* popup = MakeImage("Popup", {0, 0}, {50, 50}, top->transform());
    // The pop-up canvas is created before this one but sorts below it.
    GameObject* low = Make("LowCanvas");
    low->AddComponent<RectTransform>();
    low->AddComponent<Canvas>()->sortingOrder = -1;
    Image* under = MakeImage("Under", {0, 0}, {50, 50}, low->transform());
    Step();

    UIRenderer r;
    r.Collect();
    // Canvas order comes first (-1, then the fixture's canvas, then 3); inside one canvas,
    // siblings follow in creation order.
    EXPECT_EQ(r.drawnGraphics(), (std::vector<Graphic*>{under, back, front, popup}));
    EXPECT_EQ(r.commands().size(), 1u) << "untextured graphics share one draw";

    // A half-transparent group fades what is under it, a mask clips into a new draw.
    back->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    front->transform()->SetParent(back->transform(), false);
    back->gameObject()->AddComponent<Mask>();
    Step();
    r.Collect();
    // A change of clip ends a draw: unclipped content below, the masked part, then the popup,
    // which is on another canvas and so outside the mask.
    ASSERT_EQ(r.commands().size(), 3u);
    EXPECT_TRUE(r.commands()[2].clipped == false);
    EXPECT_TRUE(r.commands()[1].clipped);
    EXPECT_NEAR(r.commands()[1].clip.width, 500, 1e-3f);
    // Follows the clipped command to its first index and from there to a vertex. The group's alpha
    // of 0.5 becomes a byte: 0.5 * 255 = 127.5, rounded to 128.
    const DrawVertex& v = r.vertices()[r.indices()[r.commands()[1].firstIndex]];
    EXPECT_EQ(v.color.a, 128);

    // Hides one graphic through its object and the other through its component. There is no Step
    // before Collect, so Collect itself has to notice both.
    popup->gameObject()->SetActive(false);
    front->SetEnabled(false);
    r.Collect();
    EXPECT_EQ(r.drawnGraphics(), (std::vector<Graphic*>{under, back}));
}

// The reason is matched as a substring, so a case can pin a whole message or, like "image: ", just
// the field at fault.
struct SpriteFileCase {
    const char* json;
    const char* reason;
};

TEST(SpriteFileTest, BadSpriteFilesAreReportedWithFileFieldAndReason) {
    RegisterDataTypes(TypeRegistry::Instance());
    RegisterUITypes(TypeRegistry::Instance());
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "heft_ui_sprites";
    fs::create_directories(dir);
    const SpriteFileCase cases[] = {
        {R"({"type": "Sprite", "shape": "Star"})", "shape: no built-in sprite 'Star'"},
        {R"({"type": "Sprite", "shape": 3})", "shape: expected a string"},
        {R"({"type": "Sprite"})", "a Sprite needs \"shape\" or \"image\""},
        {R"({"type": "Sprite", "shape": "Circle", "border": [1, 2, 3]})", "border: expected [left, bottom, right, top]"},
        {R"({"type": "Sprite", "image": "../../etc/passwd"})", "image: "},
        {R"({"type": "Sprite", "image": "missing.png"})", "image: cannot read 'missing.png'"},
    };
    // The content root is global to the process, so it is saved here and put back at the end for
    // the tests that follow.
    const std::string oldRoot = AssetDatabase::contentRoot();
    AssetDatabase::SetContentRoot(dir.string());
    int i = 0;
    for (const auto& c : cases) {
        const std::string name = std::to_string(i++).append(".json");
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Load reads it.
        std::ofstream(dir / name) << c.json;
        DataErrors errors;
        errors.quiet = true;
        EXPECT_EQ(AssetDatabase::Load(name, errors), nullptr) << c.json;
        // Stops the test here when nothing was reported, since the next checks index the first
        // error.
        ASSERT_FALSE(errors.empty()) << c.json;
        EXPECT_EQ(errors.list()[0].file, name);
        EXPECT_NE(errors.list()[0].reason.find(c.reason), std::string::npos) << errors.list()[0].reason;
    }
    std::ofstream(dir / "ok.json") << R"({"type": "Sprite", "shape": "RoundedRect", "border": [10, 10, 10, 10]})";
    Sprite* ok = AssetDatabase::Load<Sprite>("ok.json");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->border().x, 10);
    EXPECT_EQ(ok->texture(), Sprite::Builtin("RoundedRect")->texture()) << "shapes share the built-in pixels";
    AssetDatabase::UnloadAll();
    AssetDatabase::SetContentRoot(oldRoot);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace heft::test
