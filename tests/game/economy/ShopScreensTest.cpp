/*
 * Runs the shop's parts together: the manager opens the view on a tab, the tab chooses an item,
 * and the camera has that item's preview kind show it. The fixture builds a small catalogue and
 * two tabs by hand. Bus messages and preview calls go into one journal, so a single joined string
 * checks both what happened and in which order. Queued messages wait for Deliver and frame work
 * waits for Step, so a test has to call them before it looks at the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "game/economy/EconomyTypes.h"
#include "game/economy/ShopCamera.h"
#include "game/economy/ShopItemViewer.h"
#include "game/economy/ShopItemsHolder.h"
#include "game/economy/ShopManager.h"
#include "game/economy/ShopMessages.h"
#include "game/economy/ShopSettings.h"
#include "game/ui/TabsManager.h"
#include "game/ui/UIWidgetsTypes.h"
#include "tests/game/core/BusFixture.h"

namespace heft::test {
namespace {

// A preview kind that writes its calls into the journal.
class JournalDisplay final : public ShopItemDisplay {
public:
    // Borrowed from the fixture and needed by both calls below, so it must be set before the
    // display is used.
    Journal* journal = nullptr;
    // Writes for example "trail_display.show trail_plain". The camera parameters are left alone,
    // so a moved camera is not this class's doing.
    void OnDisplayItem(ShopItem* item, ShopCameraDisplayParam&) override { journal->Add(name() + ".show " + item->name()); }
    void CleanUp(ShopItem* item, ShopCameraDisplayParam&) override { journal->Add(name() + ".clean " + item->name()); }
};

// A skin and a trail catalogue (red and blue skins, one trail), a shop with a skin tab and
// a trail tab, and its camera.
class ShopScreensTest : public BusWorld {
protected:
    void SetUp() override {
        BusWorld::SetUp();
        RegisterEconomyTypes(TypeRegistry::Instance());
        RegisterUIWidgetsTypes(TypeRegistry::Instance());
        // The two kinds ask for different camera positions, which lets a test tell from the camera
        // which kind is in use.
        skinDisplay = Display("skin_display", {0, 1, -3});
        trailDisplay = Display("trail_display", {0, 2, -5});
        red = Item("skin_red", ShopItemType::Skin, true, skinDisplay);
        blue = Item("skin_blue", ShopItemType::Skin, false, skinDisplay);
        trail = Item("trail_plain", ShopItemType::Trail, true, trailDisplay);
        settings = Make("ShopSettings")->AddComponent<ShopSettings>();

        GameObject* go = Make("Shop");
        go->SetActive(false);
        holder = go->AddComponent<ShopItemsHolder>();
        for (ShopItem* item : {red, blue, trail}) holder->Items.emplace_back(item);
        // Slot 1 gets the trail and the other slots the red skin, so no slot is left empty and a
        // tab has an equipped item to preview.
        for (int t = 0; t < kShopItemTypeCount; ++t)
            holder->EquippedItems.Set(static_cast<ShopItemType>(t), t == 1 ? trail : red);
        tabs = go->AddComponent<TabsManager>();
        shop = go->AddComponent<ShopManager>();
        view = Make("ShopView");
        view->SetActive(false);
        shop->ShopView = view;
        // MakeTab writes into both `tabs` and `shop`, so it can run only after the two exist. It
        // also runs before the shop is switched on, so that they start with complete dictionaries.
        skinTab = MakeTab("SkinTab", ShopItemType::Skin);
        trailTab = MakeTab("TrailTab", ShopItemType::Trail);
        go->SetActive(true);

        GameObject* camGo = Make("ShopCamera");
        camera = camGo->AddComponent<ShopCamera>();
        camera->View = Make("Preview");
        camera->View->SetActive(false);
        camera->displayParams.Camera = Make("PreviewCamera")->transform();
        camera->displayParams.PlayerPoint = Make("PlayerPoint")->transform();

        Step();
        // Only these four message types are written as "bus:" entries. Requests to view an item
        // are not recorded themselves; they show up through the preview calls they lead to.
        Recorder* log = MakeRecorder("bus");
        Msg::AddListener<Shop_BeforeOpenMsg>(log, &Recorder::OnAny);
        Msg::AddListener<Shop_OpenShopMsg>(log, &Recorder::OnAny);
        Msg::AddListener<Shop_BeforeCloseMsg>(log, &Recorder::OnAny);
        Msg::AddListener<Shop_CloseShopMsg>(log, &Recorder::OnAny);
    }
    JournalDisplay* Display(const std::string& name, Vector3 cameraAt) {
        auto d = std::make_unique<JournalDisplay>();
        d->SetPath("shop/" + name + ".json");
        d->CameraPosition = cameraAt;
        d->journal = &journal;
        // Taken before the move, which leaves `d` empty. The pointer stays good while the vector
        // grows, because growing moves the owning pointers and not the displays.
        JournalDisplay* raw = d.get();
        displays.push_back(std::move(d));
        return raw;
    }
    ShopItem* Item(const std::string& name, ShopItemType type, bool given, ShopItemDisplay* display) {
        auto item = std::make_unique<ShopItem>();
        item->SetPath("shop/" + name + ".json");
        item->myType = type;
        item->Given = given;
        item->BuyPrice = 100;
        item->ShopItemDisplay = display;
        ShopItem* raw = item.get();
        items.push_back(std::move(item));
        return raw;
    }
    Tab* MakeTab(const std::string& name, ShopItemType type) {
        Tab* tab = Make(name)->AddComponent<Tab>();
        tab->OpenScale = {1.2f, 1.2f, 1.2f};
        tab->line = Make(name + "Line");
        tab->line->SetActive(false);
        GameObject* menuGo = Make(name + "Menu");
        TabMenu* menu = menuGo->AddComponent<TabMenu>();
        menuGo->SetActive(false);
        // A tab is entered twice: here with the menu it opens, and in the shop under the item type
        // that leads to it. Without the second entry, opening on an item could not find its tab.
        tabs->dictionary.Set(Ref<Tab>(tab), Ref<TabMenu>(menu));
        shop->shopItemTypeTabdictionary.Set(type, Ref<Tab>(tab));
        return tab;
    }
    // Find's result is used unchecked, so the tab must have come from MakeTab.
    TabMenu* MenuOf(Tab* tab) { return tabs->dictionary.Find(Ref<Tab>(tab))->Get(); }
    void Deliver() { bus->FireMessages(); }

    std::vector<std::unique_ptr<ShopItemDisplay>> displays;
    std::vector<std::unique_ptr<ShopItem>> items;
    JournalDisplay *skinDisplay = nullptr, *trailDisplay = nullptr;
    ShopItem *red = nullptr, *blue = nullptr, *trail = nullptr;
    ShopSettings* settings = nullptr;
    ShopItemsHolder* holder = nullptr;
    TabsManager* tabs = nullptr;
    ShopManager* shop = nullptr;
    ShopCamera* camera = nullptr;
    GameObject* view = nullptr;
    Tab *skinTab = nullptr, *trailTab = nullptr;
};

// Switched off, or its screen out of sight (the screen it hangs under has gone, as the
// start screen goes when the run starts): no screen, no tab, no message, no preview.
TEST_F(ShopScreensTest, AShopSwitchedOffOrOutOfSightDoesNotOpen) {
    for (const bool switchedOff : {true, false}) {
        SCOPED_TRACE(switchedOff ? "switched off" : "out of sight");
        // The switched-off pass comes first because the other one leaves the view under an
        // inactive parent, where the shop would stay shut whatever the setting says.
        settings->ShopEnabled = !switchedOff;
        GameObject* holderOfView = Make("StartScreen");
        if (!switchedOff) {
            view->transform()->SetParent(holderOfView->transform());
            holderOfView->SetActive(false);
        }
        shop->OpenShop(blue);
        Deliver();
        // activeSelf reads the object's own flag, so this proves that the view was not switched
        // on, rather than merely hidden by its parent.
        EXPECT_FALSE(view->activeSelf());
        EXPECT_FALSE(shop->IsOpen());
        EXPECT_FALSE(camera->IsOpen());
        EXPECT_EQ(tabs->CurrentTab(), nullptr);
        EXPECT_EQ(journal.Joined(), "");
    }
}

TEST_F(ShopScreensTest, OpeningOnAnItemShowsItsTabAndPreviewsIt) {
    shop->OpenShop(trail);
    Deliver();
    EXPECT_TRUE(view->activeSelf());
    EXPECT_EQ(tabs->CurrentTab(), trailTab);
    EXPECT_TRUE(MenuOf(trailTab)->IsOpen);
    EXPECT_TRUE(trailTab->line->activeSelf());
    EXPECT_TRUE(camera->IsOpen());
    EXPECT_TRUE(camera->View->activeSelf());
    EXPECT_EQ(journal.Joined(), "bus:Shop_BeforeOpenMsg bus:Shop_OpenShopMsg trail_display.show trail_plain");
    // The trail display's own camera position, not the skin display's (0, 1, -3).
    EXPECT_EQ(camera->displayParams.Camera->localPosition(), (Vector3{0, 2, -5}));

    // Another tab: the equipped item of its type is previewed after the last kind cleans up.
    journal.Clear();
    skinTab->OnButtonPressed();
    Step();
    Deliver();
    EXPECT_FALSE(MenuOf(trailTab)->IsOpen);
    EXPECT_FALSE(trailTab->line->activeSelf());
    // The old kind's CleanUp is handed the new item: "trail_display.clean skin_red", not
    // trail_plain. A CleanUp therefore must not rely on getting the item it was shown with.
    EXPECT_EQ(journal.Joined(), "trail_display.clean skin_red skin_display.show skin_red");
    // Pressing the current tab again changes nothing.
    journal.Clear();
    skinTab->OnButtonPressed();
    Step();
    Deliver();
    EXPECT_EQ(journal.Joined(), "");
    EXPECT_TRUE(skinTab->isOpen);

    shop->CloseShop();
    Deliver();
    EXPECT_FALSE(view->activeSelf());
    EXPECT_FALSE(camera->IsOpen());
    // Closing sends its two messages and nothing else: the skin preview gets no CleanUp call here.
    EXPECT_EQ(journal.Joined(), "bus:Shop_BeforeCloseMsg bus:Shop_CloseShopMsg");
}

TEST_F(ShopScreensTest, OpeningWithoutAnItemPicksOneOfTheTabs) {
    std::vector<Tab*> seen;
    // If both tabs are equally likely, 16 rounds miss one of them with a chance of 2 / 2^16, about
    // 1 in 33000, so a failure here hardly comes from bad luck.
    for (int i = 0; i < 16; ++i) {
        shop->OpenShop();
        Deliver();
        ASSERT_TRUE(tabs->CurrentTab() == skinTab || tabs->CurrentTab() == trailTab);
        // Adds a tab the first time it turns up, so a size of 2 at the end means that both were
        // picked.
        if (std::find(seen.begin(), seen.end(), tabs->CurrentTab()) == seen.end()) seen.push_back(tabs->CurrentTab());
        shop->CloseShop();
        Deliver();
    }
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(ShopScreensTest, PreviewsWaitForTheShopToOpen) {
    Msg::Queue<Shop_ViewShopItem>(blue);
    Msg::Queue<Shop_BuyItemView>(blue);
    Deliver();
    EXPECT_EQ(journal.Joined(), "");
    // The item is not kept for later either: a request that comes before the opening is dropped.
    EXPECT_EQ(camera->shopItem.Get(), nullptr);
}

TEST_F(ShopScreensTest, ACellShowsTheStateOfItsItem) {
    struct Case {
        const char* name;
        ShopItem* item;
        bool selected;
        // stroke on, equipped, locked, use, useable bg, useable selected bg, locked bg, locked selected bg
        std::vector<bool> shown;
    };
    GameObject* cellGo = Make("Cell");
    auto* cell = cellGo->AddComponent<ShopItemViewer>();
    // Same order as the `shown` columns, since both are read with one index. Pointers to the
    // cell's fields let the loop below fill them and the checks read them.
    std::vector<Ref<GameObject>*> parts = {&cell->SelectedStroke,       &cell->EquippedText,
                                           &cell->LockedText,           &cell->UseText,
                                           &cell->UseableBackground,    &cell->UseableSelectedBackground,
                                           &cell->NotUseableBackground, &cell->NotUseableSelectedBackground};
    for (Ref<GameObject>* p : parts) *p = Make("Part");
    cell->NotSelectedStroke = Make("NotSelected");
    Step();
    // One of the four backgrounds is on in each row, at index 4, plus 1 when selected, plus 2 when
    // locked: the locked and selected row lights 4 + 1 + 2 = 7.
    const Case cases[] = {
        {"equipped, not selected", red, false, {false, true, false, false, true, false, false, false}},
        {"equipped, selected", red, true, {true, true, false, false, false, true, false, false}},
        {"locked, not selected", blue, false, {false, false, true, false, false, false, true, false}},
        {"locked, selected", blue, true, {true, false, true, false, false, false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same cell is used throughout, so the third row also checks that a new item drops the
        // selection left by the second.
        cell->SetItem(c.item);
        if (c.selected) {
            Msg::Queue<Shop_ViewShopItem>(c.item);
            Deliver();
        }
        for (size_t i = 0; i < parts.size(); ++i) EXPECT_EQ((*parts[i])->activeSelf(), c.shown[i]) << i;
        EXPECT_EQ(cell->NotSelectedStroke->activeSelf(), !c.selected);
    }
    // Owned but not equipped: "use".
    blue->Rewarded = true;
    // Set again so that the cell is redrawn from the changed flag. Rewarded makes the item owned
    // just as Given does, but the red skin still holds the slot.
    cell->SetItem(blue);
    EXPECT_TRUE(cell->UseText->activeSelf());
    EXPECT_FALSE(cell->LockedText->activeSelf());
}

TEST_F(ShopScreensTest, TabsScaleTowardsTheirTargetAtOneUnitPerSecond) {
    skinTab->OnButtonPressed();
    EXPECT_EQ(skinTab->TargetScale(), (Vector3{1.2f, 1.2f, 1.2f}));
    Step(6, 0.01f);  // 0.06 s: 0.06 units along the straight line
    // The whole way from 1 to 1.2 on three axes, 0.2 * sqrt(3) or about 0.346. The check that it
    // exceeds 0.06 shows that the first measurement was taken on the way and not at the end.
    const float step = (Vector3{1.2f, 1.2f, 1.2f} - Vector3{1, 1, 1}).magnitude();
    const float moved = (skinTab->transform()->localScale() - Vector3{1, 1, 1}).magnitude();
    EXPECT_NEAR(moved, 0.06f, 1e-3f);
    // Another 0.6 s for the remaining 0.286 units: more than enough, so the scale must stop
    // exactly at the target and not run past it.
    Step(60, 0.01f);
    EXPECT_EQ(skinTab->transform()->localScale(), (Vector3{1.2f, 1.2f, 1.2f}));
    EXPECT_GT(step, 0.06f);
    trailTab->OnButtonPressed();
    EXPECT_EQ(skinTab->TargetScale(), (Vector3{1, 1, 1}));
}

}  // namespace
}  // namespace heft::test
