/*
 * Tests the items a player collects by standing in a zone, the spawner that lays out coins, and
 * the links of a chain. For the zone items, the tests call the trigger handlers directly with a
 * tagged or untagged collider, let time pass with StepSeconds(), and read the outcome from the
 * collected counter, the label, the saved prefs and the fake ads. The spawner test writes its own
 * small prefab file and checks where the coins land. The chain test records the order in which
 * links run.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/RvVideo.h"
#include "game/economy/CollectibleItem_View.h"
#include "game/library/Chain.h"
#include "game/powerups/CoinSpawner.h"
#include "game/powerups/CollectibleItem_Button.h"
#include "game/powerups/CollectibleItem_Coin.h"
#include "game/powerups/CollectibleItem_PopUp.h"
#include "game/powerups/RvPrefab.h"
#include "tests/game/economy/RunOffersFixture.h"

namespace heft::test {
namespace {

// Stay-in-zone items entered and left by a collider tagged "Player", with a label.
class PickupsTest : public RunOffersWorld {
protected:
    // The second collider stays untagged, to prove that the items react to the tag and not to just
    // any contact.
    void SetUp() override {
        RunOffersWorld::SetUp();
        GameObject* p = Make("Body");
        p->SetTag("Player");
        body = p->AddComponent<BoxCollider>();
        GameObject* o = Make("Other");
        other = o->AddComponent<BoxCollider>();
    }
    // Builds an item with a complete label and registers a callback that counts collections. An
    // empty key means the item has no free first use. The view member is overwritten on each call,
    // so Fill() and Price() follow the item made last.
    template <class T>
    T* MakeItem(const std::string& freeKey = "") {
        GameObject* g = Make("Item");
        T* item = g->AddComponent<T>();
        item->FreeFirstTime = !freeKey.empty();
        item->FreeFirstTimeName = freeKey;
        item->UseView = true;
        view = Make("Label", g->transform())->AddComponent<CollectibleItem_View>();
        view->fill = Make("Fill", view->transform())->AddComponent<Image>();
        view->MainBg = Make("Bg", view->transform())->AddComponent<Image>();
        view->CoinAmount = Make("Amount", view->transform())->AddComponent<Text>();
        view->Rv = Make("Rv", view->transform());
        view->Free = Make("Free", view->transform());
        view->Coins = Make("Coins", view->transform());
        item->view = view;
        // Startup runs before Initialize(), once the label and the free-use settings are in place.
        Step();
        item->Initialize([this] { ++collected; });
        return item;
    }
    float Fill() const { return view->fill->fillAmount(); }
    Color Price() const { return view->CoinAmount->color(); }

    BoxCollider* body = nullptr;
    BoxCollider* other = nullptr;
    CollectibleItem_View* view = nullptr;
    // Counts over all items of a test, so the tests that loop over cases set it back to 0 for each
    // one.
    int collected = 0;
};

TEST_F(PickupsTest, LeavingBeforeTheTimeResetsTheFillAndOnlyThePlayerCounts) {
    auto* item = MakeItem<CollectibleItem_PopUp>();
    item->FullTime = 1.0f;
    item->OnTriggerEnter(*other);
    StepSeconds(0.5f);
    EXPECT_FALSE(item->IsActivated());
    item->OnTriggerEnter(*body);
    StepSeconds(0.5f);
    // The fill is elapsed time over FullTime: 0.5 s of 1 s gives 0.5, and the tolerance covers the
    // frame step.
    EXPECT_NEAR(Fill(), 0.5f, 0.03f);
    item->OnTriggerExit(*body);
    EXPECT_EQ(Fill(), 0.0f);
    // If the first half second had been kept, this second one would complete the stay and raise
    // collected to 1.
    item->OnTriggerEnter(*body);
    StepSeconds(0.5f);
    EXPECT_NEAR(Fill(), 0.5f, 0.03f);  // from zero again
    EXPECT_EQ(collected, 0);
}

TEST_F(PickupsTest, TheCoinItemIsFreeOnceThenChargesThePriceWhileTheLabelGrows) {
    remote.values["coinPrice"] = "50";
    remote.values["addOnUse"] = "20";
    auto* first = MakeItem<CollectibleItem_Coin>("Magnet_Free");
    first->UseString = "Magnet_Uses";
    // MakeItem() initialized the item before UseString was set, so it is done again. The new
    // callback replaces the old one: one pickup still counts as 1.
    first->Initialize([this] { ++collected; });
    EXPECT_TRUE(view->Free->activeSelf());
    first->OnTriggerEnter(*body);  // no coins at all: free all the same
    StepSeconds(1.1f);
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(Coins(), 0);
    StepSeconds(1.0f);  // left complete in the zone: not taken again
    EXPECT_EQ(collected, 1);

    // The price shown grows with the uses: 50 + 2 * 20 = 90.
    GamePrefs::SetInt("Magnet_Uses", 2);
    // Shares the free key with the first item, which has already spent it, so this one asks for
    // coins from the start.
    auto* second = MakeItem<CollectibleItem_Coin>("Magnet_Free");
    second->UseString = "Magnet_Uses";
    second->Initialize([this] { ++collected; });
    EXPECT_TRUE(view->Coins->activeSelf());
    EXPECT_EQ(view->CoinAmount->text(), "90");
    second->OnTriggerEnter(*body);  // 0 coins: red, no timer
    EXPECT_EQ(Price(), (Color{1, 0, 0, 1}));
    StepSeconds(1.1f);
    EXPECT_EQ(collected, 1);
    second->OnTriggerExit(*body);
    // 60 lies between the charge of 50 and the 90 on the label, so the white price shows that the
    // check goes by the 50. 60 - 50 leaves 10.
    SetCoins(60);
    second->OnTriggerEnter(*body);
    EXPECT_EQ(Price(), (Color{1, 1, 1, 1}));
    StepSeconds(2.0f);
    EXPECT_EQ(collected, 2);
    EXPECT_EQ(Coins(), 10);  // charged 50 once, not the 90 shown
    EXPECT_EQ(GamePrefs::GetInt("Magnet_Uses"), 3);
}

TEST_F(PickupsTest, ThePopUpFiresAgainAfterItsLaterTime) {
    auto* item = MakeItem<CollectibleItem_PopUp>();
    item->FullTimeAfterFirstUse = 2.0f;
    item->OnTriggerEnter(*body);
    StepSeconds(1.05f);
    EXPECT_EQ(collected, 1);
    item->OnTriggerEnter(*body);  // the zone is entered again after the reset
    // The second stay needs 2 s: 1.5 s is not enough, and 0.6 s more makes 2.1 s.
    StepSeconds(1.5f);
    EXPECT_EQ(collected, 1);
    StepSeconds(0.6f);
    EXPECT_EQ(collected, 2);
}

TEST_F(PickupsTest, TheVideoItemPlaysTheVideoOrIsFreeTheFirstTime) {
    struct Case {
        const char* name;
        bool freePending, watch;
        int collected, videos;
    };
    // A pending free use gives the item without a video. Otherwise one video is shown, and only a
    // watched one gives the item.
    for (const Case& c : {Case{"free", true, true, 1, 0}, Case{"watched", false, true, 1, 1},
                          Case{"not watched", false, false, 0, 1}}) {
        SCOPED_TRACE(c.name);
        // Written before Initialize(), so the item finds the free use pending or spent as the case
        // demands.
        GamePrefs::SetBool("Rv_Free", c.freePending);
        ads->watch = c.watch;
        ads->rvShows = 0;
        collected = 0;
        GameObject* g = Make("RvItem");
        auto* item = g->AddComponent<RvPrefab>();
        item->FreeFirstTime = true;
        item->FreeFirstTimeName = "Rv_Free";
        item->rvVideo = Make("Video", g->transform())->AddComponent<RvVideo>();
        Step();
        item->Initialize([this] { ++collected; });
        EXPECT_EQ(item->ShouldUseRv(), !c.freePending);
        item->OnTriggerEnter(*body);
        StepSeconds(1.1f);
        EXPECT_EQ(collected, c.collected);
        EXPECT_EQ(ads->rvShows, c.videos);
        // The default of true makes a missing key fail the check: the flag must be stored as
        // false, whether it was just spent or was false from the start.
        EXPECT_FALSE(GamePrefs::GetBool("Rv_Free", true));
        Object::Destroy(g);
        Step();
    }
}

TEST_F(PickupsTest, TheButtonItemShowsItsButtonsInTheZoneAndGivesOnAPress) {
    struct Case {
        const char* name;
        bool freePending, watch;
        bool given;
    };
    for (const Case& c : {Case{"free", true, true, true}, Case{"video watched", false, true, true},
                          Case{"video skipped", false, false, false}}) {
        SCOPED_TRACE(c.name);
        GamePrefs::SetBool("Button_Free", c.freePending);
        ads->watch = c.watch;
        collected = 0;
        GameObject* g = Make("ButtonItem");
        auto* item = g->AddComponent<CollectibleItem_Button>();
        item->FreeFirstTime = true;
        item->FreeFirstTimeName = "Button_Free";
        item->View = Make("View", g->transform());
        item->FreeButton = Make("Free", item->View->transform());
        item->RvButton = Make("Rv", item->View->transform());
        item->rvVideo = Make("Video", g->transform())->AddComponent<RvVideo>();
        Step();
        item->Initialize([this] { ++collected; });
        EXPECT_FALSE(item->View->activeSelf());
        // Which button applies is settled before the player arrives. activeSelf() reads each
        // button's own flag, so it can be checked while the parent View is still hidden.
        EXPECT_EQ(item->FreeButton->activeSelf(), c.freePending);
        EXPECT_EQ(item->RvButton->activeSelf(), !c.freePending);
        item->OnTriggerEnter(*body);
        EXPECT_TRUE(item->View->activeSelf());
        StepSeconds(1.5f);  // standing there takes nothing: the buttons do
        EXPECT_EQ(collected, 0);
        if (c.freePending) item->OnFreeButtonPressed();
        else item->OnRvButtonPressed();
        // The result is read a step after the press, not straight after the call.
        Step();
        EXPECT_EQ(collected, c.given ? 1 : 0);
        // A given item switches itself off; after a skipped video it stays, so the player can try
        // again.
        EXPECT_EQ(g->activeSelf(), !c.given);
        EXPECT_EQ(GamePrefs::GetBool("Button_Free", true), c.freePending && !c.given);
        // Called directly, so it also runs in the cases where the item's object is already
        // inactive.
        item->OnTriggerExit(*body);
        EXPECT_FALSE(item->View->activeSelf());
        Object::Destroy(g);
        Step();
    }
}

// Gives the spawner a real prefab file to load from a temporary directory, which TearDown()
// removes again.
class CoinSpawnerTest : public RunOffersWorld {
protected:
    CoinSpawner* MakeSpawner(int minCount, int maxCount) {
        // The process id in the name keeps test processes running at the same time out of each
        // other's directory.
        dir = std::filesystem::temp_directory_path() / ("heft_coins_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before Load() reads it.
        std::ofstream(dir / "Coin.json") << R"([{"id": "c", "name": "Coin"}])";
        AssetDatabase::SetContentRoot(dir.string());
        GameObject* g = Make("Spawner");
        g->transform()->SetPosition({0, 0, 10});
        auto* s = g->AddComponent<CoinSpawner>();
        // The test calls Create() itself; a creation at startup would add coins it does not
        // expect.
        s->CreateOnStart = false;
        s->CoinPrefab = AssetDatabase::Load<Prefab>("Coin.json");
        s->MidPoint = Make("Mid", g->transform())->transform();
        s->RadiusTransform = Make("Radius", s->MidPoint.Get())->transform();
        s->RadiusMin = 1.5f;
        s->MinCount = minCount;
        s->MaxCount = maxCount;
        s->ZIncrease = 0.5f;
        // Comes after RadiusMin is set, because the radius object is expected at 1.5 on its local
        // x axis.
        s->Restore();
        return s;
    }
    void TearDown() override {
        RunOffersWorld::TearDown();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

TEST_F(CoinSpawnerTest, LaysTheCountOnTheRadiusAdvancingAlongZAndRestoresTheAxis) {
    struct Case {
        int minCount, maxCount, expected;
    };
    // The upper bound is exclusive, so 5..6 gives 5. A maximum equal to or below the minimum gives
    // the minimum, and a negative count gives no coins but still returns a holder object.
    for (const Case& c : {Case{5, 6, 5}, Case{5, 5, 5}, Case{3, 1, 3}, Case{-2, -2, 0}}) {
        SCOPED_TRACE(std::to_string(c.minCount) + ".." + std::to_string(c.maxCount));
        CoinSpawner* s = MakeSpawner(c.minCount, c.maxCount);
        GameObject* coins = s->Create();
        ASSERT_NE(coins, nullptr);
        ASSERT_EQ(coins->transform()->childCount(), c.expected);
        for (int i = 0; i < c.expected; ++i) {
            const Vector3 p = coins->transform()->GetChild(i)->position();
            // Each coin stands 0.5 further along than the one before: with five coins, the last is
            // at z = 12.
            EXPECT_NEAR(p.z, 10.0f + 0.5f * static_cast<float>(i), 1e-4f);
            EXPECT_NEAR(std::hypot(p.x, p.y - 1.0f), 1.5f, 1e-4f);  // on the radius round the axis
        }
        // Create() moves these two while it places coins and must put them back, or a later call
        // would start from a shifted axis.
        EXPECT_EQ(s->MidPoint->localPosition(), (Vector3{0, 1, 0}));
        EXPECT_EQ(s->RadiusTransform->localPosition(), (Vector3{1.5f, 0, 0}));
        Object::Destroy(coins);
        Object::Destroy(s->gameObject());
        Step();
    }
}

// A link that records its runs and hands over when told.
class Link final : public Chain {
public:
    // Borrowed from the test, so it must be set before the link executes and must outlive it.
    std::vector<std::string>* runs = nullptr;
    // Lets the test choose the moment at which the link hands over.
    void Done() { OnDone(); }

protected:
    void OnExecute() override { runs->push_back(gameObject()->name()); }
};

TEST_F(RunOffersWorld, ChainLinksHangAtTheEndAndHandOverWhenDone) {
    std::vector<std::string> runs;
    auto link = [&](const char* name) {
        Link* l = Make(name)->AddComponent<Link>();
        l->runs = &runs;
        return l;
    };
    Link* a = link("a");
    Link* b = link("b");
    Link* c = link("c");
    // The return values differ: SetNextChain() gives back the link it was called on,
    // AddNextChain() the link that was last until then.
    EXPECT_EQ(a->SetNextChain(b), a);
    EXPECT_EQ(a->AddNextChain(c), b);  // the last link before c was b
    // Starts only a; each Done() then starts the link after it, which yields a, b, c.
    a->Execute();
    a->Done();
    b->Done();
    c->Done();  // the last link: nothing follows
    EXPECT_EQ(runs, (std::vector<std::string>{"a", "b", "c"}));
    c->SetNextChain(b);  // a loop b -> c -> b
    EXPECT_NE(a->AddNextChain(link("d")), nullptr);  // stops instead of walking forever
}

}  // namespace
}  // namespace heft::test
