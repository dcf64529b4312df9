#include "engine/core/Debug.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Time.h"

namespace heft {

namespace {
struct LogState {
    std::mutex mutex;
    FILE* file = nullptr;
    bool echo = true;
    int nextHandle = 1;
    std::vector<std::pair<int, Debug::Listener>> listeners;
    int errors = 0;
    int warnings = 0;
};

LogState& State() {
    static LogState s;
    return s;
}

const char* Prefix(LogType t) {
    switch (t) {
        case LogType::Warning: return "warning: ";
        case LogType::Error: return "error: ";
        default: return "";
    }
}
}  // namespace

void Debug::Write(LogType type, std::string_view message) {
    LogState& s = State();
    char frame[16];
    const char* frameEnd = std::to_chars(frame, frame + sizeof frame, Time::frameCount()).ptr;
    const std::string_view prefix = Prefix(type);
    const std::size_t size = 1 + static_cast<std::size_t>(frameEnd - frame) + 2 + prefix.size() + message.size();
    // A line that fits is written into bytes kept per thread, so logging in play takes no
    // heap (plain bytes: nothing is destroyed at exit, so a static's destructor may still
    // log). A longer line, or one a listener logs while it is told of another, gets its own.
    thread_local std::array<char, 512> kept;
    thread_local bool keptBusy = false;
    std::string own;
    const bool useKept = !keptBusy && size <= kept.size();
    char* out = kept.data();
    if (!useKept) {
        own.resize(size);
        out = own.data();
    }
    struct Hold {
        bool* busy;
        explicit Hold(bool* b) : busy(b) {
            if (busy) *busy = true;
        }
        ~Hold() {
            if (busy) *busy = false;
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
    } hold(useKept ? &keptBusy : nullptr);
    char* w = out;
    *w++ = '[';
    w = std::copy(static_cast<const char*>(frame), frameEnd, w);
    *w++ = ']';
    *w++ = ' ';
    w = std::copy(prefix.begin(), prefix.end(), w);
    std::copy(message.begin(), message.end(), w);
    const std::string_view line(out, size);
    const int shown = static_cast<int>(line.size());
    std::vector<std::pair<int, Listener>> listeners;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (type == LogType::Error) ++s.errors;
        if (type == LogType::Warning) ++s.warnings;
        if (s.echo) std::fprintf(stderr, "%.*s\n", shown, line.data());
        if (s.file) {
            std::fprintf(s.file, "%.*s\n", shown, line.data());
            std::fflush(s.file);
        }
        if (s.listeners.empty()) return;
        listeners = s.listeners;
    }
    for (auto& [handle, listener] : listeners) listener(type, line);
}

bool Debug::OpenLogFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = std::fopen(path.c_str(), "w");
    return s.file != nullptr;
}

void Debug::CloseLogFile() {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
}

int Debug::AddListener(Listener listener) {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    int h = s.nextHandle++;
    s.listeners.emplace_back(h, std::move(listener));
    return h;
}

void Debug::RemoveListener(int handle) {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    std::erase_if(s.listeners, [&](const auto& p) { return p.first == handle; });
}

void Debug::SetEchoToStderr(bool echo) {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.echo = echo;
}

int Debug::errorCount() {
    std::lock_guard<std::mutex> lock(State().mutex);
    return State().errors;
}

int Debug::warningCount() {
    std::lock_guard<std::mutex> lock(State().mutex);
    return State().warnings;
}

}  // namespace heft
