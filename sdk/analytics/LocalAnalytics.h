#pragma once
// The local stand-in for the game-analytics SDK: every event goes into an offline queue,
// <data-dir>/analytics/events.jsonl (one JSON object per line), that survives restarts
// until it is sent (Flush). Each event carries a stable id (session id + sequence,
// assigned once and stored with it), the session id, its sequence number in the session,
// a time stamp in milliseconds and the custom dimension of that moment. The queue is
// capped: beyond maxQueued the oldest events are dropped with a warning. Without a data
// directory the queue lives in memory only. Every call is also a row in SdkEventLog
// ("sdk": "analytics"). Main thread.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"
#include "sdk/analytics/AnalyticsSdk.h"

namespace heft {

struct AnalyticsOptions {
    std::string dataDir;  // empty: memory only
    size_t maxQueued = 5000;
    // Session ids from this seed and the stored session count (scripted runs); 0 draws
    // them from the system's entropy.
    uint64_t seed = 0;
    // Milliseconds for time stamps; default: the system clock since the epoch. Scripted
    // runs pass simulated time.
    std::function<int64_t()> clock;
};

class LocalAnalytics final : public AnalyticsSdk {
public:
    explicit LocalAnalytics(AnalyticsOptions options);
    ~LocalAnalytics() override;
    LocalAnalytics(const LocalAnalytics&) = delete;
    LocalAnalytics& operator=(const LocalAnalytics&) = delete;

    void Initialize() override;
    bool IsInitialized() const override { return initialized_; }
    void NewDesignEvent(const std::string& name) override;
    void NewDesignEvent(const std::string& name, float value) override;
    void NewProgressionEvent(ProgressionStatus status, const std::string& progression01) override;
    void SetCustomDimension01(const std::string& value) override;

    // Sends (removes) up to `max` of the oldest queued events when the device is online;
    // returns how many went.
    size_t Flush(size_t max);
    // The queued events, oldest first (parsed from the queue's lines; for tests and tools).
    std::vector<nlohmann::json> queued() const;
    size_t queuedCount() const { return ends_.size() - endsHead_; }
    const std::string& sessionId() const { return session_; }
    int64_t sessionNumber() const { return sessionNumber_; }
    const std::string& customDimension01() const { return dimension_; }
    const std::string& queuePath() const { return path_; }
    size_t droppedCount() const { return dropped_; }

private:
    // `row` makes the event's SdkEventLog row; it runs only when the log has a listener,
    // so play without one builds no row.
    using RowMaker = Delegate<nlohmann::json()>;
    // The fields of one event besides those every event gets; null ones are left out.
    struct Fields {
        const char* category = "";
        const std::string* name = nullptr;
        const float* value = nullptr;
        const char* status = nullptr;
        const std::string* level = nullptr;
    };
    void Enqueue(const Fields& fields, const RowMaker& row);
    // Formats the event into the queue as the JSON line its file holds.
    void AppendLine(const Fields& fields);
    void PushLine(std::string_view line);  // a line read from the file, without its newline
    void DropOldest(size_t n);
    std::string_view Line(size_t i) const;  // with its newline
    void LoadQueue();
    // Writes the whole queue anew; false (logged once) when the folder takes no writes.
    bool Rewrite();
    // A write failed (disk full, folder read-only): the events stay in memory, the file is
    // rewritten whole once writing works again (it may end in a cut line), and the error
    // is logged once per failure, not once per event.
    void WriteFailed(const std::string& what);
    void Trim();
    int64_t Now() const;

    AnalyticsOptions options_;
    std::string path_, statePath_;
    // The queue as the lines of its file in one buffer that keeps its capacity: text_ from
    // textHead_, each line's end (past its newline) in ends_ from endsHead_. Queueing an
    // event formats it into the buffer; no json object is built.
    static constexpr size_t kReservedText = 64 * 1024;
    std::string text_;
    size_t textHead_ = 0;
    std::vector<size_t> ends_;
    size_t endsHead_ = 0;
    std::FILE* file_ = nullptr;
    bool initialized_ = false;
    std::string session_;
    int64_t sessionNumber_ = 0;
    int64_t sequence_ = 0;
    std::string dimension_;
    size_t dropped_ = 0;
    bool writeFailed_ = false;
};

}  // namespace heft
