/*
 * Checks the settings store both as a typed map in memory and as an SQLite file that outlives it.
 * The tests set values, let them reach the file through Save, a frame, a pause or a shutdown, then
 * reopen the store or query the file to see what was kept. Others prepare the file with raw SQLite
 * calls or plain bytes, to see how Open treats damaged, empty, locked or oddly typed content.
 * Logged errors and warnings are part of the expected result.
 */
#include <sqlite3.h>

#include <fstream>

#include "engine/core/Engine.h"
#include "engine/platform/PlayerPrefs.h"
#include "tests/engine/platform/PrefsFixture.h"

namespace heft::test {
namespace {

TEST_F(PrefsTest, KeyHoldsOneTypeAndOtherTypesReadTheirDefault) {
    PlayerPrefs::SetInt("k", 5);
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 5);
    // There is no conversion between types: the stored 5 is not read as 5.0, the caller's default
    // comes back.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("k", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("k", "d"), "d");

    PlayerPrefs::SetString("k", "text");  // a new type replaces the old value
    EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("k"), "text");

    PlayerPrefs::DeleteKey("k");
    EXPECT_FALSE(PlayerPrefs::HasKey("k"));
    EXPECT_EQ(PlayerPrefs::GetString("k", "gone"), "gone");
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
}

TEST_F(PrefsTest, ValuesSurviveARestartOfTheStore) {
    ASSERT_TRUE(PlayerPrefs::Open(dir));
    // Keys and values that would break SQL built by concatenation.
    const std::string evilKey = "x'); DROP TABLE prefs; --";
    PlayerPrefs::SetInt("CurrentLevel", 12);
    PlayerPrefs::SetInt("Min", std::numeric_limits<int>::min());
    PlayerPrefs::SetFloat("Speed", 0.1f);
    PlayerPrefs::SetString("SavedItems", "[\"Hat\",\"Cape\"]");
    PlayerPrefs::SetString(evilKey, "it's \"quoted\"\n\xC3\xA9");
    PlayerPrefs::SetString("Empty", "");
    PlayerPrefs::SetInt("Deleted", 1);
    PlayerPrefs::Save();
    // The key was saved just before, so the deletion has to remove a row that is already in the
    // file, not just drop a pending change.
    PlayerPrefs::DeleteKey("Deleted");
    Reopen();

    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 12);
    EXPECT_EQ(PlayerPrefs::GetInt("Min"), std::numeric_limits<int>::min());
    EXPECT_EQ(PlayerPrefs::GetFloat("Speed"), 0.1f);  // exact: stored as a double of the float
    EXPECT_EQ(PlayerPrefs::GetString("SavedItems"), "[\"Hat\",\"Cape\"]");
    EXPECT_EQ(PlayerPrefs::GetString(evilKey), "it's \"quoted\"\n\xC3\xA9");
    EXPECT_TRUE(PlayerPrefs::HasKey("Empty"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Deleted"));
    // CurrentLevel, Min, Speed, SavedItems, the quoted key and Empty; the deleted key is not
    // counted.
    EXPECT_EQ(PlayerPrefs::All().size(), 6u);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PrefsTest, DeleteAllThenNewValuesIsWhatTheFileHolds) {
    ASSERT_TRUE(PlayerPrefs::Open(dir));
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::Save();
    PlayerPrefs::DeleteAll();
    // The order has to survive the write: the clearing comes first, then b = 3. If the clearing
    // were lost, a would come back; if it were applied last, b would be gone.
    PlayerPrefs::SetInt("b", 3);
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 3);
}

TEST_F(PrefsTest, ChangesReachTheFileAtTheEndOfTheFrameAndOnPause) {
    ASSERT_TRUE(PlayerPrefs::Open(dir));
    {
        Engine engine;
        engine.CreateEmptyScene();
        engine.AddSystem<PlayerPrefsSystem>(100);
        PlayerPrefs::SetInt("Coins", 250);
        // Set in memory only; nothing is in the file until the frame ends.
        EXPECT_FALSE(StoredText("Coins"));
        engine.Step(1.0f / 60);
        EXPECT_EQ(StoredText("Coins"), "250");
        EXPECT_FALSE(PlayerPrefs::dirty());

        PlayerPrefs::SetInt("Coins", 260);
        // No frame runs between the change and this check, so the pause itself must write the
        // value.
        engine.SetPaused(true);
        EXPECT_EQ(StoredText("Coins"), "260");

        // Left unsaved on purpose of the scope: leaving it destroys the engine, and that is what
        // writes 270.
        PlayerPrefs::SetInt("Coins", 270);
    }  // shutdown commits too
    EXPECT_EQ(StoredText("Coins"), "270");
}

// Damaged stores: moved aside, one error naming the file and the reason, defaults after.
struct Damage {
    const char* name;
    void (*make)(const std::string& path);
};

// Fills a real store with 2000 rows, then cuts the file in half. The header at the start of the
// file survives while pages it accounts for are missing, so the file still looks like a database
// at first.
void WriteStoreThenTruncate(const std::string& path) {
    sqlite3* c = nullptr;
    sqlite3_open(path.c_str(), &c);
    sqlite3_exec(c, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID", nullptr, nullptr, nullptr);
    // One transaction around the inserts; otherwise SQLite would commit each of the 2000 rows
    // separately.
    sqlite3_exec(c, "BEGIN", nullptr, nullptr, nullptr);
    for (int i = 0; i < 2000; ++i) {
        std::string sql = "INSERT INTO prefs VALUES('key" + std::to_string(i) + "', 'a value long enough to fill pages')";
        sqlite3_exec(c, sql.c_str(), nullptr, nullptr, nullptr);
    }
    sqlite3_exec(c, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(c);
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
}

// The bytes come from a formula, so they are the same on each run. The first one is 0, so the file
// does not even begin with SQLite's header text.
void WriteGarbage(const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < 3000; ++i) out.put(static_cast<char>((i * 7919) & 0xff));
}

class DamagedStoreTest : public PrefsTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedStoreTest, IsMovedAsideAndTheGameStartsFromDefaults) {
    // The damage has to be in place before Open, which still returns true because it carries on
    // with a fresh store.
    GetParam().make(db());
    EXPECT_TRUE(PlayerPrefs::Open(dir));
    EXPECT_TRUE(PlayerPrefs::All().empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(db()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("prefs.db.corrupt-"), std::string::npos) << errors[0];
    EXPECT_EQ(FilesStartingWith("prefs.db.corrupt-").size(), 1u);

    PlayerPrefs::SetInt("after", 1);  // the fresh store works
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("after"), 1);
    // Still the one error from the first Open: the replacement store reopened without complaint.
    EXPECT_EQ(errors.size(), 1u);
}

// The last argument turns the name field into the test's suffix, so names may hold only letters,
// digits and underscores and must differ from each other.
INSTANTIATE_TEST_SUITE_P(Files, DamagedStoreTest,
                         ::testing::Values(Damage{"truncated", WriteStoreThenTruncate}, Damage{"garbage", WriteGarbage}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsTest, ZeroLengthFileIsAnEmptyStore) {
    // Opening and closing the stream creates the file with no bytes, which SQLite accepts as an
    // empty database. It must not be treated as damage.
    std::ofstream(db()).close();
    EXPECT_TRUE(PlayerPrefs::Open(dir));
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(FilesStartingWith("prefs.db.corrupt-").empty());
    PlayerPrefs::SetString("a", "b");
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetString("a"), "b");
}

TEST_F(PrefsTest, ValueOfAnotherTypeInTheFileIsIgnoredWithAWarningNamingTheKey) {
    ASSERT_TRUE(PlayerPrefs::Open(dir));
    PlayerPrefs::SetInt("good", 3);
    // Closed first so that the raw connection below can write to the same file.
    PlayerPrefs::Close();
    PlayerPrefs::Reset();
    sqlite3* c = nullptr;
    sqlite3_open(db().c_str(), &c);
    // A blob, a NULL and an integer above the int limit of 2147483647. Each gives its own warning,
    // and the valid key beside them still loads.
    sqlite3_exec(c, "INSERT INTO prefs VALUES('blobby', x'0102'), ('nothing', NULL), ('huge', 9000000000)", nullptr,
                 nullptr, nullptr);
    sqlite3_close(c);

    ASSERT_TRUE(PlayerPrefs::Open(dir));
    EXPECT_EQ(PlayerPrefs::GetInt("good"), 3);
    EXPECT_FALSE(PlayerPrefs::HasKey("blobby"));
    EXPECT_FALSE(PlayerPrefs::HasKey("huge"));
    ASSERT_EQ(warnings.size(), 3u);
    for (const char* key : {"blobby", "nothing", "huge"}) {
        bool named = false;
        // The key is searched for with its quotes, so a warning has to name exactly that key.
        for (const auto& w : warnings) named |= w.find(std::string("\"") + key + "\"") != std::string::npos;
        EXPECT_TRUE(named) << key;
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(PrefsTest, UnwritableDataDirectoryKeepsSettingsInMemory) {
    // A regular file stands where the directory should be, so no store can be created below it,
    // whatever rights the test runs with.
    const std::string file = dir + "/not-a-dir";
    std::ofstream(file).put('x');
    EXPECT_FALSE(PlayerPrefs::Open(file));
    EXPECT_FALSE(errors.empty());
    PlayerPrefs::SetInt("still", 1);
    PlayerPrefs::Save();
    // Save had nowhere to write, yet the value stays readable for the rest of the session.
    EXPECT_EQ(PlayerPrefs::GetInt("still"), 1);
}

// The write-ahead log's index is not a mapped -shm file: a mapped page whose folder turns
// read-only (or whose disk fills) kills the game with SIGBUS on the next commit.
TEST_F(PrefsTest, TheLogIndexLivesInMemoryNotInAMappedFile) {
    ASSERT_TRUE(PlayerPrefs::Open(dir));
    PlayerPrefs::SetInt("Coins", 5);
    PlayerPrefs::Save();
    EXPECT_EQ(StoredText("Coins"), "5");
    EXPECT_TRUE(FilesStartingWith("prefs.db-shm").empty());
}

// Another copy of the game holds the store: it is not taken for damaged and moved aside.
TEST_F(PrefsTest, AStoreHeldByAnotherProcessIsLeftAlone) {
    ASSERT_TRUE(PlayerPrefs::Open(dir));
    PlayerPrefs::SetInt("Coins", 7);
    PlayerPrefs::Close();
    PlayerPrefs::Reset();
    // A second connection in this process plays the other copy of the game; its open exclusive
    // transaction keeps the store locked.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(db().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(PlayerPrefs::Open(dir));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(db() + " is in use by another process"), std::string::npos) << errors[0];
    EXPECT_TRUE(FilesStartingWith("prefs.db.corrupt").empty());
    sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr);
    // In exclusive locking mode SQLite keeps the lock even after the commit, so closing the
    // connection is what frees the file.
    sqlite3_close(other);
    PlayerPrefs::Reset();
    ASSERT_TRUE(PlayerPrefs::Open(dir));
    // The value written before the lock is still there, so the refused Open did not harm the
    // store.
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 7);
}

}  // namespace
}  // namespace heft::test
