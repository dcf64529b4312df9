/*
 * Checks the balances of the ResourceManager, their copy in PlayerPrefs and the messages that
 * announce a change, then the counter text and the coin pickup. A change reaches the balance and
 * the store at once, while its messages wait on the bus until the next Step; BalanceLog then turns
 * them into journal text. Tests that need a starting balance write it to PlayerPrefs first and
 * make a new manager, which loads it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "game/economy/EconomyTypes.h"
#include "game/economy/ResourceManager.h"
#include "game/economy/ResourceManager_Coin.h"
#include "game/economy/ResourceMessages.h"
#include "game/economy/ResourceUI.h"
#include "tests/game/core/BusFixture.h"

namespace heft::test {
namespace {

// Writes every balance message as "<name> <type> <amount>".
class BalanceLog final : public Behaviour {
public:
    // Belongs to the fixture and must be set before a message arrives, since the handlers use it
    // without a check.
    Journal* journal = nullptr;
    void Added(Resource_ResourceAddedMsg& m) { Put("added", m.resourceType, m.AddAmount); }
    void Changed(Resource_ResourceChangedMsg& m) { Put("changed", m.resourceType, m.NewAmount); }
    void Used(Resource_ResourceUsedMsg& m) { Put("used", m.resourceType, m.AddAmount); }
    // Takes no message: a test binds it to the counter's event, so the event's calls land in the
    // same journal and their order against the messages can be compared.
    void Callback() { journal->Add("callback"); }

private:
    void Put(const char* what, ResourceType t, int n) {
        journal->Add(std::string(what) + " " + ResourceTypeName(t) + " " + std::to_string(n));
    }
};

class ResourcesTest : public BusWorld {
protected:
    void SetUp() override {
        BusWorld::SetUp();
        RegisterEconomyTypes(TypeRegistry::Instance());
        log = Make("Log")->AddComponent<BalanceLog>();
        log->journal = &journal;
        Step();  // the bus starts
        Msg::AddListener<Resource_ResourceAddedMsg>(log, &BalanceLog::Added);
        Msg::AddListener<Resource_ResourceChangedMsg>(log, &BalanceLog::Changed);
        Msg::AddListener<Resource_ResourceUsedMsg>(log, &BalanceLog::Used);
    }
    // A manager with coins ("Coins", start 0) and gems ("Gems", start 5), made inactive
    // so the records are set before its creation runs.
    ResourceManager* MakeManager() {
        GameObject* go = Make("Resources");
        go->SetActive(false);
        auto* m = go->AddComponent<ResourceManager>();
        m->dictionary.Set(ResourceType::Coin, Resource{.Name = "Coins", .type = ResourceType::Coin});
        // A start value other than 0 tells a balance taken from the record from one that is merely
        // zero.
        m->dictionary.Set(ResourceType::Gem, Resource{.Name = "Gems", .type = ResourceType::Gem, .StartValue = 5});
        go->SetActive(true);
        return m;
    }

    BalanceLog* log = nullptr;
};

TEST_F(ResourcesTest, FirstRunUsesStartValueAndAnyChangeStoresTheKey) {
    ResourceManager* m = MakeManager();
    EXPECT_EQ(m->GetResource(ResourceType::Coin), 0);
    EXPECT_EQ(m->GetResource(ResourceType::Gem), 5);
    // Reading the start value does not store it. The key appears with the first change, 5 + 2 = 7,
    // and the default of -1 in the next check would expose a missing key.
    EXPECT_FALSE(PlayerPrefs::HasKey("Gems"));
    m->AddResource(ResourceType::Gem, 2);
    EXPECT_EQ(PlayerPrefs::GetInt("Gems", -1), 7);
    EXPECT_EQ(m->resources.size(), 2u);
}

TEST_F(ResourcesTest, ABalanceIsReloadedFromTheStoreByTheNextManager) {
    PlayerPrefs::SetInt("Coins", 42);
    EXPECT_EQ(MakeManager()->GetResource(ResourceType::Coin), 42);
    EXPECT_EQ(ResourceManager::instance->GetResource(ResourceType::Coin), 42);
    // The first manager still exists here, so the instance must move to the one made last.
    ResourceManager* second = MakeManager();
    EXPECT_EQ(ResourceManager::instance.Get(), second);
}

TEST_F(ResourcesTest, AddAndRemoveAnnounceInTheirOrder) {
    struct Case {
        const char* name;
        int start;
        bool add;
        int count;
        int stored;
        const char* messages;
    };
    // An add announces "added" before "changed", a removal "changed" before "used". The changed
    // message carries the new balance and the other two the count: 3 - 5 gives "changed Coin -2"
    // but "used Coin 5".
    const Case cases[] = {
        {"add zero still announces", 3, true, 0, 3, "added Coin 0 changed Coin 3"},
        {"add", 3, true, 4, 7, "added Coin 4 changed Coin 7"},
        {"remove below zero stays negative", 3, false, 5, -2, "changed Coin -2 used Coin 5"},
        {"negative add is not refused", 3, true, -4, -1, "added Coin -4 changed Coin -1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::SetInt("Coins", c.start);
        ResourceManager* m = MakeManager();
        // Cleared after the manager is made, so the journal holds only what this one change
        // announces.
        journal.Clear();
        if (c.add) m->AddResource(ResourceType::Coin, c.count);
        else m->RemoveResource(ResourceType::Coin, c.count);
        // The balance and the store change before any listener hears of it.
        EXPECT_EQ(m->GetResource(ResourceType::Coin), c.stored);
        // 999 is no case's result, so a missing key cannot pass as a stored balance.
        EXPECT_EQ(PlayerPrefs::GetInt("Coins", 999), c.stored);
        EXPECT_EQ(journal.Joined(), "");
        Step();
        EXPECT_EQ(journal.Joined(), c.messages);
    }
}

TEST_F(ResourcesTest, HasIsBalanceAtLeastPrice) {
    struct Case {
        int balance, price;
        bool has;
    };
    // An equal balance is enough, as in 10 for 10. A price of 0 is not free for all: a balance of
    // -1 is still below it.
    const Case cases[] = {{10, 10, true}, {10, 9, true}, {10, 11, false}, {-1, 0, false}, {0, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.balance) + " vs " + std::to_string(c.price));
        PlayerPrefs::SetInt("Coins", c.balance);
        EXPECT_EQ(MakeManager()->HasResource(ResourceType::Coin, c.price), c.has);
    }
}

TEST_F(ResourcesTest, RefundGoesThroughTheOrdinaryAddPath) {
    ResourceManager* m = MakeManager();
    Step();  // the manager's Start registers the refund handler
    Msg::Queue<Resource_RefundMsg>(ResourceType::Coin, 25);
    Step();  // refund delivered; its add queues two messages that the same delivery runs
    Step();
    EXPECT_EQ(m->GetResource(ResourceType::Coin), 25);
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 25);
    EXPECT_EQ(journal.Joined(), "added Coin 25 changed Coin 25");
}

TEST_F(ResourcesTest, UnconfiguredTypeIsLoggedAndAbandoned) {
    GameObject* go = Make("OnlyCoins");
    // No records are set, so there is nothing to prepare while the object is inactive.
    auto* m = go->AddComponent<ResourceManager>();
    m->AddResource(ResourceType::Gem, 3);
    EXPECT_EQ(m->GetResource(ResourceType::Gem), 0);
    // A configured type with balance 0 would cover a price of 0; a type without a record must
    // still answer false.
    EXPECT_FALSE(m->HasResource(ResourceType::Gem, 0));
    EXPECT_EQ(m->GetType(ResourceType::Gem), nullptr);
    EXPECT_TRUE(LogContains("ResourceManager.AddResource: no resource configured for type Gem on 'OnlyCoins'"));
    Step();
    EXPECT_EQ(journal.Joined(), "");
}

TEST_F(ResourcesTest, CoinCounterShowsOnlyItsCurrencyButCallsBackOnEveryChange) {
    PlayerPrefs::SetInt("Coins", -3);
    ResourceManager* m = MakeManager();
    GameObject* counter = Make("Counter");
    counter->SetActive(false);
    auto* text = counter->AddComponent<Text>();
    auto* ui = counter->AddComponent<ResourceUI>();
    ui->resourceText = text;
    ui->OnResourceChangedEvent.AddListener([this] { log->Callback(); });
    counter->SetActive(true);
    // Read before a Step has run, so the text must be filled while the counter is activated and
    // not by a later message.
    EXPECT_EQ(text->text(), "-3");
    Step();
    journal.Clear();
    m->AddResource(ResourceType::Gem, 1);
    Step();
    EXPECT_EQ(text->text(), "-3");
    // The gem change, 5 + 1 = 6, leaves the coin text alone but still fires the counter's event
    // once.
    EXPECT_EQ(journal.Joined(), "added Gem 1 changed Gem 6 callback");
    m->AddResource(ResourceType::Coin, 1010);
    Step();
    // -3 + 1010 = 1007, written without a thousands separator.
    EXPECT_EQ(text->text(), "1007");
}

class CoinTest : public ResourcesTest {
protected:
    ResourceManager_Coin* MakeCoin() {
        GameObject* go = Make("Coin");
        auto* coin = go->AddComponent<ResourceManager_Coin>();
        coin->endingScaleLerp.SetValues({1, 1, 1}, {1.5f, 1.5f, 1.5f}, {0, 0, 0});
        // The ending lasts 0.5 s, so the 0.6 s that the touch test steps runs past it.
        coin->endingScaleLerp.Timer.duration = 0.5f;
        return coin;
    }
    Collider* MakeToucher(const std::string& tag) {
        GameObject* go = Make("Toucher");
        go->SetTag(tag);
        return go->AddComponent<BoxCollider>();
    }
};

TEST_F(CoinTest, PlayerTouchCountsOnceOthersNothing) {
    ResourceManager* m = MakeManager();
    ResourceManager_Coin* coin = MakeCoin();
    coin->OnTriggerEnter(*MakeToucher("Untagged"));
    EXPECT_FALSE(coin->activated());
    Collider* player = MakeToucher("Player");
    coin->OnTriggerEnter(*player);
    // The first touch has already activated the coin, so this one must add nothing: the balance is
    // 1, not 2.
    coin->OnTriggerEnter(*player);
    EXPECT_TRUE(coin->activated());
    EXPECT_EQ(m->GetResource(ResourceType::Coin), 1);
    StepSeconds(0.6f);
    EXPECT_FALSE(coin->activated());
    // The coin is switched off and not destroyed, which is why its pointer can still be read here.
    EXPECT_FALSE(coin->gameObject()->activeSelf());
}

TEST_F(CoinTest, WithAPlusSystemTheBalanceWaitsForTheArrival) {
    ResourceManager* m = MakeManager();
    int launched = 0;
    // With a launcher set, the coin hands over its value and type and does not add to the balance
    // itself. This launcher only counts, nothing arrives, and so the balance stays at 0.
    ResourceManager_Coin::launchPlus = [&](Vector3, int value, ResourceType t) {
        EXPECT_EQ(value, 1);
        EXPECT_EQ(t, ResourceType::Coin);
        ++launched;
    };
    MakeCoin()->OnTriggerEnter(*MakeToucher("Player"));
    EXPECT_EQ(launched, 1);
    EXPECT_EQ(m->GetResource(ResourceType::Coin), 0);
}

}  // namespace
}  // namespace heft::test
