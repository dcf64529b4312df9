#pragma once
// The engine log. Every line carries the frame number; lines go to stderr, to the log
// file when one is open, and to listeners (tests, the scripted run's log.txt).
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>

namespace heft {

enum class LogType { Log, Warning, Error };

class Debug {
public:
    using Listener = std::function<void(LogType, std::string_view line)>;

    static void Log(std::string_view message) { Write(LogType::Log, message); }
    static void LogWarning(std::string_view message) { Write(LogType::Warning, message); }
    static void LogError(std::string_view message) { Write(LogType::Error, message); }
    static void Write(LogType type, std::string_view message) { Write(type, {message}); }
    // A message of several pieces, joined without the heap (for lines logged in play):
    // Debug::Log({"bot: answered '", name, "'"}).
    static void Log(std::initializer_list<std::string_view> pieces) { Write(LogType::Log, pieces); }
    static void Write(LogType type, std::initializer_list<std::string_view> pieces);

    // Concatenates its arguments with operator<<: Debug::Log(Str("x = ", x)).
    template <class... A>
    static std::string Str(const A&... parts) {
        std::ostringstream s;
        (s << ... << parts);
        return s.str();
    }

    static bool OpenLogFile(const std::string& path);
    static void CloseLogFile();
    static int AddListener(Listener listener);
    static void RemoveListener(int handle);
    // Quiet mode keeps stderr clean in tests and headless runs; listeners and the file still get every line.
    static void SetEchoToStderr(bool echo);
    static int errorCount();
    static int warningCount();
};

template <class... A>
std::string Str(const A&... parts) {
    return Debug::Str(parts...);
}

}  // namespace heft
