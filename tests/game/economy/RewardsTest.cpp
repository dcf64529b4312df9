/*
 * Checks the coin rewards and the holders that choose among rewards: how an amount is made, and
 * what a holder gives when rewards are unavailable, used up or missing. Rewards are built in
 * memory under a path and owned by the fixture, with a switchable one wherever only availability
 * matters. The ordered holders keep their position in GamePrefs under a key that starts with the
 * asset's name, so tests compare the stored index as well as the reward returned. Bus messages
 * have to be fired before the journal is read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/economy/EconomyTypes.h"
#include "game/economy/FakeCoinReward.h"
#include "game/economy/FirstAvailableRewardHolder.h"
#include "game/economy/FixedCoinReward.h"
#include "game/economy/MultipleRewardsHolder.h"
#include "game/economy/OrderedListRewardsHolder.h"
#include "game/economy/OrderedRewardsHolder.h"
#include "game/economy/RandomCoinReward.h"
#include "game/economy/RewardMessages.h"
#include "game/economy/SingleRewardHolder.h"
#include "tests/game/core/BusFixture.h"

namespace heft::test {
namespace {

// A fixed coin reward whose availability a test switches.
class SwitchReward final : public CoinReward {
public:
    bool available = true;
    int GetAmount() override { return 1; }
    bool StillAvailable() override { return available; }
};

class RewardsTest : public BusWorld {
protected:
    void SetUp() override {
        BusWorld::SetUp();
        RegisterEconomyTypes(TypeRegistry::Instance());
        log = Make("Log")->AddComponent<Recorder>();
        log->journal = &journal;
        log->label = "bus";
        Step();
    }
    // The path matters because a holder's prefs key follows from it: "rewards/skip.json" leads to
    // "skipCurrentIndex". Two holders given one name therefore share a stored index. The returned
    // pointer stays valid for the fixture's lifetime, since a growing vector moves only the
    // unique_ptrs.
    template <class T>
    T* Asset(const std::string& name) {
        auto a = std::make_unique<T>();
        a->SetPath("rewards/" + name + ".json");
        T* raw = a.get();
        assets.push_back(std::move(a));
        return raw;
    }
    SwitchReward* Switch(const std::string& name, bool available = true) {
        SwitchReward* r = Asset<SwitchReward>(name);
        r->available = available;
        return r;
    }
    void Deliver() { bus->FireMessages(); }

    Recorder* log = nullptr;
    std::vector<std::unique_ptr<heft::Asset>> assets;
};

TEST_F(RewardsTest, CoinRewardsAnnounceWithoutAddingCoins) {
    Msg::AddListener<Reward_Msg>(log, &Recorder::OnAny);
    Msg::AddListener<Reward_Coin_Rewarded>(log, &Recorder::OnAny);
    auto* fixed = Asset<FixedCoinReward>("fixed");
    fixed->amount = 25;
    std::vector<float> done;
    EXPECT_TRUE(fixed->GiveReward({}, true, [&](float v) { done.push_back(v); }));
    fixed->Rewarded("EndScreen");
    // The callback runs twice over GiveReward and Rewarded together, with 1.0 both times, so a
    // caller must cope with more than one call.
    EXPECT_EQ(done, (std::vector<float>{1.0f, 1.0f}));
    EXPECT_TRUE(LogContains("REWARDED: Coin 25"));
    EXPECT_EQ(fixed->GetValue(), "25");

    auto* fake = Asset<FakeCoinReward>("fake");
    fake->FakeAmount = 999;
    done.clear();
    EXPECT_TRUE(fake->GiveReward({}, true, [&](float v) { done.push_back(v); }));
    // A fake reward still returns true from GiveReward, but its callback gets 0.0, whatever
    // FakeAmount says.
    EXPECT_EQ(done, (std::vector<float>{0.0f}));
    Deliver();
    // Both rewards were given before this delivery, yet the journal holds a single pair of
    // messages.
    EXPECT_EQ(journal.Joined(), "bus:Reward_Msg bus:Reward_Coin_Rewarded");
}

TEST_F(RewardsTest, ARandomCoinRewardDrawsOncePerRun) {
    auto* r = Asset<RandomCoinReward>("random");
    r->MinAmount = 10;
    r->MaxAmount = 20;
    const int first = r->GetAmount();
    EXPECT_GE(first, 10);
    // The range is half open: 10 can be drawn, 20 cannot.
    EXPECT_LT(first, 20);
    r->ResetReward();
    // ResetReward must not cause a new draw, so all twenty reads have to match the first amount.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(r->Amount(), first);
    auto* same = Asset<RandomCoinReward>("same");
    // Equal bounds leave the half-open range empty; the bound itself is then the amount.
    same->MinAmount = same->MaxAmount = 7;
    EXPECT_EQ(same->GetAmount(), 7);
}

TEST_F(RewardsTest, OrderedHolderStaysOnItsLastOrLoops) {
    struct Case {
        bool loop;
        int advances;
        int index;
    };
    // With three rewards, five advances without looping stop at index 2, while looping turns three
    // advances into index 0 and four into index 1.
    for (const Case& c : {Case{false, 5, 2}, Case{true, 3, 0}, Case{true, 4, 1}, Case{false, 1, 1}}) {
        SCOPED_TRACE(std::to_string(c.loop) + " " + std::to_string(c.advances));
        // Each case makes a holder of the same name, so the index stored by the previous case must
        // go first.
        GamePrefs::DeleteAll();
        auto* h = Asset<OrderedRewardsHolder>("ordered");
        h->Loop = c.loop;
        h->Rewards = {Switch("a"), Switch("b"), Switch("c")};
        for (int i = 0; i < c.advances; ++i) h->Advance();
        EXPECT_EQ(h->GetCurrentIndex(), c.index);
        EXPECT_EQ(GamePrefs::GetInt("orderedCurrentIndex", -1), c.index);
        EXPECT_EQ(h->GetNextReward(), h->Rewards[static_cast<size_t>(c.index)].Get());
    }
}

TEST_F(RewardsTest, OrderedHolderSkipsOneUnavailableReward) {
    auto* h = Asset<OrderedRewardsHolder>("skip");
    auto* backup = Switch("backup");
    h->BackupReward = backup;
    SwitchReward* a = Switch("a", false);
    SwitchReward* b = Switch("b");
    h->Rewards = {a, b, Switch("c")};
    // Asked directly: the current one is gone, the next one is given and the index moved to it.
    EXPECT_EQ(h->OnGetNextReward(), b);
    EXPECT_EQ(GamePrefs::GetInt("skipCurrentIndex", -1), 1);
    // Through GetNextReward an unavailable current reward means the backup.
    b->available = false;
    // The reward after b is still available but is not tried on this path.
    EXPECT_EQ(h->GetNextReward(), backup);
    h->Clear();
    EXPECT_EQ(h->GetCurrentIndex(), 0);
}

TEST_F(RewardsTest, OrderedHolderWithoutRewardsIsReportedAndGivesItsBackup) {
    auto* h = Asset<OrderedRewardsHolder>("empty");
    h->BackupReward = Switch("backup");
    EXPECT_EQ(h->GetNextReward(), h->BackupReward.Get());
    EXPECT_TRUE(LogContains("OrderedRewardsHolder 'empty': no rewards configured"));
    // With nothing to step through, advancing must leave the index at 0.
    h->Advance();
    EXPECT_EQ(h->GetCurrentIndex(), 0);
}

TEST_F(RewardsTest, OrderedListHolderWalksListsThenGivesItsBackup) {
    auto* h = Asset<OrderedListRewardsHolder>("lists");
    SwitchReward *a = Switch("a"), *b = Switch("b"), *c = Switch("c"), *backup = Switch("backup");
    h->BackupReward = backup;
    h->Rewards = {RewardList{{a, b}}, RewardList{{c}}};
    std::vector<Reward*> given;
    // The lists are walked as one sequence. After b the main index becomes 1 and after c it
    // becomes 2; the two backup rounds still advance it, to 3 and then 4.
    for (int i = 0; i < 5; ++i) {
        given.push_back(h->GetNextReward());
        h->Advance();
    }
    EXPECT_EQ(given, (std::vector<Reward*>{a, b, c, backup, backup}));
    EXPECT_EQ(GamePrefs::GetInt("listsMainIndex", -1), 4);
    h->Clear();
    // Clear takes the holder back to the first reward of the first list, and GetRewardsList
    // returns just that current list.
    EXPECT_EQ(h->GetNextReward(), a);
    EXPECT_EQ(h->GetRewardsList(), (std::vector<Reward*>{a, b}));
}

TEST_F(RewardsTest, FirstAvailableAndSingleHolders) {
    auto* first = Asset<FirstAvailableRewardHolder>("first");
    SwitchReward *a = Switch("a", false), *b = Switch("b");
    first->Rewards = {a, b};
    // The scan goes in list order, so b is reached only because a is switched off.
    EXPECT_EQ(first->GetNextReward(), b);
    b->available = false;
    first->BackupReward = Switch("backup");
    EXPECT_EQ(first->GetNextReward(), first->BackupReward.Get());

    auto* single = Asset<SingleRewardHolder>("single");
    single->reward = a;
    EXPECT_EQ(single->GetNextReward(), nullptr);  // unavailable and no backup: the caller copes
    a->available = true;
    EXPECT_EQ(single->GetNextReward(), a);
}

TEST_F(RewardsTest, MultipleHolderRepeatsTheLastHolderToFillItsCount) {
    SwitchReward *a = Switch("a"), *b = Switch("b");
    auto* one = Asset<SingleRewardHolder>("one");
    one->reward = a;
    auto* two = Asset<SingleRewardHolder>("two");
    two->reward = b;
    auto* many = Asset<MultipleRewardsHolder>("many");
    many->holders = {one, two};
    many->RewardsCount = 4;
    // Two holders fill the first two places, then the last one is asked again until the count of 4
    // is met.
    EXPECT_EQ(many->GetRewardsList(), (std::vector<Reward*>{a, b, b, b}));
    // This holder only hands out lists: a single reward is null and the index is -1.
    EXPECT_EQ(many->GetNextReward(), nullptr);
    EXPECT_EQ(many->GetCurrentIndex(), -1);

    // Holders running dry end the list short instead of looping for ever.
    b->available = false;
    EXPECT_EQ(many->GetRewardsList(), (std::vector<Reward*>{a}));
    many->holders.clear();
    // The count is still 4 here, but without holders there is nobody to ask.
    EXPECT_TRUE(many->GetRewardsList().empty());
}

}  // namespace
}  // namespace heft::test
