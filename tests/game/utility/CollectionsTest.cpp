/*
 * Checks the list and dictionary helpers, mostly by comparing whole contents after a chain of
 * edits, so many expectations depend on the lines above them. Random results are tested by
 * properties such as membership or coverage rather than by exact picks. Bad input is expected to
 * give a default value, -1 or no change, in several cases with a log entry that the test looks
 * for. The last test covers a manager that creates its own single instance on request.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <string>

#include "engine/math/Random.h"
#include "engine/reflect/Serialize.h"
#include "game/utility/IndexList.h"
#include "game/utility/IterableDictionary.h"
#include "game/utility/ListUtility.h"
#include "game/utility/Manager.h"
#include "game/utility/ModifiableList.h"
#include "game/utility/SerializableList.h"
#include "tests/support/TestWorld.h"

namespace heft {
namespace {

class CollectionsTest : public test::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // A fixed seed before each test makes the random picks repeatable from run to run.
        Random::InitState(5);
    }
};

// A correct shuffle may return the input order, with a chance of 1 in 40320 for eight items. So
// one changed order in five rounds is enough, while each round must still be a permutation.
TEST_F(CollectionsTest, RandomizeIsAPermutationAndLeavesTheInput) {
    const std::vector<int> input{1, 2, 3, 4, 5, 6, 7, 8};
    bool reordered = false;
    for (int round = 0; round < 5; ++round) {
        std::vector<int> out = ListUtility::Randomize(input);
        EXPECT_TRUE(std::is_permutation(out.begin(), out.end(), input.begin(), input.end()));
        reordered |= out != input;
    }
    EXPECT_TRUE(reordered);
    EXPECT_EQ(input, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(CollectionsTest, RandomPicksCoverTheListAndHonourExclusions) {
    std::vector<int> list{10, 20, 30};
    std::set<int> seen;
    // The chance of missing one of three values in 200 even draws is practically zero.
    for (int i = 0; i < 200; ++i) seen.insert(ListUtility::GetRandom(list));
    EXPECT_EQ(seen, (std::set<int>{10, 20, 30}));
    // Excluding 10 and 30 leaves 20 as the sole choice; 99 is not in the list and has no effect.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(ListUtility::GetRandomExclude(list, {10, 30, 99}), 20);
    std::vector<int> dup{1, 2, 1, 2};
    // The value 2 sits at positions 1 and 3 and either may come back, so the check looks at the
    // element found there, not at the index.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(dup[static_cast<size_t>(ListUtility::GetRandomIndexOf(dup, 2))], 2);
    EXPECT_EQ(ListUtility::GetRandomIndexOf(dup, 3), -1);
    int picked = ListUtility::GetRandomAndRemove(list);
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(std::count(list.begin(), list.end(), picked), 0);
    // Taking the first from {1, 2, 1, 2} leaves {2, 1, 2}, and taking the last then leaves {2, 1}.
    EXPECT_EQ(ListUtility::GetFirstAndRemove(dup), 1);
    EXPECT_EQ(ListUtility::GetLastAndRemove(dup), 2);
    EXPECT_EQ(dup, (std::vector<int>{2, 1}));
    EXPECT_TRUE(ListUtility::ContainsOneOf(dup, {7, 1}));
    EXPECT_FALSE(ListUtility::ContainsOneOf(dup, {7, 8}));
    EXPECT_EQ(ListUtility::ToList<float>(std::vector<int>{1, 2}), (std::vector<float>{1.0f, 2.0f}));
}

// With nothing to pick, the helpers return the default of the element type: an empty string or 0.
// A caller cannot tell that 0 from a real element by the value alone.
TEST_F(CollectionsTest, EmptyPicksLogInsteadOfCrashing) {
    std::vector<std::string> empty;
    EXPECT_EQ(ListUtility::GetRandom(empty), "");
    EXPECT_EQ(ListUtility::GetRandomExclude(std::vector<int>{4, 5}, {4, 5}), 0);  // all excluded
    EXPECT_EQ(ListUtility::GetFirstAndRemove(empty), "");
    EXPECT_EQ(ListUtility::GetLastAndRemove(empty), "");
    EXPECT_TRUE(LogContains("ListUtility.GetRandomExclude"));
    // A null list counts as empty but is also logged, unlike a list that merely has no elements.
    EXPECT_TRUE(ListUtility::IsEmpty<int>(nullptr));
    EXPECT_TRUE(LogContains("List is null"));
    std::vector<int> one{1};
    EXPECT_FALSE(ListUtility::IsEmpty(&one));
    EXPECT_EQ(ListUtility::Format({3, 4}), " { 3 }  { 4 } ");
}

// The walk runs from the last entry to the first. Removing the current or a visited entry shifts
// only entries already passed, and Add appends behind the walk, so nothing is skipped or repeated.
// Here 4 and 2 go and 99 joins at the end.
TEST_F(CollectionsTest, ModifiableListToleratesEditsDuringItsWalk) {
    ModifiableList<int> list({1, 2, 3, 4, 5});
    std::vector<int> visited;
    list.ForEach([&](int v) {
        visited.push_back(v);
        if (v % 2 == 0) list.Remove(v);  // the current entry
        if (v == 3) list.Add(99);        // not visited in this walk
    });
    EXPECT_EQ(visited, (std::vector<int>{5, 4, 3, 2, 1}));
    EXPECT_EQ(list.ToList(), (std::vector<int>{1, 3, 5, 99}));
    // Removing an already visited entry too.
    ModifiableList<int> other({1, 2, 3});
    std::vector<int> seen;
    // At value 2 both 2 and 3 are removed, leaving {1}; the walk must go on to 1 without reading
    // past the shorter list.
    other.ForEach([&](int v) {
        seen.push_back(v);
        if (v == 2) {
            other.Remove(2);
            other.Remove(3);
        }
    });
    EXPECT_EQ(seen, (std::vector<int>{3, 2, 1}));
    list.RemoveAll([](int v) { return v > 2; });
    EXPECT_EQ(list.ToList(), (std::vector<int>{1}));
    EXPECT_EQ(ModifiableList<int>({1, 2, 3, 4}).Select([](int v) { return v % 2 == 1; }), (std::vector<int>{1, 3}));
}

TEST_F(CollectionsTest, SerializableListsWrapTheirList) {
    StringList names(std::vector<std::string>{"a", "b"});
    names.Add("c");
    EXPECT_TRUE(names.Remove("a"));
    names.RemoveAt(5);  // out of range: ignored
    EXPECT_EQ(names.Count(), 2);
    std::string joined;
    names.ForEach([&](std::string& s) { joined += s; });
    EXPECT_EQ(joined, "bc");
    SerializableListBase<int> a, b;
    a.Add(1);
    b.Add(1);
    EXPECT_EQ(a, b);
    // Lists that compare equal must hash alike, or they would fail as keys in unordered
    // containers.
    EXPECT_EQ(std::hash<SerializableListBase<int>>()(a), std::hash<SerializableListBase<int>>()(b));
    b.Add(2);
    EXPECT_FALSE(a == b);
}

// Positions follow insertion order, and removing a key closes the gap: after "z" goes, "a" is at
// 0. The ignored duplicate leaves the first value, so GetFirst gives 2 and not 9.
TEST_F(CollectionsTest, IterableDictionaryKeepsKeysInStep) {
    IterableDictionary<std::string, int> d;
    d.Add("z", 1);
    d.Add("a", 2);
    d.Add("m", 3);
    d.Add("a", 9);  // duplicate ignored
    EXPECT_EQ(d.At(0).first, "z");
    EXPECT_EQ(*d.At(2).second, 3);
    EXPECT_TRUE(d.Remove("z"));
    EXPECT_EQ(d.At(0).first, "a");
    EXPECT_EQ(d.GetFirst(), 2);
    std::string order;
    d.ForEach([&](const std::string& k, int) { order += k; });
    EXPECT_EQ(order, "am");
    int v = d.GetRandomAndRemove();
    EXPECT_EQ(d.Count(), 1);
    EXPECT_EQ(d.Keys().size(), 1u);
    // One entry is left and its value differs from the removed one, so a match would mean the key
    // list and the map had drifted apart.
    EXPECT_NE(d.GetRandom(), v);
    d.Clear();
    EXPECT_EQ(d.GetRandom(), 0);  // logged, no crash
    EXPECT_TRUE(LogContains("IterableDictionary.GetRandom"));
}

TEST_F(CollectionsTest, IterableDictionaryFromDataBuildsItsKeysOnFirstUse) {
    IterableDictionary<std::string, float> d;
    ErrorListContext ctx;
    ASSERT_TRUE(d.ReadJson(nlohmann::json::parse(R"([{"key": "b", "value": 2}, {"key": "a", "value": 1}])"), ctx));
    EXPECT_EQ(d.At(0).first, "b");  // file order
    EXPECT_EQ(*d.At(1).second, 1.0f);
    nlohmann::json out;
    d.WriteJson(out);
    EXPECT_EQ(out.size(), 2u);
    // An object instead of an array of key and value pairs is refused, and the earlier entries are
    // dropped as well, so a failed read leaves the dictionary empty.
    EXPECT_FALSE(d.ReadJson(nlohmann::json::parse(R"({"b": 2})"), ctx));
    EXPECT_EQ(d.Count(), 0);
    EXPECT_TRUE(d.Keys().empty());
}

// Remove takes out the first match only: (1,2), (3,4), (1,2) becomes (3,4), (1,2).
TEST_F(CollectionsTest, IndexListPairs) {
    IndexList l;
    EXPECT_TRUE(l.initialized);
    l.Add(1, 2);
    l.Add({3, 4});
    l.Add(1, 2);
    EXPECT_EQ(l.IndexOf(1, 2), 0);
    EXPECT_EQ(l.IndexOf(5, 5), -1);
    EXPECT_TRUE(l.Remove(1, 2));
    EXPECT_EQ(l.GetIndex(0), IndexList::Pair(3, 4));
    IndexList more;
    more.AddRange(l);
    EXPECT_EQ(more.Count(), 2);
    std::vector<IndexList::Pair> pairs;
    for (IndexList::Pair p : more) pairs.push_back(p);
    EXPECT_EQ(pairs, (std::vector<IndexList::Pair>{{3, 4}, {1, 2}}));
    more.yIndexes.pop_back();  // damaged data: the unmatched x is not a pair
    EXPECT_EQ(more.Count(), 1);
    l.Clear();
    EXPECT_FALSE(l.Contains(3, 4));
}

class Counter : public Manager<Counter> {};

// Asking HasInstance creates nothing, while instance() builds the object on first use and returns
// the same one later.
TEST_F(CollectionsTest, ManagerCreatesItselfUnderManagers) {
    EXPECT_FALSE(Counter::HasInstance());
    Counter* c = Counter::instance();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(Counter::instance(), c);
    EXPECT_EQ(c->gameObject()->name(), "Counter");
    ASSERT_NE(c->transform()->parent(), nullptr);
    EXPECT_EQ(c->transform()->parent()->gameObject()->name(), "Managers");
    Counter* other = Make("Other")->AddComponent<Counter>();
    Counter::SetInstance(other);  // one exists: kept
    EXPECT_EQ(Counter::instance(), c);
    Object::Destroy(c->gameObject());
    // The destroyed manager is gone after this step, which frees the place for the second
    // SetInstance to take effect.
    Step();
    Counter::SetInstance(other);
    EXPECT_EQ(Counter::instance(), other);
}

}  // namespace
}  // namespace heft
