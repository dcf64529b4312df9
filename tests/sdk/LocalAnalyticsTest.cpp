/*
 * Runs LocalAnalytics against a real queue file in a temporary directory and checks what comes
 * back after a restart, an overflow, a cut last line, a file size limit and a SIGKILL. The fixture
 * holds the directory, a clock the tests set by hand and a log listener; opening a second instance
 * on the same directory plays the restart. Warnings and errors gather from all instances in a
 * test, so some tests clear them before the open they want to judge. The last two tests compare
 * SdkEventLog rows and the exact text of queued lines.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/core/SessionState.h"

#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/platform/Device.h"
#include "engine/platform/SdkEventLog.h"
#include "sdk/analytics/LocalAnalytics.h"

namespace heft {
namespace {

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetEchoToStderr(false);
        // mkdtemp replaces the X's in place, so the name has to sit in a writable array; dir then
        // keeps its own copy.
        char tmpl[] = "/tmp/heft-analytics-XXXXXX";
        dir = mkdtemp(tmpl);
        listener_ = Debug::AddListener([this](LogType t, std::string_view l) {
            if (t == LogType::Warning) warnings.emplace_back(l);
            if (t == LogType::Error) errors.emplace_back(l);
        });
    }
    void TearDown() override {
        // The listener writes into this fixture's vectors, so it must be gone before the fixture
        // is destroyed.
        Debug::RemoveListener(listener_);
        std::filesystem::remove_all(dir);
        SessionState::Reset();
    }
    // Each call opens the same directory with the same seed, so any difference between two
    // instances comes from the file or from the start itself. The clock reads the fixture's now on
    // each call: assigning now moves time for instances already running, and none may outlive the
    // fixture.
    std::unique_ptr<LocalAnalytics> Start(size_t cap = 100) {
        AnalyticsOptions o;
        o.dataDir = dir;
        o.maxQueued = cap;
        o.seed = 42;
        o.clock = [this] { return now; };
        auto a = std::make_unique<LocalAnalytics>(o);
        a->Initialize();
        return a;
    }
    static std::vector<std::string> Ids(const LocalAnalytics& a) {
        std::vector<std::string> ids;
        for (const auto& e : a.queued()) ids.push_back(e["id"].get<std::string>());
        return ids;
    }
    std::string dir;
    int64_t now = 1000;
    std::vector<std::string> warnings, errors;
    int listener_ = 0;
};

// Files may grow no further than `bytes` while it lives: a full disk, as the process sees it.
class DiskFull {
public:
    explicit DiskFull(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);  // a failed write, not a killed process
        rlimit r = old_;
        // Only the soft limit is lowered; the hard limit stays, so the destructor may raise the
        // soft one again without privileges. The limit covers every file the process writes, hence
        // the short scope.
        r.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~DiskFull() {
        // The limit goes first and the signal handler second, so there is no moment when an
        // oversized write could still raise SIGXFSZ with its old, possibly fatal, handling.
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSignal_);
    }

private:
    rlimit old_{};
    void (*oldSignal_)(int) = nullptr;
};

TEST_F(AnalyticsTest, QueuedEventsSurviveARestartWithTheirIds) {
    std::vector<std::string> before;
    std::string firstSession;
    {
        auto a = Start();
        firstSession = a->sessionId();
        a->SetCustomDimension01("bucketA");
        a->NewDesignEvent("Level:Started:1-Level_A");
        now = 2000;
        a->NewDesignEvent("Level:Time:1-Level_A", 59);
        a->NewProgressionEvent(ProgressionStatus::Complete, "1");
        before = Ids(*a);
    }
    auto b = Start();
    EXPECT_EQ(Ids(*b), before);
    EXPECT_NE(b->sessionId(), firstSession) << "a new start is a new session";
    EXPECT_EQ(b->sessionNumber(), 2);
    b->NewDesignEvent("after");
    // An assert, because e[3] is read below: three events came from the file and one was added
    // after the restart.
    ASSERT_EQ(b->queued().size(), 4u);

    const auto& e = b->queued();
    // The id is the session id, a dash and seq. As seq starts again at 1 in the new session, only
    // the differing session ids keep e[0] and e[3] apart.
    EXPECT_EQ(e[0]["id"], firstSession + "-1");
    EXPECT_EQ(e[0]["seq"], 1);
    EXPECT_EQ(e[0]["ts"], 1000);
    EXPECT_EQ(e[0]["dimension01"], "bucketA");
    EXPECT_EQ(e[1]["value"], 59.0);
    EXPECT_EQ(e[2]["status"], "Complete");
    EXPECT_EQ(e[2]["level"], "1");
    EXPECT_EQ(e[3]["seq"], 1);
    EXPECT_EQ(e[3]["dimension01"], "") << "the dimension is per session";
    EXPECT_EQ(e[3]["session"], b->sessionId());
    EXPECT_TRUE(warnings.empty());
}

TEST_F(AnalyticsTest, CapDropsTheOldestWithOneWarningAndTheFileFollows) {
    {
        auto a = Start(3);
        // With room for three, e4 pushes out e1 and e5 pushes out e2: two drops, a single warning,
        // and e3 is left at the front.
        for (int i = 1; i <= 5; ++i) a->NewDesignEvent("e" + std::to_string(i));
        EXPECT_EQ(a->droppedCount(), 2u);
        EXPECT_EQ(warnings.size(), 1u);
    }
    auto b = Start(3);
    ASSERT_EQ(b->queued().size(), 3u);
    EXPECT_EQ(b->queued().front()["name"], "e3");
}

TEST_F(AnalyticsTest, ACutLastLineIsDroppedWithAWarningAndTheRestKept) {
    {
        auto a = Start();
        a->NewDesignEvent("kept");
    }
    const std::string file = dir + "/analytics/events.jsonl";
    // No newline ends the fragment, as with an interrupted append. The temporary stream closes at
    // the end of the statement, so the bytes are in the file before the next open.
    std::ofstream(file, std::ios::app) << R"({"id": "x-2", "categ)";
    auto b = Start();
    ASSERT_EQ(b->queued().size(), 1u);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(file + ": line 2"), std::string::npos) << warnings[0];
    // Had the fragment stayed in the file, this event would be glued to it, and the next open
    // would warn again and find one event instead of two.
    b->NewDesignEvent("next");
    auto c = Start();
    EXPECT_EQ(c->queued().size(), 2u);
    EXPECT_EQ(warnings.size(), 1u) << "the file was repaired";
}

// The disk fills during play: the game goes on, one error is logged, the events stay in
// memory, and what was on disk before stays readable. Once there is room again the whole
// queue is written, so nothing is lost (a cut line from the failed append included).
TEST_F(AnalyticsTest, AFullDiskLogsOnceKeepsEventsAndLosesNothingCommitted) {
    const std::string file = dir + "/analytics/events.jsonl";
    auto a = Start();
    for (int i = 0; i < 5; ++i) a->NewDesignEvent("before" + std::to_string(i));
    // Measured while the instance is still open, so this relies on each event being in the file by
    // the time its call returns.
    const auto committed = std::filesystem::file_size(file);
    {
        DiskFull full(committed + 40);  // room for part of one more line
        for (int i = 0; i < 20; ++i) a->NewDesignEvent("during" + std::to_string(i));
        EXPECT_EQ(errors.size(), 1u);
        EXPECT_EQ(a->queued().size(), 25u);
        // Declared after the limit, so it is both opened and closed while the limit holds. It sees
        // 5 events on disk where the running instance holds 5 + 20 = 25 in memory.
        auto reader = Start();  // what a kill now would leave: the committed events, one cut line dropped
        EXPECT_EQ(reader->queued().size(), 5u);
    }
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(file), std::string::npos) << errors[0];
    a->NewDesignEvent("after");
    // Removes the warning the reader gave for the cut line; from here on any warning would mean
    // the file was still damaged.
    warnings.clear();
    auto b = Start();
    EXPECT_EQ(b->queued().size(), 26u);
    EXPECT_TRUE(warnings.empty()) << warnings[0];
    EXPECT_EQ(errors.size(), 1u);
}

// Killed at any moment while it writes, the queue opens again: every whole line is kept,
// a cut last line is dropped, and the file is clean after that open.
TEST_F(AnalyticsTest, KilledMidWriteTheQueueReopensReadable) {
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        std::filesystem::remove_all(dir + "/analytics");
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child never leaves its loop, so it cannot return into gtest and run the remaining
        // tests a second time; only the signal ends it.
        if (child == 0) {
            AnalyticsOptions o;
            o.dataDir = dir;
            o.maxQueued = 200;  // past the cap every event rewrites the file: kills land in both paths
            o.seed = 1;
            LocalAnalytics a(o);
            a.Initialize();
            // The padding runs from 0 to 49 characters, so line lengths vary and a kill can cut at
            // differing places.
            for (int i = 0;; ++i) a.NewDesignEvent("Event:" + std::to_string(i) + std::string(static_cast<size_t>(i % 50), 'x'));
        }
        // The four rounds wait 20, 35, 50 and 65 ms before the kill.
        usleep(static_cast<useconds_t>(20000 + 15000 * round));
        kill(child, SIGKILL);
        int status = 0;
        // Waiting until the child is gone ensures nobody else is writing when the queue is opened
        // below.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        warnings.clear();
        auto a = Start(200);
        EXPECT_GT(a->queued().size(), 0u);
        EXPECT_LE(warnings.size(), 1u) << "at most the one cut line";
        warnings.clear();
        // The first open has to mend the file by itself: it is closed without adding an event, and
        // the second open must then find nothing to warn about.
        a.reset();
        auto b = Start(200);
        // warnings[0] is evaluated only if the expectation fails, so an empty vector is never
        // indexed.
        EXPECT_TRUE(warnings.empty()) << warnings[0];
    }
}

TEST_F(AnalyticsTest, EventLogRowsAndSendingOnlyWhenOnline) {
    std::vector<std::string> rows;
    int h = SdkEventLog::AddListener([&](int, const nlohmann::json& r) {
        if (r["sdk"] == "analytics") rows.push_back(r.dump());
    });
    {
        // Never initialized, so the event leaves a row with a result but does not enter the queue.
        LocalAnalytics early(AnalyticsOptions{});
        early.NewDesignEvent("too soon");
        EXPECT_TRUE(early.queued().empty());
    }
    auto a = Start();
    a->NewDesignEvent("CP:3-Level_A-Game_Start");
    a->NewDesignEvent("Coins:InLevel:3-Level_A", 12);
    a->NewProgressionEvent(ProgressionStatus::Fail, "3");
    a->SetCustomDimension01("Custom20");
    SdkEventLog::RemoveListener(h);
    // Text comparison works because nlohmann's default object keeps its keys sorted, whatever
    // order they were set in.
    EXPECT_EQ(rows, (std::vector<std::string>{
                        R"({"kind":"design","name":"too soon","result":"not initialized","sdk":"analytics"})",
                        R"({"kind":"init","sdk":"analytics"})",
                        R"({"kind":"design","name":"CP:3-Level_A-Game_Start","sdk":"analytics"})",
                        R"({"kind":"design","name":"Coins:InLevel:3-Level_A","sdk":"analytics","value":12.0})",
                        R"({"kind":"progression","level":"3","sdk":"analytics","status":"Fail"})",
                        R"({"kind":"dimension","sdk":"analytics","value":"Custom20"})"}));

    Device::SetReachable(false);
    EXPECT_EQ(a->Flush(10), 0u);
    Device::SetReachable(true);
    // Three events are queued, as setting the dimension adds a row but no event; sending two
    // leaves the one that the reopened queue finds.
    EXPECT_EQ(a->Flush(2), 2u);
    auto b = Start();
    EXPECT_EQ(b->queued().size(), 1u) << "sent events leave the file";
}


// Each queued line is what json makes of the event: keys in order, strings escaped as json
// escapes them, floats written as json writes a double. Bytes that are no UTF-8 are
// mended, not thrown on.
TEST_F(AnalyticsTest, QueuedLinesAreTheEventsAsJsonWritesThem) {
    using nlohmann::json;
    auto a = Start();
    a->SetCustomDimension01("dim \"1\"");
    struct Case {
        std::string name;
        bool valued;
        float value;
    };
    const Case cases[] = {{"Level:Started:1-FirstSteps", false, 0},
                          {"quote\" back\\ tab\t nl\n ctl\x01 del\x7f", false, 0},
                          {"caf\xc3\xa9 \xe2\x9c\x93", true, 0.1f},
                          {"Coins:InLevel", true, 3.0f},
                          {"big", true, 1.0e20f},
                          {"tiny", true, -1.5e-7f},
                          {"nan", true, std::numeric_limits<float>::quiet_NaN()}};
    std::vector<std::string> expected;
    int seq = 0;
    for (const Case& c : cases) {
        ++seq;
        now += 7;
        if (c.valued) a->NewDesignEvent(c.name, c.value);
        else a->NewDesignEvent(c.name);
        json e{{"category", "design"}, {"name", c.name}, {"dimension01", "dim \"1\""}, {"seq", seq},
               {"session", a->sessionId()}, {"sessionNum", a->sessionNumber()}, {"ts", now},
               {"id", a->sessionId() + "-" + std::to_string(seq)}};
        // The float widens to double here, so 0.1f is expected as 0.10000000149011612 rather than
        // 0.1; NaN is dumped as null.
        if (c.valued) e["value"] = c.value;
        expected.push_back(e.dump());
    }
    a->NewProgressionEvent(ProgressionStatus::Complete, "12");
    expected.push_back(json{{"category", "progression"}, {"status", "Complete"}, {"level", "12"},
                            {"dimension01", "dim \"1\""}, {"seq", seq + 1}, {"session", a->sessionId()},
                            {"sessionNum", a->sessionNumber()}, {"ts", now},
                            {"id", a->sessionId() + "-" + std::to_string(seq + 1)}}
                           .dump());
    // Kept out of expected because dump() throws on invalid UTF-8 by default; this line is parsed
    // and checked by its name instead.
    a->NewDesignEvent(std::string("bad \xff\xfe utf8"));
    std::ifstream in(a->queuePath());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), expected.size() + 1);
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << i;
    // With exceptions turned off, a parse failure yields a discarded value, which the next line
    // can report along with the text.
    const json mended = json::parse(lines.back(), nullptr, false);
    ASSERT_FALSE(mended.is_discarded()) << lines.back();
    EXPECT_EQ(mended["name"], "bad \xef\xbf\xbd\xef\xbf\xbd utf8");
    // The queue reads back what the file holds, and reopens as it was left.
    EXPECT_EQ(a->queued().size(), lines.size());
    EXPECT_EQ(a->queued()[1]["name"], cases[1].name);
    a.reset();
    auto b = Start();
    EXPECT_EQ(b->queued().size(), lines.size());
    EXPECT_TRUE(warnings.empty());
}

}  // namespace
}  // namespace heft
