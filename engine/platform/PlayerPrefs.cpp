/*
 * Keeps typed settings in an ordered in-memory map and mirrors them to a SQLite table. Getters
 * read only the map; setters and deletes change it and put the entry on a dirty list, which Save
 * writes out in one transaction. Entries lose their dirty mark only after the commit succeeds, so
 * a failed one can be repeated. Open loads the whole table, and sets a damaged file aside to start
 * afresh; with no database open, the same calls work on memory alone.
 */
#include "engine/platform/PlayerPrefs.h"

#include <sqlite3.h>

#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/ObjectStorage.h"

namespace heft {

namespace {

namespace fs = std::filesystem;

// A deleted key stays in the table with present false until Save, because its key is needed to
// delete the row.
struct Entry {
    PlayerPrefs::Value value;
    bool present = true;  // false: deleted, waiting for the commit
    bool dirty = false;
};
// Keys and table nodes come from object storage: the first write of a key a fresh store
// lacks (a first launch's first coin, level, upgrade) takes a block a scene gave back
// instead of two trips to the heap in the middle of play.
using Key = std::basic_string<char, std::char_traits<char>, StorageAllocator<char>>;
using Table = std::map<Key, Entry, std::less<>, StorageAllocator<std::pair<const Key, Entry>>>;

struct Store {
    Store() { dirtyList.reserve(64); }  // a frame's writes between two commits
    Table entries;
    // Map iterators stay valid while other keys are inserted or erased, so they can be held from a
    // write until the commit.
    std::vector<Table::iterator> dirtyList;
    // Set by DeleteAll: the next commit empties the database table before writing the dirty
    // entries.
    bool clearAll = false;
    std::string path;
    // Null means memory-only.
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    bool commitErrorLogged = false;
};

Store& S() {
    static Store s;
    return s;
}

// Statements are finalized first because sqlite3_close refuses to close a connection that still
// has some. Finalizing null does nothing, so this also works on a half-opened or closed store.
void CloseDb(Store& s) {
    sqlite3_finalize(s.upsert);
    sqlite3_finalize(s.remove);
    s.upsert = s.remove = nullptr;
    if (s.db) sqlite3_close(s.db);
    s.db = nullptr;
}

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// One-row pragma; false with the reason when it fails or answers something else.
bool PragmaIs(sqlite3* db, const char* sql, const char* expected, std::string& reason) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
        reason = sqlite3_errmsg(db);
        return false;
    }
    bool ok = false;
    int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
        const unsigned char* t = sqlite3_column_text(st, 0);
        std::string got = t ? reinterpret_cast<const char*>(t) : "";
        ok = got == expected;
        if (!ok) reason = std::string(sql) + " answered \"" + got + "\"";
    } else {
        reason = sqlite3_errmsg(db);
    }
    sqlite3_finalize(st);
    return ok;
}

// The flag keeps an entry on the list once however often it changes, so ten writes to a key in one
// frame cost one row at the commit.
void Mark(Store& s, Table::iterator it) {
    if (!it->second.dirty) {
        it->second.dirty = true;
        s.dirtyList.push_back(it);
    }
}

// Inserts or overwrites a value, whatever type the key held before. Setting a key deleted earlier
// in the frame revives the same entry, and the commit then writes it instead of deleting it.
template <class V>
void Put(std::string_view key, V&& value) {
    Store& s = S();
    auto it = s.entries.find(key);
    if (it == s.entries.end()) it = s.entries.emplace(Key(key.data(), key.size()), Entry{}).first;
    it->second.value = std::forward<V>(value);
    it->second.present = true;
    Mark(s, it);
}

template <class T>
const T* Find(std::string_view key) {
    Store& s = S();
    auto it = s.entries.find(key);
    if (it == s.entries.end() || !it->second.present) return nullptr;
    // get_if gives null when the key holds another type, which is how the getters come to return
    // their default. The pointer refers into the table, so it must be used before the entry
    // changes.
    return std::get_if<T>(&it->second.value);
}

// Opens the file, checks it and loads every row into `s.entries`.
bool TryOpen(Store& s, std::string& reason) {
    // On failure the handle is left in s.db, since Open still reads its error code; the caller
    // must then run CloseDb.
    if (sqlite3_open_v2(s.path.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        reason = s.db ? sqlite3_errmsg(s.db) : "out of memory";
        return false;
    }
    sqlite3_extended_result_codes(s.db, 1);
    // The game is the file's only user: held exclusively, the write-ahead log's index lives
    // in memory instead of a mapped -shm file, whose pages kill the process (SIGBUS) when
    // the folder turns read-only or the disk fills under them.
    if (!PragmaIs(s.db, "PRAGMA locking_mode=EXCLUSIVE", "exclusive", reason)) return false;
    // Runs before any row is read, so a damaged file is reported as a failed open and Open can
    // move it aside.
    if (!PragmaIs(s.db, "PRAGMA quick_check", "ok", reason)) return false;
    if (!PragmaIs(s.db, "PRAGMA journal_mode=WAL", "wal", reason)) return false;
    // No declared column type: SQLite keeps each value's own storage class, which is the
    // value's type here (INTEGER, REAL or TEXT).
    if (!Exec(s.db, "PRAGMA synchronous=NORMAL") ||
        !Exec(s.db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID")) {
        reason = sqlite3_errmsg(s.db);
        return false;
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(s.db, "SELECT key, value FROM prefs", -1, &st, nullptr) != SQLITE_OK) {
        reason = sqlite3_errmsg(s.db);
        return false;
    }
    // Rows collect here and replace s.entries only once everything has succeeded, so a read that
    // fails halfway leaves no partial table.
    Table loaded;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const char* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        std::string key = k ? k : "";
        Entry e;
        switch (sqlite3_column_type(st, 1)) {
            case SQLITE_INTEGER: {
                sqlite3_int64 v = sqlite3_column_int64(st, 1);
                // SQLite integers have 64 bits: 2147483648 would not fit an int, so it is skipped
                // with a warning. The row itself stays in the file until its key is written or
                // everything is deleted.
                if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
                    Debug::LogWarning(Str("PlayerPrefs: ", s.path, ": key \"", key, "\" holds ", v,
                                          ", out of the int range; ignored"));
                    continue;
                }
                e.value = static_cast<int>(v);
                break;
            }
            // Floats are stored widened to double, which is exact, so narrowing here gives back
            // the value that was saved.
            case SQLITE_FLOAT: e.value = static_cast<float>(sqlite3_column_double(st, 1)); break;
            case SQLITE_TEXT: {
                const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
                // The byte count is passed so that text containing a zero byte is not cut short.
                e.value = std::string(t, static_cast<size_t>(sqlite3_column_bytes(st, 1)));
                break;
            }
            default:
                Debug::LogWarning(Str("PlayerPrefs: ", s.path, ": key \"", key,
                                      "\" holds a value that is not an int, float or string; ignored"));
                continue;
        }
        loaded.emplace(Key(key.data(), key.size()), std::move(e));
    }
    sqlite3_finalize(st);
    // The loop ends on any result but a row; only SQLITE_DONE means that the whole table was read.
    if (rc != SQLITE_DONE) {
        reason = sqlite3_errmsg(s.db);
        return false;
    }
    if (sqlite3_prepare_v2(s.db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", -1, &s.upsert, nullptr) !=
            SQLITE_OK ||
        sqlite3_prepare_v2(s.db, "DELETE FROM prefs WHERE key = ?1", -1, &s.remove, nullptr) != SQLITE_OK) {
        reason = sqlite3_errmsg(s.db);
        return false;
    }
    s.entries = std::move(loaded);
    // The listed iterators belong to the table just replaced.
    s.dirtyList.clear();
    s.clearAll = false;
    return true;
}

std::string Timestamp() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// Moves a damaged store (and its write-ahead log, which belongs to it) out of the way.
std::string MoveAside(const std::string& path) {
    std::error_code ec;
    std::string base = path + ".corrupt-" + Timestamp();
    std::string target = base;
    // If the name is taken, as after two moves within one second, -1, -2 and so on are tried until
    // one is free.
    for (int n = 1; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
    fs::rename(path, target, ec);
    // When renaming fails the file is deleted instead, to make room for a fresh one; the empty
    // result tells Open which of the two happened.
    if (ec) {
        fs::remove(path, ec);
        target.clear();
    }
    // SQLite finds the log by the database's name, so one left here would be paired with the fresh
    // file. Giving it the moved file's name keeps the two together.
    if (fs::exists(path + "-wal", ec)) {
        fs::rename(path + "-wal", (target.empty() ? base : target) + "-wal", ec);
        if (ec) fs::remove(path + "-wal", ec);
    }
    fs::remove(path + "-shm", ec);
    return target;
}

// SQLITE_STATIC makes SQLite use the caller's bytes without copying, so key and value must stay
// unchanged until StepOnce has run and cleared the bindings.
bool Bind(sqlite3_stmt* st, std::string_view key, const PlayerPrefs::Value& v) {
    if (sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC) != SQLITE_OK) return false;
    int rc = SQLITE_OK;
    if (auto* i = std::get_if<int>(&v)) rc = sqlite3_bind_int(st, 2, *i);
    else if (auto* f = std::get_if<float>(&v)) rc = sqlite3_bind_double(st, 2, *f);
    else {
        const std::string& str = std::get<std::string>(v);
        rc = sqlite3_bind_text(st, 2, str.data(), static_cast<int>(str.size()), SQLITE_STATIC);
    }
    return rc == SQLITE_OK;
}

bool StepOnce(sqlite3_stmt* st) {
    int rc = sqlite3_step(st);
    // Resetting makes the prepared statement ready for the next row; the step's result is kept
    // first because it is what decides success.
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return rc == SQLITE_DONE;
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const int* v = Find<int>(key);
    return v ? *v : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const float* v = Find<float>(key);
    return v ? *v : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, const std::string& defaultValue) {
    const std::string* v = Find<std::string>(key);
    return v ? *v : defaultValue;
}

std::string_view PlayerPrefs::GetStringView(std::string_view key) {
    const std::string* v = Find<std::string>(key);
    return v ? std::string_view(*v) : std::string_view();
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Put(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Put(key, value); }

// Does the work of Put by hand, so that overwriting a string needs no temporary one.
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Store& s = S();
    auto it = s.entries.find(key);
    if (it == s.entries.end()) it = s.entries.emplace(Key(key.data(), key.size()), Entry{}).first;
    // Assigning into the string it already holds keeps its buffer.
    if (auto* str = std::get_if<std::string>(&it->second.value)) str->assign(value);
    else it->second.value = std::string(value);
    it->second.present = true;
    Mark(s, it);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    Store& s = S();
    auto it = s.entries.find(key);
    return it != s.entries.end() && it->second.present;
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Store& s = S();
    auto it = s.entries.find(key);
    // A key that is not in the table, or is already marked deleted, needs no further work at the
    // commit.
    if (it == s.entries.end() || !it->second.present) return;
    it->second.present = false;
    Mark(s, it);
}

// Entries go at once, with no deleted markers, since clearAll covers every row. DeleteAll followed
// by SetInt("a", 1) commits as an emptied table and then one inserted row.
void PlayerPrefs::DeleteAll() {
    Store& s = S();
    s.entries.clear();
    s.dirtyList.clear();
    s.clearAll = true;
}

bool PlayerPrefs::dirty() {
    Store& s = S();
    return s.clearAll || !s.dirtyList.empty();
}

void PlayerPrefs::Save() {
    Store& s = S();
    if (!s.clearAll && s.dirtyList.empty()) return;
    // Nothing has to be written, but dirty marks are cleared and deleted entries erased just as
    // after a commit, so the list doesn't grow from frame to frame.
    if (!s.db) {  // memory-only: the table is all there is
        for (auto it : s.dirtyList) it->second.dirty = false;
        for (auto it : s.dirtyList)
            if (!it->second.present) s.entries.erase(it);
        s.dirtyList.clear();
        s.clearAll = false;
        return;
    }
    // IMMEDIATE takes the write lock now, so a lock conflict shows up before any row is touched.
    bool ok = Exec(s.db, "BEGIN IMMEDIATE");
    // Must come before the loop, or it would wipe the rows written there.
    if (ok && s.clearAll) ok = Exec(s.db, "DELETE FROM prefs");
    // Stops at the first failure; the rollback below then undoes the rows already written.
    for (size_t i = 0; ok && i < s.dirtyList.size(); ++i) {
        auto it = s.dirtyList[i];
        if (it->second.present) ok = Bind(s.upsert, it->first, it->second.value) && StepOnce(s.upsert);
        else ok = sqlite3_bind_text(s.remove, 1, it->first.data(), static_cast<int>(it->first.size()), SQLITE_STATIC) ==
                      SQLITE_OK &&
                  StepOnce(s.remove);
    }
    if (ok) ok = Exec(s.db, "COMMIT");
    if (!ok) {
        // Kept dirty: the next commit tries again with everything changed since.
        if (!s.commitErrorLogged)
            Debug::LogError(Str("PlayerPrefs: ", s.path, ": commit failed (", sqlite3_errmsg(s.db),
                                "); changes are kept in memory and retried"));
        s.commitErrorLogged = true;
        // Comes after the log line, because running another statement would replace the message
        // sqlite3_errmsg returns.
        Exec(s.db, "ROLLBACK");
        return;
    }
    s.commitErrorLogged = false;
    // Reached only after COMMIT succeeded. Erasing one map entry leaves the other iterators in the
    // list valid.
    for (auto it : s.dirtyList) it->second.dirty = false;
    for (auto it : s.dirtyList)
        if (!it->second.present) s.entries.erase(it);
    s.dirtyList.clear();
    s.clearAll = false;
}

bool PlayerPrefs::Open(const std::string& dataDir) {
    Store& s = S();
    // Commits pending changes to the database open so far, before s.path is pointed at the new
    // one.
    Close();
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    s.path = (fs::path(dataDir) / "prefs.db").string();
    std::string reason;
    if (TryOpen(s, reason)) return true;
    // Held by another copy of the game: the file is fine, so it is not moved aside.
    const bool inUse = s.db && (sqlite3_errcode(s.db) & 0xff) == SQLITE_BUSY;
    // The error code had to be read before this, as closing drops the handle. Its low byte is the
    // primary code, so the extended forms of SQLITE_BUSY count as in use too.
    CloseDb(s);
    s.entries.clear();
    if (inUse) {
        Debug::LogError(Str("PlayerPrefs: ", s.path, " is in use by another process (", reason,
                            "); settings are kept in memory only"));
        return false;
    }
    // With no file on disk there is nothing to move aside, and a second attempt is not made.
    if (!fs::exists(s.path, ec)) {
        Debug::LogError(Str("PlayerPrefs: ", s.path, " cannot be created (", reason, "); settings are kept in memory only"));
        return false;
    }
    std::string moved = MoveAside(s.path);
    Debug::LogError(Str("PlayerPrefs: ", s.path, " cannot be used (", reason, "); ",
                        moved.empty() ? std::string("it could not be moved aside and was removed") : "moved to " + moved,
                        ", starting from defaults"));
    s.entries.clear();
    s.dirtyList.clear();
    s.clearAll = false;
    std::string again;
    // The one retry, now that the old file is out of the way.
    if (TryOpen(s, again)) return true;
    CloseDb(s);
    s.entries.clear();
    Debug::LogError(Str("PlayerPrefs: ", s.path, " cannot be created (", again, "); settings are kept in memory only"));
    return false;
}

void PlayerPrefs::Close() {
    Store& s = S();
    // Without a database there is nothing to commit to, so Save is skipped.
    if (s.db) Save();
    CloseDb(s);
}

// Leaves out Save, so changes since the last commit don't reach the file.
void PlayerPrefs::Reset() {
    Store& s = S();
    CloseDb(s);
    s.entries.clear();
    s.dirtyList.clear();
    s.clearAll = false;
    s.path.clear();
    s.commitErrorLogged = false;
}

bool PlayerPrefs::isOpen() { return S().db != nullptr; }
const std::string& PlayerPrefs::path() { return S().path; }

// Returns copies, leaving out keys deleted but not yet committed; later changes to the store don't
// affect the result.
std::map<std::string, PlayerPrefs::Value, std::less<>> PlayerPrefs::All() {
    std::map<std::string, Value, std::less<>> out;
    for (const auto& [k, e] : S().entries)
        if (e.present) out.emplace(std::string(k.data(), k.size()), e.value);
    return out;
}

}  // namespace heft
