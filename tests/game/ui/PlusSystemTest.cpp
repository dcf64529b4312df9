/*
 * Follows coins from a request to the balance: a total is split into pluses of equal value, they
 * fly from a start point to the counter, and each pays when it arrives. PlusWorld joins template,
 * container and counter in one coin record, and the fixtures derived from it add a filled pool,
 * the shipped prefabs or a coin shower. Launches are checked in the frame they are made, then time
 * is stepped past the flight and the balance compared. The counter pop has a smaller world of its
 * own, where the length of each queued pop is measured.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/data/AssetDatabase.h"
#include "engine/data/SceneLoader.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITypes.h"
#include "game/economy/EconomyTypes.h"
#include "game/economy/ResourceManager.h"
#include "game/economy/ResourceManager_Coin.h"
#include "game/ui/CoinAnimationProfile.h"
#include "game/ui/CoinEffectsTypes.h"
#include "game/ui/CoinPop.h"
#include "game/ui/CoinProfileHolder.h"
#include "game/ui/CoinUIAnimation.h"
#include "game/ui/PlusPrefab.h"
#include "game/ui/PlusSystem.h"
#include "tests/game/core/BusFixture.h"

namespace heft::test {
namespace {

// Flight time of the template in seconds. Some tests step by multiples of it, but others use plain
// numbers such as 0.25 and 0.3 that only fit a flight of 0.5, so a change here means checking
// those too.
constexpr float kFlight = 0.5f;

// A coin counter at (900, 1800) on screen, a container, an inactive plus template with a
// 0.5 s flight, a resource manager whose coin record points at them, and the plus system.
class PlusWorld : public BusWorld {
protected:
    // Builds the parts in order of need: container and counter first, then the template, then the
    // record that points at all three, and the plus system last.
    void SetUp() override {
        BusWorld::SetUp();
        TypeRegistry& r = TypeRegistry::Instance();
        RegisterUITypes(r);
        RegisterRenderTypes(r);
        RegisterEconomyTypes(r);
        RegisterCoinEffectsTypes(r);
        // The arc test takes its largest bend from this height of 1920.
        Screen::SetDrawableSize(1080, 1920);

        container = Make("Container")->AddComponent<RectTransform>();
        counter = Make("Counter")->AddComponent<RectTransform>();
        counter->SetPosition({900, 1800, 0});
        GameObject* tmpl = Make("Plus", container);
        // Hidden before it gets its components, so it stays a pattern for pluses and is not one on
        // show.
        tmpl->SetActive(false);
        auto* plusRect = tmpl->AddComponent<RectTransform>();
        auto* plus = tmpl->AddComponent<PlusPrefab>();
        plus->myTransform = plusRect;
        plus->movement.Timer.duration = kFlight;
        plusTemplate = tmpl;

        GameObject* m = Make("Resources");
        // Kept inactive until the coin record is in place, so the manager never runs active
        // without it.
        m->SetActive(false);
        manager = m->AddComponent<ResourceManager>();
        manager->dictionary.Set(ResourceType::Coin, Resource{.Name = "Coins",
                                                             .type = ResourceType::Coin,
                                                             .Prefab = tmpl,
                                                             .Container = container,
                                                             .Destination = counter});
        m->SetActive(true);
        system = Make("PlusSystem")->AddComponent<PlusSystem>();
        // Set after the component is made and before the first step, so the pool cannot be filled
        // any earlier than that step.
        system->prefilled = prefilled;
        Step();
    }
    // Number of pluses to make at load. A derived fixture must set it before it calls
    // PlusWorld::SetUp(), which copies it to the system.
    int prefilled = 0;
    int Coins() { return manager->GetResource(ResourceType::Coin); }
    // The pluses under the container other than the template, flying or not.
    std::vector<PlusPrefab*> Pluses() {
        std::vector<PlusPrefab*> out;
        // Looks at direct children only, so pooled pluses that wait outside the container are not
        // counted.
        for (Transform* c : container->children())
            if (c->gameObject() != plusTemplate)
                if (auto* p = c->gameObject()->GetComponent<PlusPrefab>()) out.push_back(p);
        return out;
    }
    // Keeps the order of the container's children, which lets a test pick the plus launched second
    // as Flying()[1].
    std::vector<PlusPrefab*> Flying() {
        std::vector<PlusPrefab*> out;
        for (PlusPrefab* p : Pluses())
            if (p->activated()) out.push_back(p);
        return out;
    }
    // The tag marks it as the main camera, which a world launch looks for. It stands ten units
    // back, so a launch from the origin does not start at the camera itself.
    Camera* MakeCamera() {
        GameObject* go = Make("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition({0, 0, -10});
        return go->AddComponent<Camera>();
    }

    RectTransform* container = nullptr;
    RectTransform* counter = nullptr;
    GameObject* plusTemplate = nullptr;
    ResourceManager* manager = nullptr;
    PlusSystem* system = nullptr;
};

TEST(PlusSplit, TotalsSplitIntoEqualPluses) {
    struct Case {
        int total, value, count;
    };
    // Totals below 50 give pluses of 1, and none for zero or less. From 50 on, an odd total is
    // first made even, and the value fits a search down from ceil(sqrt(total / 2)) to a divisor:
    // 52 starts at 6, passes 5 and stops at 4, giving 13 pluses. The product of the last row does
    // not fit an int, so value and count are compared separately.
    const Case cases[] = {
        {-3, 1, 0}, {0, 1, 0}, {1, 1, 1}, {5, 1, 5}, {30, 1, 30}, {49, 1, 49},
        {50, 5, 10}, {51, 4, 13},  // 51 pays 52
        {100, 5, 20}, {97, 7, 14}, // 97 pays 98
        {2147483647, 32768, 65536},  // 2^31 = 32768 * 65536
    };
    for (const Case& c : cases) {
        const auto [value, count] = PlusSystem::GetValueCount(c.total);
        EXPECT_EQ(value, c.value) << c.total;
        EXPECT_EQ(count, c.count) << c.total;
    }
}

TEST(PlusSplit, LargeTotalsPayTheEvenTotalInAtMostSqrtPluses) {
    // Starts at 50 because smaller totals are not rounded: 49 pays 49, while 51 pays 52.
    for (int total = 50; total <= 5000; ++total) {
        const auto [value, count] = PlusSystem::GetValueCount(total);
        const int paid = total % 2 ? total + 1 : total;
        ASSERT_EQ(value * count, paid) << total;
        ASSERT_GE(value, 1) << total;
        // This bounds the value of a plus, not the number of pluses. From v - 1 < sqrt(paid / 2)
        // follows v * v < paid / 2 + 2 * v - 1, so the limit holds with a little room. For 52, v
        // is 4 and 16 stands against 26 + 8 = 34.
        ASSERT_LE(value * value, paid / 2 + 2 * value) << total;  // v starts at ceil(sqrt(t / 2))
    }
}

TEST_F(PlusWorld, SprayLaunchesTheSplitAndPaysOnArrivalOnly) {
    struct Case {
        int total, value, count, paid;
    };
    const Case cases[] = {{5, 1, 5, 5}, {49, 1, 49, 49}, {50, 5, 10, 50}, {51, 4, 13, 52}};
    // The cases share one world, so the balance runs on. It grows by what was paid, not by the
    // total asked for: 5, 54, 104, 156.
    int before = 0;
    for (const Case& c : cases) {
        PlusSystem::SprayPlusUI({100, 100, 0}, c.total, ResourceType::Coin);
        // Read before any step, so the whole spray has to be launched inside the call.
        const std::vector<PlusPrefab*> flying = Flying();
        ASSERT_EQ(static_cast<int>(flying.size()), c.count) << c.total;
        for (PlusPrefab* p : flying) EXPECT_EQ(p->value(), c.value) << c.total;
        // 0.4 s into a flight of 0.5 s. The next step brings it to 0.6 s, past the arrival.
        StepSeconds(kFlight * 0.8f);
        EXPECT_EQ(Coins(), before) << c.total << ": nothing is paid before the pluses arrive";
        StepSeconds(kFlight * 0.4f);
        EXPECT_EQ(Coins(), before + c.paid) << c.total;
        EXPECT_TRUE(Flying().empty());
        before += c.paid;
    }
    // Pluses are pooled: the pool grew to the biggest spray in flight and no further.
    EXPECT_EQ(Pluses().size(), 49u);
    // With no pluses made at load, each pooled one has flown at least once, so pool and container
    // agree. The later sprays of 10 and 13 found enough idle ones.
    EXPECT_EQ(system->pool.size(), 49u);
}

// The shipped layer makes its pluses at load: play reuses them and grows the pool only past them.
class PrefilledPlusWorld : public PlusWorld {
protected:
    // The number has to be set first, because the base SetUp() hands it to the system.
    void SetUp() override {
        prefilled = 8;
        PlusWorld::SetUp();
    }
};

TEST_F(PrefilledPlusWorld, PlayReusesTheLoadedPlusesAndStillPaysEveryCoin) {
    ASSERT_EQ(system->pool.size(), 8u);
    EXPECT_TRUE(Pluses().empty()) << "made at load, they wait outside the UI until used";
    // Keeps the addresses of the eight loaded pluses, so the check below can tell a reused plus
    // from a new one.
    std::vector<PlusPrefab*> loaded;
    for (const Ref<PlusPrefab>& p : system->pool) {
        ASSERT_TRUE(p.Get());
        EXPECT_FALSE(p->gameObject()->activeInHierarchy());
        loaded.push_back(p.Get());
    }
    PlusSystem::SprayPlusUI({100, 100, 0}, 5, ResourceType::Coin);
    ASSERT_EQ(Flying().size(), 5u);
    for (PlusPrefab* p : Flying()) EXPECT_NE(std::find(loaded.begin(), loaded.end(), p), loaded.end());
    for (PlusPrefab* p : Flying()) EXPECT_EQ(p->transform()->parent(), container) << "used ones fly in the container";
    StepSeconds(kFlight * 1.2f);
    EXPECT_EQ(Coins(), 5);
    // All five earlier pluses have landed, so the eight loaded ones are free and four more are
    // made. That gives the twelve in the container below, and the balance goes from 5 to 17.
    PlusSystem::SprayPlusUI({100, 100, 0}, 12, ResourceType::Coin);  // more than the pool holds
    EXPECT_EQ(Flying().size(), 12u);
    StepSeconds(kFlight * 1.2f);
    EXPECT_EQ(Coins(), 17);
    EXPECT_EQ(Pluses().size(), 12u);
    EXPECT_TRUE(Flying().empty());
}

TEST_F(PlusWorld, EachPlusPaysItsOwnValueWhenItReachesTheCounter) {
    // Launched at 0 s and due at 0.5 s. The second leaves at 0.25 s and is due at 0.75 s, so the
    // check at 0.55 s finds only the first paid and the one at 0.8 s finds both.
    PlusSystem::CreateAPlusUI({100, 100, 0}, 3, ResourceType::Coin);
    StepSeconds(0.25f);
    PlusSystem::CreateAPlusUI({200, 300, 0}, 7, ResourceType::Coin);
    StepSeconds(0.3f);  // the first has arrived
    EXPECT_EQ(Coins(), 3);
    counter->SetPosition({0, 0, 0});  // the second keeps the target it was launched to
    StepSeconds(0.25f);
    EXPECT_EQ(Coins(), 10);
    for (PlusPrefab* p : Pluses()) {
        EXPECT_FALSE(p->gameObject()->activeSelf());
        // Both rest at the counter's old place, although it moved while the second was in the air.
        EXPECT_NEAR(p->myTransform->position().x, 900, 1e-3);
        EXPECT_NEAR(p->myTransform->position().y, 1800, 1e-3);
    }
}

TEST_F(PlusWorld, APlusShowsItsValueAndFliesAnArcFromItsStart) {
    GameObject* label = Make("Label", plusTemplate->transform());
    // Given to the template before any launch, so the plus made next comes with a label.
    plusTemplate->GetComponent<PlusPrefab>()->valueText = label->AddComponent<Text>();
    PlusSystem::CreateAPlusUI({100, 200, 0}, 12, ResourceType::Coin);
    ASSERT_EQ(Flying().size(), 1u);
    PlusPrefab* plus = Flying()[0];
    EXPECT_EQ(plus->valueText->text(), "+12");
    EXPECT_EQ(plus->movement.From, Vector3(100, 200, 0));
    EXPECT_EQ(plus->movement.To, Vector3(900, 1800, 0));
    // The bend of the arc is at most 150 / 800 of the screen height from the start.
    EXPECT_LE((plus->movement.Middle1 - plus->movement.From).magnitude(), 0.1875f * 1920 + 1e-3f);
    // The two middle points are one and the same, so a single point shapes the arc.
    EXPECT_EQ(plus->movement.Middle1, plus->movement.Middle2);
}

TEST_F(PlusWorld, SceneCoinsFlyToTheCounterBeforeTheyPay) {
    // The coin lies in the world and its flight starts on screen, so a main camera is needed. A
    // world launch without one pays at once, and the zero balance below would not be seen.
    MakeCamera();
    auto* coin = Make("Coin")->AddComponent<ResourceManager_Coin>();
    coin->Collect();
    EXPECT_EQ(Coins(), 0);
    ASSERT_EQ(Flying().size(), 1u);
    StepSeconds(kFlight + 0.1f);
    EXPECT_EQ(Coins(), 1);

    // Without a plus system the coin pays at once again.
    Object::Destroy(system->gameObject());
    // The destroyed system is gone only after a frame, so the hook is checked after this step.
    Step();
    // The hook is static and outlives the system that set it. It has to be empty by now, or the
    // next Collect() would go to a destroyed object.
    EXPECT_FALSE(ResourceManager_Coin::launchPlus);
    Make("Coin2")->AddComponent<ResourceManager_Coin>()->Collect();
    EXPECT_EQ(Coins(), 2);
}

TEST_F(PlusWorld, ACounterPopsOnceForEveryArrival) {
    GameObject* popObject = Make("Pop");
    auto* pop = popObject->AddComponent<CoinPop>();
    pop->ObjectToScale = counter;
    // Longer than the whole test, so waiting pops are not dropped before they are counted.
    pop->ResetTimer = 5.0f;
    PlusSystem::SprayPlusUI({100, 100, 0}, 3, ResourceType::Coin);
    // Just after the landing: with two pops waiting the first one lasts 0.1 s, so it is still
    // playing 0.02 s in.
    StepSeconds(kFlight + 0.02f);
    EXPECT_TRUE(pop->activated());
    EXPECT_EQ(pop->Count, 2);  // one playing, two waiting
}

TEST_F(PlusWorld, BrokenSetUpsNeverSwallowEarnedCoins) {
    // A record without its counter: logged, and the value is paid at once.
    manager->GetType(ResourceType::Coin)->Destination = nullptr;
    // No step follows, so the balance check shows that the value is paid within the call. The
    // balance then runs on through the three cases: 50, 54, 56.
    PlusSystem::SprayPlusUI({100, 100, 0}, 50, ResourceType::Coin);
    EXPECT_EQ(Coins(), 50);
    EXPECT_TRUE(LogContains("resource 'Coins' (Coin) has no Destination"));
    EXPECT_TRUE(Flying().empty());

    // A template without a plus component.
    manager->GetType(ResourceType::Coin)->Destination = counter;
    manager->GetType(ResourceType::Coin)->Prefab = Make("NotAPlus");
    PlusSystem::CreateAPlusUI({100, 100, 0}, 4, ResourceType::Coin);
    EXPECT_EQ(Coins(), 54);
    EXPECT_TRUE(LogContains("has no PlusPrefab"));

    // A world launch without a main camera.
    manager->GetType(ResourceType::Coin)->Prefab = plusTemplate;
    // The record is whole again, so the camera is the one part that is lacking.
    PlusSystem::CreateAPlusWorld({0, 0, 0}, 2, ResourceType::Coin);
    EXPECT_EQ(Coins(), 56);
    EXPECT_TRUE(LogContains("no main camera"));
}

TEST_F(PlusWorld, TheCameraFormNeedsAnEarlierSetUp) {
    Camera* cam = MakeCamera();
    // No coin has been launched in this world yet, so this form has nothing to work with: no plus
    // flies and no value is paid, even after a full flight time.
    PlusSystem::CreateAPlusWorld({0, 0, 0}, cam, 5, ResourceType::Coin);
    StepSeconds(kFlight + 0.1f);
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(Flying().empty());

    PlusSystem::CreateAPlusUI({0, 0, 0}, 1, ResourceType::Coin);  // sets the coin up
    PlusSystem::CreateAPlusWorld({0, 0, 0}, cam, 5, ResourceType::Coin);
    ASSERT_EQ(Flying().size(), 2u);
    const Vector3 screen = cam->WorldToScreenPoint({0, 0, 0});
    // Index 1 is the camera launch, because the plus that set the coin up was made first.
    EXPECT_NEAR(Flying()[1]->movement.From.x, screen.x, 1e-3);
    // Both land together, 1 + 5 = 6. The earlier call without a set-up adds nothing.
    StepSeconds(kFlight + 0.1f);
    EXPECT_EQ(Coins(), 6);
}

TEST_F(PlusWorld, DelayedRemoveTakesOneCoin) {
    manager->AddResource(ResourceType::Coin, 3);
    // Called directly and checked without a step, so the coin is taken inside the call.
    system->DelayedRemove();
    EXPECT_EQ(Coins(), 2);
}

// --- the shipped prefabs ---

class ShippedEffectsTest : public PlusWorld {
protected:
    // A member and not a local, so the callback handed to the shower still has a valid target if
    // it runs after the test body has returned.
    bool showerDone = false;
    void SetUp() override {
        PlusWorld::SetUp();
        AssetDatabase::SetContentRoot(SourceDir() + "/content");
    }
    // Builds the objects of one prefab file and turns each data error into a test failure. Returns
    // the root, or null unless there is exactly one, so callers must check before use.
    GameObject* Load(const std::string& name) {
        const std::string file = "prefabs/ui/effects/" + name + ".json";
        std::ifstream in(SourceDir() + "/content/" + file);
        std::stringstream text;
        text << in.rdbuf();
        DataErrors errors;
        std::vector<GameObject*> roots;
        EXPECT_TRUE(LoadObjectsFromText(text.str(), file, nullptr, errors, &roots));
        for (const auto& e : errors.list()) ADD_FAILURE() << e.ToString();
        return roots.size() == 1 ? roots[0] : nullptr;
    }
};

TEST_F(ShippedEffectsTest, TheLayerShowerAndPopWorkAsShipped) {
    GameObject* layer = Load("plus_layer");
    GameObject* pop = Load("coin_counter_pop");
    GameObject* shower = Load("coin_shower");
    // Stops here if a prefab is missing, since the pointers are used without checks from now on.
    ASSERT_TRUE(layer && pop && shower);
    Transform* tmpl = layer->transform()->Find("PlusCoinTemplate");
    ASSERT_TRUE(tmpl);
    EXPECT_FALSE(tmpl->gameObject()->activeSelf());  // a template waits hidden
    pop->transform()->SetPosition({900, 1800, 0});
    Resource* coins = manager->GetType(ResourceType::Coin);
    coins->Prefab = tmpl->gameObject();
    coins->Container = layer->GetComponent<RectTransform>();
    coins->Destination = pop->GetComponent<RectTransform>();
    // The fixture's own plus system still exists, but the loaded layer has taken over as the
    // instance, so the launches below go through the shipped one.
    EXPECT_EQ(PlusSystem::instance.Get(), layer->GetComponent<PlusSystem>());

    // ceil(sqrt(60 / 2)) is 6, which divides 60 at once, hence ten pluses of 6.
    PlusSystem::SprayPlusUI({540, 300, 0}, 60, ResourceType::Coin);  // 10 pluses of 6
    std::vector<PlusPrefab*> flying;
    // Pluses() walks the fixture's container, and these fly under the loaded layer, so they are
    // gathered here.
    for (Transform* c : layer->transform()->children())
        if (auto* p = c->gameObject()->GetComponent<PlusPrefab>(); p && p->activated()) flying.push_back(p);
    ASSERT_EQ(flying.size(), 10u);
    EXPECT_EQ(flying[0]->valueText->text(), "+6");
    // A label or rectangle still shared with the template would make all ten pluses write and move
    // the same one.
    EXPECT_TRUE(flying[0]->valueText->transform()->IsChildOf(flying[0]->transform()));  // its own label
    EXPECT_EQ(flying[0]->myTransform.Get(), flying[0]->gameObject()->GetComponent<RectTransform>());
    StepSeconds(1.0f);
    EXPECT_EQ(Coins(), 60);
    EXPECT_TRUE(pop->GetComponent<CoinPop>()->activated());

    auto* animation = shower->GetComponent<CoinUIAnimation>();
    // Read from the shipped profile, so the count can be tuned in the data without breaking the
    // sum below, where each showered coin is worth 1.
    const int showered = animation->profile->CoinCount();
    EXPECT_GT(showered, 0);
    animation->Open([this] { showerDone = true; });
    StepSeconds(3.0f);
    EXPECT_TRUE(showerDone);
    EXPECT_EQ(Coins(), 60 + showered);
}

// --- counter pop ---

class CoinPopTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        GameObject* go = Make("Counter");
        rect = go->AddComponent<RectTransform>();
        pop = go->AddComponent<CoinPop>();
        pop->ObjectToScale = rect;
        pop->scaleAnimation.From = {1, 1, 1};
        pop->scaleAnimation.To = {2, 2, 2};
        pop->scaleAnimation.Curve = AnimationCurve({{0, 0}, {0.5f, 1}, {1, 0}});  // out and back
        pop->ResetTimer = 5.0f;
    }
    // Requests n pops at once, then records when each pop starts until the queue is done.
    std::vector<float> PopDurations(int n, float dt = 0.001f) {
        // The first request starts to play and the others wait, so ten requests leave a Count of
        // 9.
        for (int i = 0; i < n; ++i) CoinPop::Pop();
        std::vector<float> starts{0.0f};
        int waiting = pop->Count;
        float t = 0.0f;
        // The time limit ends the loop even if the queue never runs dry.
        while (pop->activated() && t < 5.0f) {
            Step(1, dt);
            t += dt;
            // A drop in Count marks the moment the next pop begins, known to within one step. Two
            // starts in one step would count as one, so dt must stay well below the shortest pop
            // of 0.03 s.
            if (pop->Count < waiting) starts.push_back(t);
            waiting = pop->Count;
        }
        // Closes the last pop, so that n starts give n durations.
        starts.push_back(t);
        std::vector<float> durations;
        for (size_t i = 1; i < starts.size(); ++i) durations.push_back(starts[i] - starts[i - 1]);
        return durations;
    }
    RectTransform* rect = nullptr;
    CoinPop* pop = nullptr;
};

TEST_F(CoinPopTest, ALongQueuePlaysFasterDownToThirtyMilliseconds) {
    // While k pops wait, the playing one lasts 0.2 / k s, at least 0.03 s; alone 0.2 s.
    const float expected[] = {0.03f, 0.03f, 0.03f, 0.2f / 6, 0.2f / 5, 0.2f / 4, 0.2f / 3, 0.1f, 0.2f, 0.2f};
    const std::vector<float> got = PopDurations(10);
    ASSERT_EQ(got.size(), std::size(expected));
    // The margin covers the steps of 0.001 s by which a start can be seen late.
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], 0.0025f) << "pop " << i;
    EXPECT_EQ(rect->localScale(), Vector3(1, 1, 1));  // each pop ends where it started
}

TEST_F(CoinPopTest, WaitingPopsAreDroppedWhenRequestsStop) {
    pop->ResetTimer = 0.1f;
    const std::vector<float> got = PopDurations(10);
    // The durations add up to the time until the counter went idle. A dropped queue also lowers
    // Count and looks like a start, but that does not change the sum.
    float total = 0;
    for (float d : got) total += d;
    // Played to the end, ten pops would take about 0.78 s, so staying under 0.31 s shows that the
    // waiting ones were dropped.
    EXPECT_LT(total, 0.1f + 0.2f + 0.01f);  // dropped after 0.1 s, the playing pop finishes
    EXPECT_EQ(pop->Count, 0);
    EXPECT_FALSE(pop->activated());
}

TEST_F(CoinPopTest, WithoutACounterPopsAreIgnored) {
    // Removed at once and not at the end of the frame, so the request on the next line already
    // finds no counter.
    Object::DestroyImmediate(pop->gameObject());
    CoinPop::Pop();  // no counter in the scene
    Step();
    EXPECT_FALSE(CoinPop::instance);
}

// --- coin shower ---

class CoinShowerTest : public PlusWorld {
protected:
    void SetUp() override {
        PlusWorld::SetUp();
        // Three coins, 0.1 s apart: they leave at 0, 0.1 and 0.2 s.
        profileAsset.CoinCount = 3;
        profileAsset.Delay = 0.1f;
        GameObject* go = Make("Shower");
        auto* spawn = go->AddComponent<RectTransform>();
        spawn->SetPosition({540, 400, 0});
        holder = go->AddComponent<CoinProfileHolder>();
        holder->profile = &profileAsset;
        shower = go->AddComponent<CoinUIAnimation>();
        shower->SpawnPoint = spawn;
        // The shower is given the holder, not the profile itself, so a test can swap or remove the
        // profile through the holder.
        shower->profile = holder;
        shower->WaitTime = 0.3f;
    }
    void TearDown() override {
        // The time scale is global, so a zero left behind would freeze the tests that run after
        // this one.
        Time::SetTimeScale(1.0f);
        PlusWorld::TearDown();
    }
    CoinAnimationProfile profileAsset;
    CoinProfileHolder* holder = nullptr;
    CoinUIAnimation* shower = nullptr;
    // Hides the journal of the bus world, so it holds only what the shower's callbacks write.
    Journal journal;
};

TEST_F(CoinShowerTest, CoinsLeaveOneByOneOnRealTimeThenTheShowerCompletes) {
    Time::SetTimeScale(0.0f);  // a paused end screen still showers
    // Set on the template before the first launch, so the pluses take it over. On scaled time they
    // would hang in the air at a scale of zero and never pay.
    plusTemplate->GetComponent<PlusPrefab>()->movement.Timer.UnScaledTime = true;
    shower->Open([this] { journal.Add("done"); });
    // The first coin leaves inside Open(), without waiting for a delay or a frame.
    EXPECT_EQ(Flying().size(), 1u);
    EXPECT_EQ(Flying()[0]->movement.From, Vector3(540, 400, 0));
    StepSeconds(0.15f);
    EXPECT_EQ(Flying().size(), 2u);
    StepSeconds(0.1f);
    EXPECT_EQ(Flying().size(), 3u);
    StepSeconds(0.3f);  // 0.55 s: the last delay (0.1) and WaitTime (0.3) end at 0.6
    EXPECT_EQ(journal.Joined(), "");
    StepSeconds(0.2f);
    EXPECT_EQ(journal.Joined(), "done");
    // 1.25 s in all. The last coin left at 0.2 s and landed at about 0.7 s, so the three are paid.
    StepSeconds(0.5f);
    EXPECT_EQ(Coins(), 3);
    shower->Close([this] { journal.Add("closed"); });
    StepSeconds(1.0f);
    EXPECT_EQ(journal.Joined(), "done");  // a close never calls back
}

TEST_F(CoinShowerTest, AnEmptyProfileWaitsAndCompletes) {
    struct Case {
        const char* name;
        bool withProfile;
    };
    for (const Case c : {Case{"zero coins", true}, Case{"no profile", false}}) {
        profileAsset.CoinCount = 0;
        holder->profile = c.withProfile ? &profileAsset : nullptr;
        journal.Clear();
        // Back to closed for the second case, since opening an animation that is already open
        // calls back at once and would skip the wait.
        shower->ForceClose();
        shower->Open([this] { journal.Add("done"); });
        // With no coins there is no delay to add, so only WaitTime counts: 0.25 s is before its
        // 0.3 s and the next step, to 0.35 s, is after it.
        StepSeconds(0.25f);
        EXPECT_EQ(journal.Joined(), "") << c.name;
        StepSeconds(0.1f);
        EXPECT_EQ(journal.Joined(), "done") << c.name;
        EXPECT_TRUE(Flying().empty()) << c.name;
    }
}

}  // namespace
}  // namespace heft::test
