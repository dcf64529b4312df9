/*
 * Plays the try-out over several levels: a lost level may offer to lend a locked item, the next
 * level wears it, and the end of that level offers to claim it. NewLevel replaces the shop
 * objects, while the items and GamePrefs live on, so a loan has to pass from level to level
 * through the preferences. EndLevel reports the result on the bus and then runs the offer step,
 * which shows an offer or ends at once. NewLevel must come first, as it creates the screen and the
 * recorder that the checks use.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/core/GameMessages.h"
#include "game/economy/EconomyTypes.h"
#include "game/economy/RewardMessages.h"
#include "game/economy/ShopItemsHolder.h"
#include "game/economy/ShopSettings.h"
#include "game/economy/ShopTryOutUI.h"
#include "game/economy/ShopTryout.h"
#include "game/economy/ShopTryoutMessages.h"
#include "game/ui/EndUIStatus.h"
#include "tests/game/core/BusFixture.h"

namespace heft::test {
namespace {

// Records the try-out's answers and the shop reward texts as "<type> <item> <from>".
class TryoutLog final : public Behaviour {
public:
    Journal* journal = nullptr;
    void Any(Message& m) { journal->Add(std::string(m.type)); }
    // Writes for example "Rewarded skin_a ShopTryout_Try"; the last word tells a loan from a
    // claim. The item is used unchecked, so a message without one would crash here.
    void Rewarded(Reward_Shop_Rewarded& m) { journal->Add("Rewarded " + m.item->name() + " " + m.from); }
    void Declined(Reward_Shop_Declined& m) { journal->Add("Declined " + m.item->name() + " " + m.from); }
};

// A catalogue with a given red skin and `locked` locked skins, the try-out and its screen;
// each level is a new scene of them, the settings staying.
class ShopTryoutTest : public BusWorld {
protected:
    void SetUp() override {
        BusWorld::SetUp();
        RegisterEconomyTypes(TypeRegistry::Instance());
        Make("ShopSettings")->AddComponent<ShopSettings>()->ShopTryoutEnabled = true;
        // Must stay the first item: the offer table cuts the list back to one entry and counts on
        // that being the red skin.
        red = Item("skin_red", true);
        Step();
    }
    ShopItem* Item(const std::string& name, bool given) {
        auto item = std::make_unique<ShopItem>();
        item->SetPath("shop/" + name + ".json");
        item->Given = given;
        // Different from the item's name, so a check can tell which of the two the screen shows.
        item->DisplayName = name + " shown";
        ShopItem* raw = item.get();
        // The list only feeds the next NewLevel; a holder that already exists does not learn of
        // the new item.
        items.push_back(std::move(item));
        return raw;
    }
    void NewLevel() {
        for (GameObject* go : level) Object::Destroy(go);
        level.clear();
        // Gives the destroyed objects a frame to go before their successors are made, so that an
        // old try-out does not answer alongside the new one.
        Step();
        GameObject* shop = Make("Shop");
        // Inactive until the catalogue, the slots and the screen's fields are set, so that the
        // components start with them in place.
        shop->SetActive(false);
        holder = shop->AddComponent<ShopItemsHolder>();
        for (auto& item : items) holder->Items.emplace_back(item.get());
        for (int t = 0; t < kShopItemTypeCount; ++t) holder->EquippedItems.Set(static_cast<ShopItemType>(t), red);
        tryout = shop->AddComponent<ShopTryout>();
        ui = shop->AddComponent<ShopTryOutUI>();
        ui->ViewGameObject = Make("TryoutScreen");
        ui->ViewGameObject->SetActive(false);
        ui->Title = Make("Title")->AddComponent<Text>();
        ui->RewardName = Make("Name")->AddComponent<Text>();
        auto* log = shop->AddComponent<TryoutLog>();
        log->journal = &journal;
        shop->SetActive(true);
        level = {shop, ui->ViewGameObject.Get()};
        Step();
        for (std::string_view type : {Shop_Tryout_TryOpened::TypeName, Shop_Tryout_ClaimOpened::TypeName,
                                      Shop_Tryout_InitializeDone::TypeName, Shop_Tryout_TryClaimed::TypeName,
                                      Shop_Tryout_ClaimClaimed::TypeName, Shop_Tryout_ClaimDeclained::TypeName})
            Msg::AddListener(type, Msg::MessageHandleDelegate(log, &TryoutLog::Any));
        Msg::AddListener<Reward_Shop_Rewarded>(log, &TryoutLog::Rewarded);
        Msg::AddListener<Reward_Shop_Declined>(log, &TryoutLog::Declined);
        // Drops whatever was recorded while the level started, so a test reads only what follows.
        journal.Clear();
    }
    // The level ends and the end-of-level flow runs the offer step.
    void EndLevel(bool won) {
        Msg::Queue<Game_GameEnded>(1, won, won ? "" : "Obstacle");
        // The result has to be delivered before the offer step runs: the try-out decides on it
        // whether there is an offer, and the screen acts on that decision.
        bus->FireMessages();
        ui->Initialize();
        Step();
        bus->FireMessages();
    }

    std::vector<std::unique_ptr<ShopItem>> items;
    std::vector<GameObject*> level;
    ShopItem* red = nullptr;
    ShopItemsHolder* holder = nullptr;
    ShopTryout* tryout = nullptr;
    ShopTryOutUI* ui = nullptr;
};

TEST_F(ShopTryoutTest, WhichOfferALevelEndBrings) {
    struct Case {
        const char* name;
        int locked;
        bool won;
        // What the try-out decided, as opposed to what the screen did. The two part ways in the
        // row with one locked item: an offer is due, but there is nothing to show.
        bool tryOffer;
        const char* messages;
    };
    const Case cases[] = {
        {"won: never a try offer", 3, true, false, "Shop_Tryout_InitializeDone"},
        {"lost, nothing locked", 0, false, false, "Shop_Tryout_InitializeDone"},
        // The level-end check uses up the only locked item: nothing is left to offer.
        {"lost, one locked", 1, false, true, "Shop_Tryout_InitializeDone"},
        {"lost, two locked", 2, false, true, "Shop_Tryout_TryOpened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Keeps the red skin and drops the locked ones of the row before; the new ones are added
        // before NewLevel copies the list into the holder.
        items.resize(1);
        for (int i = 0; i < c.locked; ++i) Item("skin_" + std::to_string(i), false);
        NewLevel();
        EndLevel(c.won);
        EXPECT_EQ(tryout->ShouldOpenTryoutMenu, c.tryOffer);
        EXPECT_FALSE(tryout->ShouldOpenClaimMenu);
        EXPECT_EQ(journal.Joined(), c.messages);
        EXPECT_EQ(ui->ViewGameObject->activeSelf(), std::string(c.messages) == "Shop_Tryout_TryOpened");
        // An offer alone lends nothing; the loan is stored once the player accepts.
        EXPECT_FALSE(GamePrefs::GetBool("ShopTryout_ForcingItem"));
    }
}

// The end screen asks for its continue menu only once the offer step is done: after an
// empty step at once, after a shown offer only when it has been answered. A second press,
// or a button of the other offer, changes nothing.
TEST_F(ShopTryoutTest, TheEndScreenContinuesOnlyOnceTheOfferStepIsDone) {
    Item("skin_blue", false);
    Item("skin_green", false);
    struct Case {
        const char* name;
        bool won;
        const char* beforeAnswer;
        // A format whose %s takes the offered item's name, since either locked skin may come up.
        // Null means that there is no offer to answer.
        const char* afterAnswer;
    };
    const Case cases[] = {
        {"won: no offer", true, "Shop_Tryout_InitializeDone Game_ContinueButtonMsg", nullptr},
        {"lost: a try offer", false, "Shop_Tryout_TryOpened",
         "Shop_Tryout_TryOpened Shop_Tryout_TryClaimed Rewarded %s ShopTryout_Try Shop_Tryout_InitializeDone "
         "Game_ContinueButtonMsg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A loan left in the preferences would turn the level end into a claim offer.
        GamePrefs::SetBool("ShopTryout_ForcingItem", false);
        NewLevel();
        GameObject* end = Make("EndScreen");
        end->AddComponent<EndUIStatus>();  // no panels: the panel step is over at once
        // Added to the level so that the next NewLevel destroys the end screen together with the
        // shop.
        level.push_back(end);
        Step();
        // NewLevel makes a new recorder each time, so the extra listener has to be added again for
        // each row.
        auto* log = holder->gameObject()->GetComponent<TryoutLog>();
        Msg::AddListener(Game_ContinueButtonMsg::TypeName, Msg::MessageHandleDelegate(log, &TryoutLog::Any));
        journal.Clear();

        Msg::Queue<Game_GameEnded>(1, c.won, c.won ? "" : "Obstacle");
        // Here the end screen runs the offer step, not the test. A message can lead to work in the
        // next frame, which queues another message, so several rounds are needed; the extra
        // delivery after the loop hands out what the last frame queued.
        for (int i = 0; i < 3; ++i) {
            bus->FireMessages();
            Step();
        }
        bus->FireMessages();
        EXPECT_EQ(journal.Joined(), c.beforeAnswer);
        if (!c.afterAnswer) continue;

        ui->OnClaimButton();  // not this offer's button
        ui->OnTryOutButton();
        ui->OnTryOutButton();  // a second press
        for (int i = 0; i < 3; ++i) {
            bus->FireMessages();
            Step();
        }
        bus->FireMessages();
        ASSERT_NE(ui->myShopItem.Get(), nullptr);
        char expected[512];
        std::snprintf(expected, sizeof expected, c.afterAnswer, ui->myShopItem->name().c_str());
        // The journal was not cleared after the offer appeared, so the expected text begins with
        // Shop_Tryout_TryOpened again. A second reward from the repeated press would show up here.
        EXPECT_EQ(journal.Joined(), expected);
    }
}

TEST_F(ShopTryoutTest, TryingThenClaimingMakesTheItemOwnedAndEquipped) {
    ShopItem* a = Item("skin_a", false);
    ShopItem* b = Item("skin_b", false);
    NewLevel();
    EndLevel(false);
    ShopItem* offered = ui->myShopItem.Get();
    // The choice between the two is left open, so the rest of the test follows whichever was
    // offered.
    ASSERT_TRUE(offered == a || offered == b);
    EXPECT_EQ(ui->Title->text(), "TRY AGENT");
    EXPECT_EQ(ui->RewardName->text(), offered->name() + " shown");
    ui->OnTryOutButton();
    Step();
    bus->FireMessages();
    EXPECT_EQ(journal.Joined(), "Shop_Tryout_TryOpened Shop_Tryout_TryClaimed Rewarded " + offered->name() +
                                    " ShopTryout_Try Shop_Tryout_InitializeDone");
    // The loan is stored as a flag and an item name, which is all that the next level's new
    // objects have to go by.
    EXPECT_TRUE(GamePrefs::GetBool("ShopTryout_ForcingItem"));
    EXPECT_EQ(GamePrefs::GetString("ShopTryout_ItemName"), offered->name());

    // The next level wears the lent item; the player's own stays equipped underneath.
    NewLevel();
    // With true the lent item counts and hides the player's own; with false, as used further down,
    // only the player's own is returned.
    EXPECT_EQ(holder->GetEquippedItem(ShopItemType::Skin, true), offered);
    EXPECT_TRUE(red->IsEquipped());
    EndLevel(true);
    EXPECT_TRUE(ui->IsClaimOffer());
    EXPECT_EQ(ui->myShopItem.Get(), offered);
    EXPECT_EQ(ui->Title->text(), " CLAIM AGENT");
    ui->OnClaimButton();
    Step();
    bus->FireMessages();
    EXPECT_TRUE(offered->Rewarded);
    EXPECT_TRUE(GamePrefs::GetBool(offered->name() + " Rewarded"));
    EXPECT_EQ(holder->GetEquippedItem(ShopItemType::Skin, false), offered);
    // After the claim both answers agree: the item is now the player's own, so ending the loan
    // does not take it off.
    EXPECT_EQ(holder->GetEquippedItem(ShopItemType::Skin, true), offered);
    EXPECT_FALSE(GamePrefs::GetBool("ShopTryout_ForcingItem"));
    EXPECT_EQ(GamePrefs::GetString("ShopTryout_ItemName"), "");
    EXPECT_NE(journal.Joined().find("Rewarded " + offered->name() + " ShopTryout_Claim"), std::string::npos);
}

TEST_F(ShopTryoutTest, DecliningTheClaimGivesTheSlotBack) {
    Item("skin_a", false);
    Item("skin_b", false);
    NewLevel();
    EndLevel(false);
    ShopItem* offered = ui->myShopItem.Get();
    ASSERT_NE(offered, nullptr);
    ui->OnTryOutButton();
    NewLevel();
    EndLevel(false);  // won or lost, the claim comes first
    EXPECT_TRUE(tryout->ShouldOpenClaimMenu);
    ui->OnDeclinedClaimButton();
    bus->FireMessages();
    EXPECT_EQ(holder->GetEquippedItem(ShopItemType::Skin, true), red);
    // Lending gave no ownership, so with the loan over the item is locked again.
    EXPECT_FALSE(offered->IsUseable());
    EXPECT_FALSE(GamePrefs::GetBool("ShopTryout_ForcingItem"));
    EXPECT_NE(journal.Joined().find("Declined " + offered->name() + " ShopTryout_Claim"), std::string::npos);
}

TEST_F(ShopTryoutTest, ALentItemGoneFromTheCatalogueClearsTheLoan) {
    // A locked item that could be offered, so the test would notice if it were put in place of the
    // missing one.
    Item("skin_a", false);
    GamePrefs::SetBool("ShopTryout_ForcingItem", true);
    GamePrefs::SetString("ShopTryout_ItemName", "skin_removed");
    NewLevel();
    EXPECT_EQ(holder->GetEquippedItem(ShopItemType::Skin, true), red);
    EndLevel(true);
    // The claim is due because the loan flag is set, even though the named item cannot be found;
    // the screen then ends the step and the loan is cleared.
    EXPECT_TRUE(tryout->ShouldOpenClaimMenu);
    // No other item is offered for a claim in its place: the step ends without a screen.
    EXPECT_EQ(journal.Joined(), "Shop_Tryout_InitializeDone");
    EXPECT_FALSE(ui->ViewGameObject->activeSelf());
    EXPECT_FALSE(GamePrefs::GetBool("ShopTryout_ForcingItem"));
    EXPECT_EQ(GamePrefs::GetString("ShopTryout_ItemName"), "");
}

}  // namespace
}  // namespace heft::test
