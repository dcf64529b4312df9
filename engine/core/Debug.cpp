#include "engine/core/Debug.h"

#include <algorithm>
#include <mutex>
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
    // Written into a line kept per thread, so a line logged in play takes no heap once the
    // buffer has room; a listener that logs again writes a line of its own. Memory, not state.
    thread_local std::string kept;
    thread_local int depth = 0;
    struct Nesting {
        int& depth;
        explicit Nesting(int& d) : depth(d) { ++depth; }
        ~Nesting() { --depth; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;
    } nesting(depth);
    std::string nested;
    std::string& line = depth == 1 ? kept : nested;
    line.clear();
    line.reserve(std::max<std::size_t>(message.size() + 24, 256));  // most lines fit the first room
    line.push_back('[');
    line.append(std::to_string(Time::frameCount()));
    line.append("] ");
    line.append(Prefix(type));
    line.append(message.data(), message.size());
    std::vector<std::pair<int, Listener>> listeners;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (type == LogType::Error) ++s.errors;
        if (type == LogType::Warning) ++s.warnings;
        if (s.echo) std::fprintf(stderr, "%s\n", line.c_str());
        if (s.file) {
            std::fprintf(s.file, "%s\n", line.c_str());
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
