#pragma once
// A fresh data directory per test and the log lines of the test, for settings-store tests.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/platform/PlayerPrefs.h"

namespace heft::test {

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetEchoToStderr(false);
        PlayerPrefs::Reset();
        char tmpl[] = "/tmp/heft-prefs-XXXXXX";
        dir = mkdtemp(tmpl);
        listener_ = Debug::AddListener([this](LogType t, std::string_view line) {
            if (t == LogType::Error) errors.emplace_back(line);
            if (t == LogType::Warning) warnings.emplace_back(line);
        });
    }
    void TearDown() override {
        Debug::RemoveListener(listener_);
        PlayerPrefs::Reset();
        std::filesystem::remove_all(dir);
    }
    std::string db() const { return dir + "/prefs.db"; }
    // Files in the data directory whose name starts with `prefix`.
    std::vector<std::string> FilesStartingWith(const std::string& prefix) const {
        std::vector<std::string> out;
        for (auto& e : std::filesystem::directory_iterator(dir))
            if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path().filename().string());
        return out;
    }
    // What a kill now would leave in the file (committed rows only): read from a copy of
    // the store and its log, as the open store holds the file itself exclusively.
    std::optional<std::string> StoredText(const std::string& key) const {
        const std::string peek = dir + "/peek";
        std::filesystem::remove_all(peek);
        std::filesystem::create_directories(peek);
        std::filesystem::copy_file(db(), peek + "/prefs.db");
        if (std::filesystem::exists(db() + "-wal")) std::filesystem::copy_file(db() + "-wal", peek + "/prefs.db-wal");
        sqlite3* c = nullptr;
        std::optional<std::string> out;
        if (sqlite3_open_v2((peek + "/prefs.db").c_str(), &c, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(c, "SELECT value FROM prefs WHERE key = ?1", -1, &st, nullptr) == SQLITE_OK) {
                sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
                if (sqlite3_step(st) == SQLITE_ROW) out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            }
            sqlite3_finalize(st);
        }
        sqlite3_close(c);
        return out;
    }
    void Reopen() {
        PlayerPrefs::Close();
        PlayerPrefs::Reset();
        ASSERT_TRUE(PlayerPrefs::Open(dir));
    }

    std::string dir;
    std::vector<std::string> errors, warnings;

private:
    int listener_ = 0;
};

}  // namespace heft::test
