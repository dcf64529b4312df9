/*
 * Runs the shop catalogue against stored preferences: what it equips at the start, how buying,
 * lending, rewarding and refunding change that, and how it recovers from unreadable text. The
 * fixture owns the items and outlives each catalogue holder, so destroying the holder, stepping
 * and starting another plays the part of a scene change. Flags on an item therefore carry over in
 * memory, while the equipped and lent names pass through the "SavedItems" and "ForcedItems" texts.
 * Tests that count log lines take the count just before the action they measure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/AssetDatabase.h"
#include "game/economy/EconomyTypes.h"
#include "game/economy/ResourceManager.h"
#include "game/economy/RewardMessages.h"
#include "game/economy/ShopItemsHolder.h"
#include "game/economy/ShopMessages.h"
#include "game/economy/ShopSettings.h"
#include "tests/game/core/BusFixture.h"

namespace heft::test {
namespace {

// A bank with coins under "Coins", shop settings, and a catalogue of two skins (the red one
// the default), two trails (the plain one the default) and one default item for every
// other type, all defaults given.
class ShopCatalogueTest : public BusWorld {
protected:
    void SetUp() override {
        BusWorld::SetUp();
        RegisterEconomyTypes(TypeRegistry::Instance());
        log = MakeRecorder("bus");
        Step();
        GameObject* bankGo = Make("Resources");
        // The object stays inactive while the dictionary is filled, so the bank wakes with its
        // coin entry already in place.
        bankGo->SetActive(false);
        bank = bankGo->AddComponent<ResourceManager>();
        bank->dictionary.Set(ResourceType::Coin, Resource{.Name = "Coins", .type = ResourceType::Coin});
        bankGo->SetActive(true);
        settings = Make("ShopSettings")->AddComponent<ShopSettings>();

        red = Item("skin_red", ShopItemType::Skin, 0, true);
        blue = Item("skin_blue", ShopItemType::Skin, 100);
        plain = Item("trail_plain", ShopItemType::Trail, 0, true);
        spark = Item("trail_spark", ShopItemType::Trail, 55);
        // Types 0 and 1 are the skins and trails made above; the rest get one default each, so no
        // type is left without an item to fall back on.
        for (int t = 2; t < kShopItemTypeCount; ++t)
            Item("anim_" + std::to_string(t), static_cast<ShopItemType>(t), 0, true);
    }
    // Registers the item for the next StartCatalogue; a holder that is already running does not
    // get it. A default is marked Given and also noted in the defaults list, from which the
    // holder's starting equipment is set.
    ShopItem* Item(const std::string& name, ShopItemType type, int price, bool isDefault = false) {
        auto item = std::make_unique<ShopItem>();
        item->SetPath("shop/" + name + ".json");
        item->Name = name;
        item->myType = type;
        item->BuyPrice = price;
        item->Given = isDefault;
        ShopItem* raw = item.get();
        items.push_back(std::move(item));
        catalogue.push_back(raw);
        if (isDefault) defaults.emplace_back(type, raw);
        return raw;
    }
    // A new scene's catalogue, started (its first frame ran).
    ShopItemsHolder* StartCatalogue() {
        GameObject* go = Make("Shop");
        // Items and starting equipment are filled in while the object is inactive, so the holder
        // finds them when it wakes. A test that starts a second catalogue destroys the old holder
        // first, because this member is simply overwritten.
        go->SetActive(false);
        holder = go->AddComponent<ShopItemsHolder>();
        for (ShopItem* item : catalogue) holder->Items.emplace_back(item);
        for (auto& [type, item] : defaults) holder->EquippedItems.Set(type, item);
        go->SetActive(true);
        Step();
        return holder;
    }
    // Called after StartCatalogue, so that messages from the start-up do not land in the journal.
    void Listen() {
        Msg::AddListener<Shop_ViewShopItem>(log, &Recorder::OnAny);
        Msg::AddListener<Shop_BuyItemView>(log, &Recorder::OnAny);
        Msg::AddListener<Shop_NewItemEquipped>(log, &Recorder::OnAny);
        Msg::AddListener<Shop_NewItemBoughtMsg>(log, &Recorder::OnAny);
        Msg::AddListener<Shop_ViewItems>(log, &Recorder::OnAny);
    }
    std::vector<std::string> Warnings() const {
        std::vector<std::string> w;
        // Picks out the catalogue's own log lines and the refusals, which are recognised by their
        // three exclamation marks.
        for (const std::string& line : logLines())
            if (line.find("ShopItemsHolder") != std::string::npos || line.find("!!!") != std::string::npos)
                w.push_back(line);
        return w;
    }

    Recorder* log = nullptr;
    ResourceManager* bank = nullptr;
    ShopSettings* settings = nullptr;
    ShopItemsHolder* holder = nullptr;
    std::vector<std::unique_ptr<ShopItem>> items;
    std::vector<ShopItem*> catalogue;
    std::vector<std::pair<ShopItemType, ShopItem*>> defaults;
    ShopItem *red = nullptr, *blue = nullptr, *plain = nullptr, *spark = nullptr;
};

TEST_F(ShopCatalogueTest, FirstRunStoresTheDefaultsAndEquipsThem) {
    EXPECT_FALSE(PlayerPrefs::HasKey("SavedItems"));
    StartCatalogue();
    ShopItemTypeString saved, forced;
    std::string reason;
    ASSERT_TRUE(ShopItemsHolder::ReadTypeNames(GamePrefs::GetString("SavedItems"), saved, reason)) << reason;
    ASSERT_TRUE(ShopItemsHolder::ReadTypeNames(GamePrefs::GetString("ForcedItems"), forced, reason)) << reason;
    // The first start writes an entry for every type, not only for those with a choice. The lent
    // text is written too and reads back as an empty map.
    EXPECT_EQ(saved.size(), static_cast<size_t>(kShopItemTypeCount));
    EXPECT_EQ(*saved.Find(ShopItemType::Skin), "skin_red");
    EXPECT_TRUE(forced.empty());
    for (auto& [type, item] : defaults) {
        EXPECT_TRUE(item->Equipped) << item->name();
        EXPECT_TRUE(item->IsEquipped()) << item->name();
    }
    EXPECT_FALSE(blue->Equipped);
    // Locked means not owned: the defaults are Given, which leaves the two priced items, in
    // catalogue order.
    EXPECT_EQ(holder->LockedItems, (std::vector<ShopItem*>{blue, spark}));
    EXPECT_EQ(holder->GetItemsByType(ShopItemType::Trail), (std::vector<ShopItem*>{plain, spark}));
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(ShopCatalogueTest, BuyingNeedsThePriceAndTheRight) {
    struct Case {
        const char* name;
        int coins;
        bool canBeBought;
        bool bought;
        int coinsAfter;
        const char* warning;
    };
    // The price is 100, so the first three cases test its edge: 100 leaves 0, 99 is refused
    // untouched and 150 leaves 50. The last case has coins enough but lacks the right to buy.
    const Case cases[] = {
        {"exactly the price", 100, true, true, 0, nullptr},
        {"one coin less", 99, true, false, 99, "Not Enough Resources!!!"},
        {"more than enough", 150, true, true, 50, nullptr},
        {"not for sale", 1000, false, false, 1000, "Cant Be Bought!!!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Wipes the purchase and equipment stored by the previous case before the new balance goes
        // in.
        GamePrefs::DeleteAll();
        GamePrefs::SetInt("Coins", c.coins);
        bank->Awake();  // reload the balance
        blue->CanBeBought = c.canBeBought;
        StartCatalogue();
        // Counted after the catalogue has started, so a refused purchase must account for exactly
        // one new line.
        const size_t logBefore = logLines().size();
        blue->Buy();
        EXPECT_EQ(blue->Bought, c.bought);
        EXPECT_EQ(GamePrefs::GetBool("skin_blue Bought"), c.bought);
        EXPECT_EQ(bank->GetResource(ResourceType::Coin), c.coinsAfter);
        EXPECT_EQ(GamePrefs::GetInt("Coins", -1), c.coinsAfter);
        // A purchase also equips the item, and the default of that type loses its place.
        EXPECT_EQ(holder->GetEquippedItem(ShopItemType::Skin, false), c.bought ? blue : red);
        EXPECT_EQ(red->Equipped, !c.bought);
        if (c.warning) {
            ASSERT_EQ(logLines().size(), logBefore + 1);
            EXPECT_NE(logLines().back().find(c.warning), std::string::npos);
        }
        // The item object is shared by the cases, and clearing the preferences does not by itself
        // reset its flag in memory.
        blue->Bought = false;
        Object::Destroy(holder->gameObject());
        Step();
    }
}

TEST_F(ShopCatalogueTest, PressesAndEquipsQueueTheViewsInOrder) {
    GamePrefs::SetInt("Coins", 100);
    bank->Awake();
    StartCatalogue();
    Listen();
    struct Case {
        const char* name;
        std::function<void()> act;
        const char* messages;
    };
    // The cases run in order on one catalogue and build on each other: blue is locked until it is
    // bought, buying it takes red's place, and only then does pressing red equip it again.
    // Pressing or equipping what is already equipped sends nothing.
    const Case cases[] = {
        {"a locked item pressed", [this] { blue->OnButtonPressed(); },
         "bus:Shop_ViewShopItem bus:Shop_BuyItemView"},
        {"the equipped item pressed", [this] { red->OnButtonPressed(); }, ""},
        {"the equipped item equipped", [this] { red->Equip(); }, ""},
        {"a tab viewed", [] { Msg::Queue<Shop_ViewItems>(ShopItemType::Trail); },
         "bus:Shop_ViewShopItem bus:Shop_ViewItems"},
        {"a locked item bought", [this] { blue->Buy(); },
         "bus:Shop_ViewShopItem bus:Shop_NewItemEquipped bus:Shop_NewItemBoughtMsg"},
        {"an owned item pressed", [this] { red->OnButtonPressed(); },
         "bus:Shop_ViewShopItem bus:Shop_NewItemEquipped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The journal is emptied per case, so each expected text covers just that action.
        journal.Clear();
        c.act();
        bus->FireMessages();
        EXPECT_EQ(journal.Joined(), c.messages);
    }
    EXPECT_TRUE(red->Equipped);
    EXPECT_FALSE(blue->Equipped);
    ShopItemTypeString saved;
    std::string reason;
    ASSERT_TRUE(ShopItemsHolder::ReadTypeNames(GamePrefs::GetString("SavedItems"), saved, reason));
    // The last press put red back, and the stored text has to follow the latest change, not the
    // purchase.
    EXPECT_EQ(*saved.Find(ShopItemType::Skin), "skin_red");
}

TEST_F(ShopCatalogueTest, EquipmentAndLentItemsSurviveTheNextScene) {
    StartCatalogue();
    // Marks the trail as owned and stores that before equipping it.
    spark->Rewarded = true;
    spark->Save();
    spark->Equip();
    holder->AddForceItem(blue);  // lent for one level
    // The second argument decides whether a lent item may stand in for the player's own: true
    // gives the lent blue, false the red one underneath. Lending leaves IsEquipped as it was on
    // both.
    EXPECT_EQ(holder->GetEquippedItem(ShopItemType::Skin, true), blue);
    EXPECT_EQ(holder->GetEquippedItem(ShopItemType::Skin, false), red);
    EXPECT_TRUE(red->IsEquipped());
    EXPECT_FALSE(blue->IsEquipped());
    Msg::AddListener<Shop_ViewShopItem>(log, &Recorder::OnAny);
    Msg::Queue<Shop_ViewItems>(ShopItemType::Skin);
    bus->FireMessages();

    // From here on a fresh holder knows the trail and the lent skin only from the stored texts.
    Object::Destroy(holder->gameObject());
    Step();
    StartCatalogue();
    EXPECT_EQ(holder->GetEquippedItem(ShopItemType::Trail, false), spark);
    EXPECT_TRUE(spark->Equipped);
    EXPECT_FALSE(plain->Equipped);
    EXPECT_EQ(holder->GetEquippedItem(ShopItemType::Skin, true), blue);
    holder->RemoveForceItem(blue);
    EXPECT_EQ(holder->GetEquippedItem(ShopItemType::Skin, true), red);
    // After the last lent item is returned, the stored text is a written empty map, not a missing
    // key.
    EXPECT_EQ(GamePrefs::GetString("ForcedItems"), ShopItemsHolder::WriteTypeNames({}));
}

TEST_F(ShopCatalogueTest, DamagedStoredTextFallsBackWithOneWarningAndKeepsTheRest) {
    struct Case {
        const char* name;
        const char* key;
        const char* text;
    };
    // The samples fail at different depths: text that does not parse, the wrong outer shape, lists
    // of unequal length, a type outside the range, a name that is not a string and a missing list.
    // Some hold a usable first pair, which must not be applied on its own.
    const Case cases[] = {
        {"saved: not JSON", "SavedItems", "{\"types\": [0"},
        {"saved: a list", "SavedItems", "[1, 2]"},
        {"saved: lengths differ", "SavedItems", R"({"types":[0,1],"names":["skin_blue"]})"},
        {"saved: type out of range", "SavedItems", R"({"types":[99],"names":["skin_blue"]})"},
        {"saved: name not a text", "SavedItems", R"({"types":[0],"names":[7]})"},
        {"forced: not JSON", "ForcedItems", "garbage"},
        {"forced: names missing", "ForcedItems", R"({"types":[0]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GamePrefs::DeleteAll();
        GamePrefs::SetInt("Coins", 321);
        GamePrefs::SetBool("skin_blue Bought", true);
        GamePrefs::SetBool("trail_spark Rewarded", true);
        // The trail stays equipped as stored when only the lent items are damaged.
        GamePrefs::SetString("SavedItems", R"({"types":[1],"names":["trail_spark"]})");
        // For a "SavedItems" case this overwrites the sound text written just above; for a
        // "ForcedItems" case that text stays and still equips spark.
        GamePrefs::SetString(c.key, c.text);
        bank->Awake();
        const size_t logBefore = logLines().size();
        StartCatalogue();
        std::vector<std::string> warnings(logLines().begin() + static_cast<long>(logBefore), logLines().end());
        // One damaged text gives one log line in all, and that line quotes the key it came from.
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(std::string("\"") + c.key + "\""), std::string::npos) << warnings[0];
        const bool savedDamaged = std::string(c.key) == "SavedItems";
        // Blue is owned and named in several of the damaged texts, so getting red shows that such
        // a text is dropped whole.
        EXPECT_EQ(holder->GetEquippedItem(ShopItemType::Skin, true), red);
        EXPECT_EQ(holder->GetEquippedItem(ShopItemType::Trail, false), savedDamaged ? plain : spark);
        // Coins and owned items are untouched, and the damaged text is replaced by a sound one.
        EXPECT_EQ(bank->GetResource(ResourceType::Coin), 321);
        // The test sets only the stored flags, so the item's own flag shows that starting the
        // catalogue reads ownership from the preferences.
        EXPECT_TRUE(blue->Bought);
        EXPECT_TRUE(spark->Rewarded);
        EXPECT_TRUE(GamePrefs::GetBool("skin_blue Bought"));
        ShopItemTypeString reread;
        std::string reason;
        EXPECT_TRUE(ShopItemsHolder::ReadTypeNames(GamePrefs::GetString(c.key), reread, reason)) << reason;
        Object::Destroy(holder->gameObject());
        Step();
    }
}

TEST_F(ShopCatalogueTest, StoredEquipmentStaysRightAcrossReloadsAndChangesFromElsewhere) {
    // Each step acts, then the next scene's catalogue starts; the stored text must name what
    // is equipped, also when the store was changed behind the catalogue's back.
    struct Case {
        const char* name;
        std::function<void()> act;
        ShopItem* trail;    // equipped after the reload
        size_t warnings;    // during the reload
    };
    const std::string sparkText = R"({"types":[1],"names":["trail_spark"]})";
    // Each case starts from the store the previous one left, so the order matters: "no change"
    // expects spark only because the case before it equipped spark. Repeating the same damage must
    // warn again, as the first load had already replaced the bad text.
    const Case cases[] = {
        {"first run", [] {}, plain, 0},
        {"equipped in the scene", [&] { spark->Equip(); }, spark, 0},
        {"no change", [] {}, spark, 0},
        {"stored elsewhere", [&] { GamePrefs::SetString("SavedItems", R"({"types":[1],"names":["trail_plain"]})"); },
         plain, 0},
        {"the same text again", [&] { GamePrefs::SetString("SavedItems", sparkText); }, spark, 0},
        {"damaged", [] { GamePrefs::SetString("SavedItems", "{\"types\": [0"); }, plain, 1},
        {"damaged the same way again", [] { GamePrefs::SetString("SavedItems", "{\"types\": [0"); }, plain, 1},
        {"deleted, then saved unchanged",
         [&] {
             const std::string stored = GamePrefs::GetString("SavedItems");
             PlayerPrefs::DeleteKey("SavedItems");
             // Nothing changed in the holder since its last save, yet Save has to notice the
             // missing key and write the same text again.
             holder->Save();
             EXPECT_EQ(GamePrefs::GetString("SavedItems"), stored);
         },
         plain, 0},
    };
    spark->Rewarded = true;
    spark->Save();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // There is no holder in the first round, so the "first run" case neither acts nor destroys
        // anything.
        if (holder) c.act();
        if (holder) Object::Destroy(holder->gameObject());
        Step();
        // Taken after the old holder is gone, so the difference counts only what the new start
        // logs.
        const size_t logBefore = logLines().size();
        StartCatalogue();
        EXPECT_EQ(logLines().size() - logBefore, c.warnings);
        EXPECT_EQ(holder->GetEquippedItem(ShopItemType::Trail, false), c.trail);
        EXPECT_TRUE(c.trail->Equipped);
        ShopItemTypeString saved;
        std::string reason;
        ASSERT_TRUE(ShopItemsHolder::ReadTypeNames(GamePrefs::GetString("SavedItems"), saved, reason)) << reason;
        ASSERT_NE(saved.Find(ShopItemType::Trail), nullptr);
        EXPECT_EQ(*saved.Find(ShopItemType::Trail), c.trail->name());
        // Several cases store a text that names a trail alone; the start fills in the missing skin
        // with its default and writes it back.
        EXPECT_EQ(*saved.Find(ShopItemType::Skin), "skin_red");
    }
}

TEST_F(ShopCatalogueTest, AStoredNameOfNoItemFallsBackToTheDefault) {
    GamePrefs::SetString("SavedItems", R"({"types":[0,1],"names":["skin_gone","trail_spark"]})");
    StartCatalogue();
    // Each type is resolved separately: the unknown skin name gives the default without a warning,
    // while the trail in the same text is still used.
    EXPECT_EQ(holder->GetEquippedItem(ShopItemType::Skin, false), red);
    EXPECT_EQ(holder->GetEquippedItem(ShopItemType::Trail, false), spark);
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(ShopCatalogueTest, RandomPicksRunOutWithinAScene) {
    // Added before the start so that it joins the catalogue: a locked item which the filtered
    // picks must leave out.
    Item("trail_gold", ShopItemType::Trail, 300)->CanBeRandomRewarded = false;
    StartCatalogue();
    std::vector<ShopItem*> picks;
    while (ShopItem* pick = holder->GetRandomLockedItem(true)) picks.push_back(pick);
    // The draw order is random, so both lists are sorted by address before they are compared.
    std::sort(picks.begin(), picks.end());
    std::vector<ShopItem*> expected{blue, spark};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(picks, expected);
    // Without the flag only the item kept out of random offers is left.
    EXPECT_EQ(holder->GetRandomLockedItem(false)->name(), "trail_gold");
    // Picks are remembered whichever flag was used, so after blue, spark and gold nothing is left.
    EXPECT_EQ(holder->GetRandomLockedItem(false), nullptr);

    // The next scene starts afresh; a pick over several types records each type's pick.
    Object::Destroy(holder->gameObject());
    Step();
    StartCatalogue();
    ShopItem* one = holder->GetRandomLockedItem({ShopItemType::Skin, ShopItemType::Trail}, true);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(holder->previousRandoms.size(), 2u);
    // Blue is the only locked skin and counts as used after the pick over both types, even if that
    // pick returned the trail.
    EXPECT_EQ(holder->GetRandomLockedItem(ShopItemType::Skin, true), nullptr);
}

TEST_F(ShopCatalogueTest, RewardRefundAndTheWatchAdPrice) {
    StartCatalogue();
    Listen();
    Msg::AddListener<Reward_Shop_Rewarded>(log, &Recorder::OnAny);
    // With this setting on, claiming the reward also equips the item, which is why the view and
    // equip messages come before the reward message.
    settings->EquipOnReward = true;
    spark->Reward(false, nullptr);
    spark->OnRewarded("ShopTryout_Claim");
    EXPECT_TRUE(spark->Rewarded);
    EXPECT_EQ(holder->GetEquippedItem(ShopItemType::Trail, false), spark);
    bus->FireMessages();
    EXPECT_EQ(journal.Joined(), "bus:Shop_ViewShopItem bus:Shop_NewItemEquipped bus:Reward_Shop_Rewarded");

    spark->RefundItem();
    bus->FireMessages();  // the bank adds the price back through its refund handler
    // The refund pays the full price of 55 although the trail was a reward and cost nothing; the
    // starting balance was 0.
    EXPECT_EQ(bank->GetResource(ResourceType::Coin), 55);
    EXPECT_FALSE(GamePrefs::GetBool("trail_spark Rewarded"));
    EXPECT_TRUE(LogContains("Refunded trail_spark"));
    blue->RefundItem();  // not owned: nothing
    bus->FireMessages();
    EXPECT_EQ(bank->GetResource(ResourceType::Coin), 55);

    struct Case {
        float percent;
        int price;
        int worth;
    };
    // Worth is price times percent over 100, as a whole number: 30% of 55 is 16.5 and gives 16, so
    // a half is not rounded up; 33.5% of 3 is 1.005 and gives 1.
    for (const Case& c : {Case{30, 55, 16}, Case{50, 250, 125}, Case{0, 100, 0}, Case{100, 7, 7}, Case{33.5f, 3, 1}}) {
        settings->WatchAdPricePercentage = c.percent;
        EXPECT_EQ(settings->GetWatchAdPrice(c.price), c.worth) << c.percent << "% of " << c.price;
    }
    EXPECT_EQ(red->GetTitleText(), "AGENT");
}

// The shipped catalogue: every item reads, each type has exactly one item owned from the
// start (the default), and everything else is for sale.
TEST_F(ShopCatalogueTest, TheShippedCatalogueHasOneDefaultPerType) {
    AssetDatabase::SetContentRoot(SourceDir() + "/content");
    // Drops the fixture's sample items, so that the catalogue started below holds just the shipped
    // ones.
    catalogue.clear();
    defaults.clear();
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(SourceDir() + "/content/assets/shop"))
        files.push_back("assets/shop/" + e.path().filename().string());
    // Directory order is unspecified; sorting gives the catalogue the same order on every machine.
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) {
        ShopItem* item = AssetDatabase::Load<ShopItem>(file);
        ASSERT_NE(item, nullptr) << file;
        EXPECT_NE(item->ShopItemDisplay.Get(), nullptr) << file << ": no preview";
        catalogue.push_back(item);
        if (item->Given) {
            EXPECT_EQ(item->BuyPrice, 0) << file;
            defaults.emplace_back(item->myType, item);
        } else {
            EXPECT_TRUE(item->CanBeBought) << file;
            EXPECT_GT(item->BuyPrice, 0) << file;
        }
    }
    // The count alone would also pass with two defaults for one type and none for another. The
    // loop below closes that gap by asking for an equipped, given item of each type.
    EXPECT_EQ(defaults.size(), static_cast<size_t>(kShopItemTypeCount));
    StartCatalogue();
    for (int t = 0; t < kShopItemTypeCount; ++t) {
        ShopItem* equipped = holder->GetEquippedItem(static_cast<ShopItemType>(t), false);
        ASSERT_NE(equipped, nullptr) << t;
        EXPECT_TRUE(equipped->Given) << t;
    }
    EXPECT_GE(holder->GetItemsByType(ShopItemType::Skin).size(), 4u);
    // A player who owns only the starting items must not already have this set complete.
    EXPECT_FALSE(holder->IsSetComplete(ShopItemSetType::Ninja, true));
    EXPECT_TRUE(Warnings().empty());
}

}  // namespace
}  // namespace heft::test
