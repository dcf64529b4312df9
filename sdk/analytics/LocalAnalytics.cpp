#include "sdk/analytics/LocalAnalytics.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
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
    // Room for a few hundred events, so the first levels' events do not grow the queue.
    text_.reserve(kReservedText);
    ends_.reserve(std::min<size_t>(options_.maxQueued + 1, kReservedText / 128));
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
            PushLine(e.dump());
        }
    }
    if (queuedCount() > options_.maxQueued) {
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
        out.write(text_.data() + textHead_, static_cast<std::streamsize>(text_.size() - textHead_));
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
    if (writeFailed_) Debug::Log(Str("LocalAnalytics: ", path_, ": written again; ", queuedCount(), " events queued"));
    writeFailed_ = false;
    return true;
}

void LocalAnalytics::WriteFailed(const std::string& what) {
    if (!writeFailed_)
        Debug::LogError(Str("LocalAnalytics: ", what, "; events are kept in memory and written when the folder takes writes again"));
    writeFailed_ = true;
}

void LocalAnalytics::Trim() {
    const size_t drop = queuedCount() - options_.maxQueued;
    // Once per session: at the cap every new event drops one.
    if (dropped_ == 0)
        Debug::LogWarning(Str("LocalAnalytics: ", path_.empty() ? std::string("queue") : path_, ": over its cap of ",
                              options_.maxQueued, " events; dropping the oldest (", drop, " now)"));
    dropped_ += drop;
    DropOldest(drop);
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

void LocalAnalytics::Enqueue(const Fields& fields, const RowMaker& row) {
    if (!initialized_) {
        json r = row();
        r["result"] = "not initialized";
        SdkEventLog::Append(std::move(r));
        Debug::LogWarning(Str("LocalAnalytics: ", fields.category, " event before Initialize; dropped"));
        return;
    }
    SdkEventLog::AppendLazy([&row] { return row(); });
    ++sequence_;
    AppendLine(fields);
    if (queuedCount() > options_.maxQueued) {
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
    const std::string_view line = Line(queuedCount() - 1);
    const bool written = std::fwrite(line.data(), 1, line.size(), file_) == line.size();
    if (!written || std::fflush(file_) != 0) {
        const int error = errno;
        std::fclose(file_);
        file_ = nullptr;
        WriteFailed(Str(path_, ": cannot be written (", std::strerror(error), ")"));
    }
}

namespace {
// A JSON string as json::dump writes it (UTF-8 kept as it is). Text that is not plain
// ASCII goes through json itself, which also mends bytes that are no UTF-8 instead of
// throwing.
void AppendJsonString(std::string& out, std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) {
            out += json(std::string(s)).dump(-1, ' ', false, json::error_handler_t::replace);
            return;
        }
    out += '"';
    for (char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
                    out += buf;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

void AppendInt(std::string& out, int64_t v) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

// A float value as json holds it (a double) and dumps it.
void AppendNumber(std::string& out, float value) {
    const double v = value;
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    char buf[64];
    char* end = nlohmann::detail::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, end);
}
}  // namespace

// Keys in the order json dumps an object (sorted), so the file reads as it always did.
void LocalAnalytics::AppendLine(const Fields& f) {
    std::string& out = text_;
    out += "{\"category\":";
    AppendJsonString(out, f.category);
    out += ",\"dimension01\":";
    AppendJsonString(out, dimension_);
    out += ",\"id\":\"";  // session id (hex) and sequence: nothing to escape
    out += session_;
    out += '-';
    AppendInt(out, sequence_);
    out += '"';
    if (f.level) {
        out += ",\"level\":";
        AppendJsonString(out, *f.level);
    }
    if (f.name) {
        out += ",\"name\":";
        AppendJsonString(out, *f.name);
    }
    out += ",\"seq\":";
    AppendInt(out, sequence_);
    out += ",\"session\":";
    AppendJsonString(out, session_);
    out += ",\"sessionNum\":";
    AppendInt(out, sessionNumber_);
    if (f.status) {
        out += ",\"status\":";
        AppendJsonString(out, f.status);
    }
    out += ",\"ts\":";
    AppendInt(out, Now());
    if (f.value) {
        out += ",\"value\":";
        AppendNumber(out, *f.value);
    }
    out += "}\n";
    ends_.push_back(out.size());
}

void LocalAnalytics::PushLine(std::string_view line) {
    text_ += line;
    text_ += '\n';
    ends_.push_back(text_.size());
}

std::string_view LocalAnalytics::Line(size_t i) const {
    const size_t start = i == 0 ? textHead_ : ends_[endsHead_ + i - 1];
    return std::string_view(text_).substr(start, ends_[endsHead_ + i] - start);
}

void LocalAnalytics::DropOldest(size_t n) {
    n = std::min(n, queuedCount());
    if (n == 0) return;
    if (n == queuedCount()) {
        text_.clear();  // keeps the capacity
        ends_.clear();
        textHead_ = endsHead_ = 0;
        return;
    }
    textHead_ = ends_[endsHead_ + n - 1];
    endsHead_ += n;
    // Move the rest to the front once the dropped part is the larger, so the buffer does
    // not grow for ever.
    if (textHead_ > text_.size() / 2) {
        text_.erase(0, textHead_);
        ends_.erase(ends_.begin(), ends_.begin() + static_cast<std::ptrdiff_t>(endsHead_));
        for (size_t& e : ends_) e -= textHead_;
        textHead_ = endsHead_ = 0;
    }
}

std::vector<json> LocalAnalytics::queued() const {
    std::vector<json> out;
    out.reserve(queuedCount());
    for (size_t i = 0; i < queuedCount(); ++i) out.push_back(json::parse(Line(i), nullptr, false));
    return out;
}

void LocalAnalytics::NewDesignEvent(const std::string& name) {
    Enqueue({.category = "design", .name = &name},
            [&name] { return json{{"sdk", "analytics"}, {"kind", "design"}, {"name", name}}; });
}

void LocalAnalytics::NewDesignEvent(const std::string& name, float value) {
    Enqueue({.category = "design", .name = &name, .value = &value},
            [&name, value] { return json{{"sdk", "analytics"}, {"kind", "design"}, {"name", name}, {"value", value}}; });
}

void LocalAnalytics::NewProgressionEvent(ProgressionStatus status, const std::string& progression01) {
    const char* s = ProgressionStatusName(status);
    Enqueue({.category = "progression", .status = s, .level = &progression01}, [s, &progression01] {
        return json{{"sdk", "analytics"}, {"kind", "progression"}, {"status", s}, {"level", progression01}};
    });
}

void LocalAnalytics::SetCustomDimension01(const std::string& value) {
    dimension_ = value;
    SdkEventLog::Append({{"sdk", "analytics"}, {"kind", "dimension"}, {"value", value}});
}

size_t LocalAnalytics::Flush(size_t max) {
    if (!Device::reachable() || queuedCount() == 0) return 0;
    const size_t n = std::min(max, queuedCount());
    DropOldest(n);
    Rewrite();
    return n;
}

}  // namespace heft
