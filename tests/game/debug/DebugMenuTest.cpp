// The testers' menu: the hidden opener's press count, the number fields' whole-number rule,
// the switches that a release build ignores, the report line and the yes/no dialog.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/Configs.h"
#include "game/core/GameManager.h"
#include "game/debug/DebugMenu.h"
#include "game/debug/DebugMenuOpener.h"
#include "game/debug/DebugMenu_AddCoins.h"
#include "game/debug/DebugMenu_Close.h"
#include "game/debug/DebugMenu_Confirm.h"
#include "game/debug/DebugMenu_NumberFields.h"
#include "game/debug/DebugMenu_ResetEverything.h"
#include "game/debug/DebugMenu_Switches.h"
#include "game/debug/DebugMenu_Text.h"
#include "game/economy/ResourceManager.h"
#include "tests/game/core/BusFixture.h"

namespace heft::test {
namespace {

class DebugMenuTest : public BusWorld {
protected:
    // The configuration object of the boot scene, with the development switch as asked.
    void MakeConfigs(bool debugBuild) {
        GameObject* go = Make("Configs");
        // The object stays inactive while debugBuild is written, so the value is in place before
        // the component's creation code runs.
        go->SetActive(false);
        go->AddComponent<Configs>()->debugBuild = debugBuild;
        go->SetActive(true);
    }
    // The menu with its screen hidden, the report line and the hidden opener (an image).
    void MakeMenu() {
        GameObject* root = Make("DebugMenu");
        view = Make("View", root->transform());
        view->SetActive(false);
        // The root is inactive while the menu is wired, so CanOpenMenu and ViewObject are set
        // before the menu is created in earnest. The report line and the opener join afterwards,
        // and the Step at the end lets their Start run.
        root->SetActive(false);
        menu = root->AddComponent<DebugMenu>();
        menu->CanOpenMenu = true;
        menu->ViewObject = view;
        root->SetActive(true);
        GameObject* report = Make("Report", root->transform());
        reportText = report->AddComponent<Text>();
        report->AddComponent<DebugMenu_Text>()->debugText = reportText;
        GameObject* corner = Make("Opener", root->transform());
        openerImage = corner->AddComponent<Image>();
        opener = corner->AddComponent<DebugMenuOpener>();
        Step();
    }
    // Calls the opener's handler directly, so the presses arrive even when the corner image takes
    // no taps.
    void Press(int times) {
        for (int i = 0; i < times; ++i) opener->OnButtonPressed();
    }
    std::string Report() const { return std::string(reportText->text()); }

    DebugMenu* menu = nullptr;
    GameObject* view = nullptr;
    Text* reportText = nullptr;
    Image* openerImage = nullptr;
    DebugMenuOpener* opener = nullptr;
};

TEST_F(DebugMenuTest, TheFifthPressOpensAndEveryLaterPressOpensAgain) {
    MakeConfigs(true);
    MakeMenu();
    Press(4);
    EXPECT_FALSE(menu->isOpen()) << "four presses leave it closed";
    Press(1);
    EXPECT_TRUE(menu->isOpen());
    DebugMenu::CloseMenu();
    EXPECT_FALSE(menu->isOpen());
    // The count survives CloseMenu: 4 + 1 presses open the menu, and after closing press 6 is
    // enough by itself, with no need for five new ones.
    Press(1);
    EXPECT_TRUE(menu->isOpen()) << "a sixth press after closing opens it again";
    EXPECT_TRUE(openerImage->raycastTarget);
}

TEST_F(DebugMenuTest, AReleaseBuildNeverOpensItAndItsCornerTakesNoTaps) {
    MakeConfigs(false);
    MakeMenu();
    // Both ways in are tried: ten presses, twice the five that a development build needs, and a
    // direct OpenMenu. A count still at 0 shows that the presses are dropped before they are
    // counted, not just refused at the threshold.
    Press(10);
    opener->OpenMenu();
    EXPECT_FALSE(menu->isOpen());
    EXPECT_EQ(opener->presses(), 0);
    EXPECT_FALSE(openerImage->raycastTarget) << "a tap on the corner starts the run instead";
}

TEST_F(DebugMenuTest, ClosingRestartsOnlyWhenAskedTo) {
    MakeConfigs(true);
    MakeMenu();
    Press(5);
    DebugMenu::CloseMenu();
    // A plain close must leave no restart behind. The flag is read again after the request while
    // the menu is still open, so it is the request that sets it and not the closing.
    EXPECT_FALSE(menu->restartPending());
    DebugMenu::OpenMenu();
    DebugMenu::ShouldRestart();
    EXPECT_TRUE(menu->restartPending());
    DebugMenu::CloseMenu();
    EXPECT_FALSE(menu->isOpen());
}

// One text typed into a number field. When accepted is true, value is the number the field must
// act on; when it is false, value is ignored and the tests expect the state from before the input.
struct FieldCase {
    const char* name;
    const char* text;
    bool accepted;
    int value;
};

// Adds the text as a parameter to the menu fixture. Each case gets a new fixture, so one text's
// level or colour cannot leak into the next.
class DebugMenuFieldTest : public DebugMenuTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(DebugMenuFieldTest, NumberFieldsActOnWholeNumbersOnly) {
    const FieldCase& c = GetParam();
    MakeConfigs(true);
    MakeMenu();
    // Level 3 is no case's value, so a refused text cannot be mistaken for an accepted one. The
    // Coins key is there only to show whether a new level order wipes the store.
    GameManager::SetCurrentLevel(3);
    GamePrefs::SetInt("Coins", 40);

    Make("SetLevel")->AddComponent<DebugMenu_SetLevel>()->OnValueChanged(c.text);
    EXPECT_EQ(GameManager::CurrentLevel(), c.accepted ? c.value : 3);
    // The line carries the parsed number, not the typed text: " 12 " gives "Leve Set to 12". A
    // refused text must leave the line empty.
    EXPECT_EQ(Report(), c.accepted ? "Leve Set to " + std::to_string(c.value) : "");

    Make("EnvColor")->AddComponent<DebugMenu_EnvColorIndex>()->OnValueChanged(c.text);
    Make("PlayerColor")->AddComponent<DebugMenu_PlayerColorIndex>()->OnValueChanged(c.text);
    EXPECT_EQ(Configs::EnvColorIndex(), c.accepted ? c.value : 0);
    EXPECT_EQ(Configs::PlayerColorIndex(), c.accepted ? c.value : 0);

    // A new level order wipes the progress, so the current level starts again from 1.
    Make("LevelOrder")->AddComponent<DebugMenu_LevelOrder>()->OnValueChanged(c.text);
    EXPECT_EQ(Configs::LevelsIndex(), c.accepted ? c.value : 0);
    EXPECT_EQ(PlayerPrefs::HasKey("Coins"), !c.accepted);
    EXPECT_EQ(GameManager::CurrentLevel(), c.accepted ? 1 : 3);
    if (c.accepted) {
        EXPECT_EQ(Report(), "Level Order Changed");
    }
}

// Spaces around the number and a leading plus are accepted, while "7a" is refused whole instead of
// being read as 7. 99999999999 does not fit a 32-bit int, whose largest value is 2147483647, and
// is refused too, not clamped. The last argument names each test after its case, so the names must
// be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Texts, DebugMenuFieldTest,
                         ::testing::Values(FieldCase{"Seven", "7", true, 7}, FieldCase{"Spaced", " 12 ", true, 12},
                                           FieldCase{"Plus", "+2", true, 2}, FieldCase{"Word", "seven", false, 0},
                                           FieldCase{"Trailing", "7a", false, 0}, FieldCase{"Empty", "", false, 0},
                                           FieldCase{"Decimal", "1.5", false, 0},
                                           FieldCase{"TooBig", "99999999999", false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DebugMenuTest, AddCoinsTakesZeroForTextThatIsNoNumber) {
    MakeConfigs(true);
    MakeMenu();
    GameObject* go = Make("Resources");
    go->SetActive(false);
    go->AddComponent<ResourceManager>()->dictionary.Set(ResourceType::Coin, Resource{.Name = "Coins", .type = ResourceType::Coin});
    go->SetActive(true);
    auto* add = Make("AddCoins")->AddComponent<DebugMenu_AddCoins>();

    add->OnValueChanged("25");
    add->OnButtonPressed();
    EXPECT_EQ(ResourceManager::Get(ResourceType::Coin), 25);
    EXPECT_EQ(Report(), "Added 25 Coins");
    // A text that is no number replaces the earlier 25 with 0 instead of keeping it. The press
    // still goes through, so the balance stays at 25 while the line reports 0.
    add->OnValueChanged("lots");
    add->OnButtonPressed();
    EXPECT_EQ(ResourceManager::Get(ResourceType::Coin), 25);
    EXPECT_EQ(Report(), "Added 0 Coins");
}

TEST_F(DebugMenuTest, ResetEverythingWipesTheStoreWithoutAsking) {
    MakeConfigs(true);
    MakeMenu();
    GamePrefs::SetInt("Coins", 99);
    GameManager::SetCurrentLevel(9);
    // This test makes no confirm dialog, so the wipe has to happen within the press itself: the
    // key is gone and the level falls from 9 to 1.
    Make("Reset")->AddComponent<DebugMenu_ResetEverything>()->OnButtonPressed();
    EXPECT_FALSE(PlayerPrefs::HasKey("Coins"));
    EXPECT_EQ(GameManager::CurrentLevel(), 1);
    EXPECT_EQ(Report(), "Deleted Save");
}

TEST_F(DebugMenuTest, TheSwitchesShowAndSetTheConfigurationButAReleaseBuildIgnoresThem) {
    for (bool debugBuild : {true, false}) {
        SCOPED_TRACE(debugBuild ? "development" : "release");
        MakeConfigs(debugBuild);
        // The field is true in both rounds. In the release round the toggle must still show off,
        // because it shows the switch as it takes effect and not as it is stored.
        Configs::instance->noAds = true;
        GameObject* row = Make("NoAds");
        auto* toggle = row->AddComponent<Toggle>();
        auto* noAds = row->AddComponent<DebugMenu_NoAds>();
        noAds->toggle = toggle;
        auto* noUI = Make("NoUI")->AddComponent<DebugMenu_NoUIEnabler>();
        Step();
        EXPECT_EQ(toggle->isOn(), debugBuild) << "the toggle shows what the switch does";
        noUI->OnValueChanged(true);
        noAds->OnValueChanged(false);
        EXPECT_EQ(Configs::NoUI(), debugBuild);
        EXPECT_FALSE(Configs::NoAds());
        // Each round makes its own configuration, so the old one is destroyed and the world
        // stepped before the next round begins.
        Object::Destroy(Configs::instance->gameObject());
        Step();
    }
}

TEST_F(DebugMenuTest, TheCloseButtonEmptiesTheCustomStartListBeforeTheRestart) {
    MakeConfigs(true);
    MakeMenu();
    // Any bound action will do, as the list only has to hold something. The ASSERT below keeps the
    // last check from passing on a list that was empty from the start.
    Msg::CustomStart.Add(BoundAction::Bind(menu, &DebugMenu::Open));
    ASSERT_FALSE(Msg::CustomStart.empty());
    Make("Close")->AddComponent<DebugMenu_Close>()->OnButtonPressed();
    EXPECT_TRUE(Msg::CustomStart.empty());
}

TEST_F(DebugMenuTest, TheDialogRunsTheChosenAnswerOnceAndHides) {
    GameObject* dialog = Make("Dialog");
    dialog->SetActive(false);
    GameObject* holder = Make("Confirm");
    holder->SetActive(false);
    holder->AddComponent<DebugMenu_Confirm>()->ViewObject = dialog;
    holder->SetActive(true);
    DebugMenu_Confirm* confirm = DebugMenu_Confirm::instance.Get();
    ASSERT_NE(confirm, nullptr);

    // Both answers append to one string, so it records which callbacks ran, how often and in what
    // order. An answer that ran twice would show as "yes;yes;".
    std::string answers;
    DebugMenu_Confirm::OpenConfirm([&] { answers += "yes;"; }, [&] { answers += "no;"; });
    EXPECT_TRUE(dialog->activeSelf());
    confirm->OnConfirmButton();
    EXPECT_FALSE(dialog->activeSelf());
    confirm->OnConfirmButton();  // nothing stored any more
    // An answer may ask again: the dialog opens with the new pair.
    DebugMenu_Confirm::OpenConfirm([&] { answers += "yes2;"; },
                                   [&] { DebugMenu_Confirm::OpenConfirm([&] { answers += "yes3;"; }, nullptr); });
    // Denying runs the callback that opens the dialog again. The old pair has to be cleared and
    // the view hidden before that callback runs; the other way round, the hiding would close the
    // new question and the next check would fail.
    confirm->OnDenyButton();
    EXPECT_TRUE(dialog->activeSelf());
    confirm->OnConfirmButton();
    EXPECT_EQ(answers, "yes;yes3;");
}

}  // namespace
}  // namespace heft::test
