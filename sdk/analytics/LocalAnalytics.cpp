#include "sdk/analytics/LocalAnalytics.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/platform/Device.h"
#include "engine/platform/SdkEventLog.h"

namespace heft {

namespace {
namespace fs = std::filesystem;
using nlohmann::json;

uint64_t SplitMix(uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

std::string Hex16(uint64_t v) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

bool ValidEvent(const json& e) {
    return e.is_object() && e.contains("id") && e["id"].is_string() && e.contains("category") &&
           e["category"].is_string();
}
}  // namespace

const char* ProgressionStatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start: return "Start";
        case ProgressionStatus::Complete: return "Complete";
        default: return "Fail";
    }
}

LocalAnalytics::LocalAnalytics(AnalyticsOptions options) : options_(std::move(options)) {
    if (options_.maxQueued == 0) options_.maxQueued = 1;
    if (!options_.dataDir.empty()) {
        fs::path dir = fs::path(options_.dataDir) / "analytics";
        std::error_code ec;
        fs::create_directories(dir, ec);
        path_ = (dir / "events.jsonl").string();
        statePath_ = (dir / "session.json").string();
        LoadQueue();
    }
}

LocalAnalytics::~LocalAnalytics() {
    if (file_) std::fclose(file_);
}

int64_t LocalAnalytics::Now() const {
    if (options_.clock) return options_.clock();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void LocalAnalytics::LoadQueue() {
    std::ifstream in(path_, std::ios::binary);
    bool rewrite = false;
    if (in) {
        std::string line;
        int n = 0;
        while (std::getline(in, line)) {
            ++n;
            if (line.empty()) continue;
            json e = json::parse(line, nullptr, false);
            if (e.is_discarded() || !ValidEvent(e)) {
                // A kill in the middle of an append leaves a cut line; the rest is good.
                Debug::LogWarning(Str("LocalAnalytics: ", path_, ": line ", n, ": not a queued event; dropped"));
                rewrite = true;
                continue;
            }
            queue_.push_back(std::move(e));
        }
    }
    if (queue_.size() > options_.maxQueued) {
        Trim();
        rewrite = true;
    }
    if (rewrite) Rewrite();
}

// Writes the whole queue to a new file and swaps it in, so a kill leaves either file whole.
// The new file replaces the old one only when every byte of it was written.
bool LocalAnalytics::Rewrite() {
    if (path_.empty()) return true;
    if (file_) std::fclose(file_);
    file_ = nullptr;
    const std::string tmp = path_ + ".tmp";
    std::error_code ec;
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        for (const auto& e : queue_) out << e.dump() << '\n';
        out.close();
        if (!out) {
            fs::remove(tmp, ec);
            WriteFailed(Str(tmp, ": cannot be written"));
            return false;
        }
    }
    fs::rename(tmp, path_, ec);
    if (ec) {
        fs::remove(tmp, ec);
        WriteFailed(Str(path_, ": cannot be replaced (", ec.message(), ")"));
        return false;
    }
    if (writeFailed_) Debug::Log(Str("LocalAnalytics: ", path_, ": written again; ", queue_.size(), " events queued"));
    writeFailed_ = false;
    return true;
}

void LocalAnalytics::WriteFailed(const std::string& what) {
    if (!writeFailed_)
        Debug::LogError(Str("LocalAnalytics: ", what, "; events are kept in memory and written when the folder takes writes again"));
    writeFailed_ = true;
}

void LocalAnalytics::Trim() {
    const size_t drop = queue_.size() - options_.maxQueued;
    // Once per session: at the cap every new event drops one.
    if (dropped_ == 0)
        Debug::LogWarning(Str("LocalAnalytics: ", path_.empty() ? std::string("queue") : path_, ": over its cap of ",
                              options_.maxQueued, " events; dropping the oldest (", drop, " now)"));
    dropped_ += drop;
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(drop));
}

void LocalAnalytics::Initialize() {
    SdkEventLog::Append({{"sdk", "analytics"}, {"kind", "init"}});
    if (initialized_) return;
    initialized_ = true;
    // The session count lives beside the queue, so seeded runs still get a new session
    // id per start.
    if (!statePath_.empty()) {
        std::ifstream in(statePath_, std::ios::binary);
        if (in) {
            std::stringstream ss;
            ss << in.rdbuf();
            json s = json::parse(ss.str(), nullptr, false);
            if (s.is_object() && s.contains("sessions") && s["sessions"].is_number_integer())
                sessionNumber_ = s["sessions"].get<int64_t>();
            else
                Debug::LogWarning(Str("LocalAnalytics: ", statePath_, ": sessions: expected a whole number; counting from 0"));
        }
    }
    ++sessionNumber_;
    if (!statePath_.empty()) {
        std::ofstream out(statePath_ + ".tmp", std::ios::binary | std::ios::trunc);
        out << json{{"sessions", sessionNumber_}}.dump() << '\n';
        out.close();
        std::error_code ec;
        // A cut file must not replace the count: sessions would start again from 0.
        if (out) fs::rename(statePath_ + ".tmp", statePath_, ec);
        else fs::remove(statePath_ + ".tmp", ec);
    }
    uint64_t id = options_.seed != 0 ? SplitMix(options_.seed ^ SplitMix(static_cast<uint64_t>(sessionNumber_)))
                                     : (static_cast<uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
    session_ = Hex16(id);
    sequence_ = 0;
}

void LocalAnalytics::Enqueue(json event, const RowMaker& row) {
    if (!initialized_) {
        json r = row();
        r["result"] = "not initialized";
        SdkEventLog::Append(std::move(r));
        Debug::LogWarning(Str("LocalAnalytics: ", event.value("category", ""), " event before Initialize; dropped"));
        return;
    }
    SdkEventLog::AppendLazy([&row] { return row(); });
    ++sequence_;
    event["id"] = session_ + "-" + std::to_string(sequence_);
    event["session"] = session_;
    event["sessionNum"] = sessionNumber_;
    event["seq"] = sequence_;
    event["ts"] = Now();
    event["dimension01"] = dimension_;
    queue_.push_back(std::move(event));  // moved, not copied: the queue keeps the only one
    if (queue_.size() > options_.maxQueued) {
        Trim();
        Rewrite();
        return;
    }
    if (path_.empty()) return;
    // After a failed write the file may end in a cut line: appending to it would glue the
    // next event to that line and lose it, so the whole queue is written anew instead.
    if (writeFailed_) {
        Rewrite();
        return;
    }
    if (!file_) file_ = std::fopen(path_.c_str(), "ab");
    if (!file_) return WriteFailed(Str(path_, ": cannot be opened for appending (", std::strerror(errno), ")"));
    const std::string line = queue_.back().dump() + "\n";
    const bool written = std::fwrite(line.data(), 1, line.size(), file_) == line.size();
    if (!written || std::fflush(file_) != 0) {
        const int error = errno;
        std::fclose(file_);
        file_ = nullptr;
        WriteFailed(Str(path_, ": cannot be written (", std::strerror(error), ")"));
    }
}

void LocalAnalytics::NewDesignEvent(const std::string& name) {
    Enqueue({{"category", "design"}, {"name", name}},
            [&name] { return json{{"sdk", "analytics"}, {"kind", "design"}, {"name", name}}; });
}

void LocalAnalytics::NewDesignEvent(const std::string& name, float value) {
    Enqueue({{"category", "design"}, {"name", name}, {"value", value}},
            [&name, value] { return json{{"sdk", "analytics"}, {"kind", "design"}, {"name", name}, {"value", value}}; });
}

void LocalAnalytics::NewProgressionEvent(ProgressionStatus status, const std::string& progression01) {
    const char* s = ProgressionStatusName(status);
    Enqueue({{"category", "progression"}, {"status", s}, {"level", progression01}}, [s, &progression01] {
        return json{{"sdk", "analytics"}, {"kind", "progression"}, {"status", s}, {"level", progression01}};
    });
}

void LocalAnalytics::SetCustomDimension01(const std::string& value) {
    dimension_ = value;
    SdkEventLog::Append({{"sdk", "analytics"}, {"kind", "dimension"}, {"value", value}});
}

size_t LocalAnalytics::Flush(size_t max) {
    if (!Device::reachable() || queue_.empty()) return 0;
    const size_t n = std::min(max, queue_.size());
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(n));
    Rewrite();
    return n;
}

}  // namespace heft
