/*
 * Writes log lines to stderr, an optional file and any listeners, and counts errors and warnings.
 * Write builds the whole line before it takes the lock, then prints and counts under it, and calls
 * the listeners after releasing it. All methods share one state behind one mutex, so they may be
 * called from several threads.
 */
#include "engine/core/Debug.h"

#include <charconv>
#include <cstring>
#include <mutex>
#include <vector>

#include "engine/core/Time.h"

namespace heft {

namespace {
// Every field is read and written with the mutex held.
struct LogState {
    std::mutex mutex;
    FILE* file = nullptr;
    bool echo = true;
    int nextHandle = 1;
    std::vector<std::pair<int, Debug::Listener>> listeners;
    int errors = 0;
    int warnings = 0;
};

// Built on first use, so a line logged during static initialisation finds it ready.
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

void Debug::Write(LogType type, std::initializer_list<std::string_view> message) {
    LogState& s = State();
    // "[frame] prefix message": on the stack when it fits (a game's own lines do), so a
    // line logged in play takes no heap; a longer one is put together in a string.
    char frame[24];
    // 24 characters hold any 64-bit number, which needs 20 at most, so the error code can be
    // ignored.
    const auto [frameEnd, ec] = std::to_chars(frame, frame + sizeof frame, Time::frameCount());
    (void)ec;
    const std::string_view head[] = {"[", std::string_view(frame, static_cast<size_t>(frameEnd - frame)), "] ",
                                     Prefix(type)};
    size_t length = 0;
    for (std::string_view p : head) length += p.size();
    for (std::string_view p : message) length += p.size();
    char shortLine[256];
    std::string longLine;
    char* out = shortLine;
    // The stack buffer must also hold the closing zero: 255 characters still fit, 256 go to the
    // string.
    if (length >= sizeof shortLine) {
        longLine.resize(length);
        out = longLine.data();
    }
    size_t at = 0;
    auto put = [&](std::string_view p) {
        std::memcpy(out + at, p.data(), p.size());
        at += p.size();
    };
    for (std::string_view p : head) put(p);
    for (std::string_view p : message) put(p);
    out[length] = '\0';
    const std::string_view line(out, length);
    std::vector<std::pair<int, Listener>> listeners;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (type == LogType::Error) ++s.errors;
        if (type == LogType::Warning) ++s.warnings;
        if (s.echo) std::fprintf(stderr, "%s\n", out);
        if (s.file) {
            std::fprintf(s.file, "%s\n", out);
            std::fflush(s.file);
        }
        if (s.listeners.empty()) return;
        // Listeners run on a copy and outside the lock, so one may log, add or remove listeners
        // without deadlock. One removed meanwhile can still get this line.
        listeners = s.listeners;
    }
    for (auto& [handle, listener] : listeners) listener(type, line);
}

bool Debug::OpenLogFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.file) std::fclose(s.file);
    // Starts the file empty. If it can't be opened, logging goes on without a file.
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
    // Handles count up from 1 and are not given out again after removal.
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
