/*
 * Pins how RemoteSpawner picks a level template and how Level reports its name and its repeat
 * state. A typical choice test stores CurrentLevel in GamePrefs, builds a spawner over the
 * templates, lets one Step run and reads the name of what was spawned. Random picks are checked
 * against a second implementation of the seeded generator, with the level number as the seed.
 * Prefs and remote values outlive a single spawner, so the table of choices clears both before
 * each row.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/data/AssetDatabase.h"
#include "engine/data/Prefab.h"
#include "engine/data/SceneLoader.h"
#include "game/core/Configs.h"
#include "game/core/InvokeEventOnMessage.h"
#include "game/core/Level.h"
#include "game/core/RemoteSpawner.h"
#include "tests/game/core/BusFixture.h"
#include "tests/game/core/FakeRemote.h"

namespace heft::test {
namespace {

// The level choice's generator written out step by step, independent of SystemRandom.
int ReferenceIndex(int seed, int count) {
    const int32_t M = 2147483647;
    int32_t t[56] = {};
    int32_t mj = 161803398 - std::abs(seed);
    t[55] = mj;
    int32_t mk = 1;
    // 21 and 55 share no factor, so i from 1 to 54 reaches slots 1 to 54 once each, in the order
    // 21, 42, 8 and so on. Slot 55 already holds the seed value, and slot 0 stays unused.
    for (int i = 1; i <= 54; ++i) {
        int ii = (21 * i) % 55;
        t[ii] = mk;
        mk = mj - mk;
        if (mk < 0) mk += M;
        mj = t[ii];
    }
    // Four mixing passes. The partner slot runs ahead and wraps: i = 1 uses slot 32, i = 24 uses
    // slot 55 and i = 25 uses slot 1. The order matters, because later slots subtract values
    // already changed in the same pass.
    for (int k = 0; k < 4; ++k)
        for (int i = 1; i <= 55; ++i) {
            t[i] -= t[1 + (i + 30) % 55];
            if (t[i] < 0) t[i] += M;
        }
    // A single draw is taken, so the indexes become 1 and 22 and neither wrap is reached.
    int a = 0, b = 21;
    if (++a >= 56) a = 1;
    if (++b >= 56) b = 1;
    int32_t v = t[a] - t[b];
    // Keeps v / M below 1, so the result stays below count for a positive count. The cast then
    // cuts off the fraction: a ratio of 0.5 with count 3 gives 1.5 and so index 1.
    if (v == M) v = M - 1;
    if (v < 0) v += M;
    return static_cast<int>(static_cast<double>(v) / M * count);
}

// Adds a fake remote service and five level templates to the bus world. The templates belong to
// the world and the map only points at them.
class LevelTest : public BusWorld {
protected:
    void SetUp() override {
        BusWorld::SetUp();
        remote.values.clear();
        PavoRemoteValues::SetService(&remote);
        Make("Remote")->AddComponent<PavoRemoteValues>();
        for (const char* n : {"A", "B", "C", "D", "E"}) {
            GameObject* t = Make(n);
            // Deactivated before Level is added, so the component never sits on an active
            // template.
            t->SetActive(false);
            t->AddComponent<Level>();
            templates[n] = t;
        }
    }
    void TearDown() override {
        // The service pointer is static while the fake is a member of the fixture, so it has to be
        // cleared before the fixture goes away.
        PavoRemoteValues::SetService(nullptr);
        BusWorld::TearDown();
    }
    // A spawner with templates A..E, usable A, B, C, and one order of `orderLength` names (A, B, A, B, ...).
    RemoteSpawner* MakeSpawner(int orderLength, bool usePredefined = false) {
        auto* s = Make("Spawner")->AddComponent<RemoteSpawner>();
        s->UsePredefined = usePredefined;
        for (auto& [n, t] : templates) {
            s->AllLevels.push_back(t);
            s->dic.Set(n, t);
        }
        // D and E stay out of the usable list, so a spawned D or E can only have come from the
        // remote value or the order, not from a random pick.
        s->UseableLevels = {templates["A"], templates["B"], templates["C"]};
        StringList order;
        for (int i = 0; i < orderLength; ++i) order.Add(i % 2 ? "B" : "A");
        // The last name becomes E to mark the end of the order: length 5 gives A, B, A, B, E and
        // length 2 gives A, E.
        if (orderLength > 0) order.list.back() = "E";
        s->PreDefined = {order};
        return s;
    }
    // The Step lets the new spawner do its work before the result is read, so call this after
    // prefs, remote values and lists are set.
    std::string SpawnedName(RemoteSpawner* s) {
        Step();
        return s->spawned() ? s->spawned()->name() : std::string("<none>");
    }

    FakeRemote remote;
    std::map<std::string, GameObject*> templates;
};

TEST_F(LevelTest, RandomChoiceFollowsTheSubtractiveGenerator) {
    for (int level : {1, 21, 22, 57, 1000}) {
        for (int count : {1, 3, 7}) {
            SCOPED_TRACE(testing::Message() << "level " << level << " count " << count);
            EXPECT_EQ(RemoteSpawner::RandomIndex(level, count), ReferenceIndex(level, count));
        }
    }
    // With nothing to choose from the answer is -1, not 0, so a caller must check it before
    // indexing.
    EXPECT_EQ(RemoteSpawner::RandomIndex(21, 0), -1);
}

// Level N reads entry N-1 of an order of 20 names, so level 20 still gets the final E and level 21
// is the first one past it. Repeating is true only for levels past the order: an unknown remote
// name also leads to a random pick but leaves the flag false.
TEST_F(LevelTest, ChoiceOfTheLevelTemplate) {
    const char* useable[] = {"A", "B", "C"};
    struct Case {
        const char* name;
        int level;
        bool usePredefined;
        const char* remoteName;  // "Level<N>" remote value, null: none
        std::string expected;
        bool repeating;
    } cases[] = {
        {"remote name wins over the order", 1, false, "D", "D", false},
        {"UsePredefined never asks", 1, true, "D", "A", false},
        {"order entry N-1", 2, false, nullptr, "B", false},
        {"last entry of an order of 20", 20, false, nullptr, "E", false},
        {"past the order: random with seed 21", 21, false, nullptr, useable[ReferenceIndex(21, 3)], true},
        {"past the order: random with seed 22", 22, false, nullptr, useable[ReferenceIndex(22, 3)], true},
        {"unknown remote name: random, not the order", 2, false, "Nope", useable[ReferenceIndex(2, 3)], false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GamePrefs::DeleteAll();
        remote.values.clear();
        remote.asked = 0;
        GamePrefs::SetInt("CurrentLevel", c.level);
        if (c.remoteName) remote.values["Level" + std::to_string(c.level)] = c.remoteName;
        RemoteSpawner* s = MakeSpawner(20, c.usePredefined);
        EXPECT_EQ(SpawnedName(s), c.expected);
        EXPECT_EQ(Level::IsRepeating(), c.repeating);
        // The right name alone would not prove that the remote service was left alone, so the
        // number of requests is checked too.
        if (c.usePredefined) {
            EXPECT_EQ(remote.asked, 0);
        }
        // The spawner and its level are destroyed separately so that neither stays for the next
        // row. The spawner is still read after its Destroy call, so the Step has to come last.
        Object::Destroy(s->gameObject());
        if (s->spawned()) Object::Destroy(s->spawned());
        Step();
    }
}

// Level 21 lies just past the 20 names, so both picks are random. They agree because the seed is
// the level number, which nothing changes between the two spawners.
TEST_F(LevelTest, ReplayingALevelAfterALossGivesTheSameTemplate) {
    GamePrefs::SetInt("CurrentLevel", 21);
    std::string first = SpawnedName(MakeSpawner(20));
    std::string again = SpawnedName(MakeSpawner(20));
    EXPECT_EQ(first, again);
}

// The cut goes by length, not by matching the text: a name longer than seven characters loses its
// last seven. The 14 characters of Level_A(Clone) become Level_A, Seven77 with exactly seven is
// kept whole, and EightCh8 shrinks to E.
TEST_F(LevelTest, LevelNameDropsTheCopySuffixOnlyFromLongNames) {
    struct Case {
        const char* objectName;
        const char* levelName;
    } cases[] = {{"Level_A(Clone)", "7-Level_A"}, {"Seven77", "7-Seven77"}, {"Short", "7-Short"}, {"EightCh8", "7-E"}};
    GamePrefs::SetInt("CurrentLevel", 7);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.objectName);
        // No Step follows, so a Level has to become the current one as soon as it is added.
        Make(c.objectName)->AddComponent<Level>();
        EXPECT_EQ(Level::LevelName(), c.levelName);
    }
}

TEST_F(LevelTest, TutorialPiecesMoveAwayOnceLevelsRepeat) {
    for (bool repeating : {false, true}) {
        SCOPED_TRACE(repeating);
        // The flag is set before the piece gets its component, since the piece acts on it during
        // the following Step.
        Level::SetIsRepeating(repeating);
        GameObject* piece = Make("Tutorial");
        piece->transform()->SetPosition(Vector3(1, 2, 3));
        piece->AddComponent<Level_RemoveTutorial>();
        Step();
        Vector3 p = piece->transform()->position();
        EXPECT_EQ(p.x, repeating ? 300.0f : 1.0f);
        EXPECT_EQ(p.z, repeating ? 300.0f : 3.0f);
    }
}

// Level 30 is past the order of two names, so a random pick is due but has no candidates. A stands
// first in AllLevels.
TEST_F(LevelTest, EmptyUseableLevelsFallsBackToTheFirstLevelWithAnError) {
    GamePrefs::SetInt("CurrentLevel", 30);
    RemoteSpawner* s = MakeSpawner(2);
    s->UseableLevels.clear();
    EXPECT_EQ(SpawnedName(s), "A");
    EXPECT_TRUE(LogContains("UseableLevels is empty"));
}

TEST_F(LevelTest, OrderIndexWithoutAnOrderChoosesAtRandomWithAnError) {
    auto* cfg = Make("Configs")->AddComponent<Configs>();
    // PreDefined holds one order, at index 0, so index 3 points at nothing. No CurrentLevel is
    // stored here, and the expected pick uses seed 1, the level assumed by default.
    cfg->levelsIndex = 3;
    RemoteSpawner* s = MakeSpawner(5);
    const char* useable[] = {"A", "B", "C"};
    EXPECT_EQ(SpawnedName(s), useable[ReferenceIndex(1, 3)]);
    EXPECT_TRUE(LogContains("PreDefined has no order 3"));
}

TEST_F(LevelTest, CheckLevelsFillsTheDictionaryAndReportsUnknownNames) {
    auto* s = Make("Spawner")->AddComponent<RemoteSpawner>();
    s->AllLevels = {templates["A"], templates["B"]};
    // The key A points at template C on purpose: an overwritten entry would show up as A.
    s->dic.Set("A", templates["C"]);  // an existing entry stays
    s->PreDefined = {StringList({"A", "B", "Zed"})};
    s->CheckLevels();
    EXPECT_EQ(s->dic.Find("A")->Get(), templates["C"]);
    EXPECT_EQ(s->dic.Find("B")->Get(), templates["B"]);
    EXPECT_TRUE(LogContains("Level Not Found Zed"));
}

// Levels named by prefab path are built only when chosen, wired inside themselves; a level
// file that does not load is named in the error and the spawner goes on with a usable one.
TEST_F(LevelTest, LevelPrefabsAreBuiltWhenChosenAndOneThatDoesNotLoadFallsBack) {
    // The prefab is registered under its path from memory, so no level file is needed on disk.
    // levels/TestGone.json is never registered, which makes it the one that fails to load.
    auto prefab = std::make_unique<Prefab>();
    prefab->SetDocument(nlohmann::json::parse(R"([{"id": "root", "name": "Meadow",
        "components": [{"type": "Level"}],
        "children": [{"id": "gate", "name": "Gate", "components": [{"type": "InvokeEventOnMessage", "MsgName": "Game_GameEnded"}]}]}])"));
    ASSERT_NE(AssetDatabase::Add("levels/TestMeadow.json", std::move(prefab)), nullptr);
    const std::string spawner = R"([{"name": "Spawner", "components": [{"type": "RemoteSpawner", "UsePredefined": true,
        "dic": [{"key": "Meadow", "value": "levels/TestMeadow.json"}, {"key": "Gone", "value": "levels/TestGone.json"}],
        "AllLevels": ["levels/TestMeadow.json"], "UseableLevels": ["levels/TestMeadow.json"],
        "PreDefined": [{"list": ["Meadow", "Gone"]}]}]}])";
    const struct {
        const char* name;
        int level;
    } cases[] = {{"order names the prefab", 1}, {"order names the file that does not load", 2}};
    // Level 1 picks Meadow from the order. Level 2 picks Gone and falls back to the usable list,
    // whose only entry is Meadow, so both rows expect the same name.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GamePrefs::SetInt("CurrentLevel", c.level);
        DataErrors errors;
        errors.quiet = true;
        std::vector<GameObject*> roots;
        LoadObjectsFromText(spawner, "scenes/test_level.json", nullptr, errors, &roots);
        bool named = false;
        // Checked before the spawner has had a Step, and for both levels: the broken entry is
        // reported while the scene text loads, even when the order never reaches it.
        for (const auto& e : errors.list()) named |= e.ToString().find("levels/TestGone.json") != std::string::npos;
        EXPECT_TRUE(named) << "the entry's error names the level file";
        ASSERT_EQ(roots.size(), 1u);
        auto* s = roots[0]->GetComponent<RemoteSpawner>();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(SpawnedName(s), "Meadow");
        GameObject* level = s->spawned();
        ASSERT_NE(level, nullptr);
        EXPECT_TRUE(level->activeInHierarchy());
        ASSERT_EQ(level->transform()->childCount(), 1);
        EXPECT_NE(level->transform()->GetChild(0)->gameObject()->GetComponent<InvokeEventOnMessage>(), nullptr);
        EXPECT_EQ(s->dic.Find("Meadow")->name(), "Meadow");
        Object::Destroy(roots[0]);
        Object::Destroy(level);
        Step();
    }
}

}  // namespace
}  // namespace heft::test
