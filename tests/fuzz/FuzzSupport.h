#pragma once
// Shared by the fuzz targets. Loaders read files, so each input is written into a scratch
// folder of this process first. A refused input must have been reported: at least one
// error or warning in the log naming the file (Refused() checks it and aborts otherwise,
// which libFuzzer reports as a finding with the input).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"

namespace heft::fuzz {

inline const std::filesystem::path& Scratch() {
    static const std::filesystem::path dir = [] {
        auto p = std::filesystem::temp_directory_path() / ("heft-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        return p;
    }();
    return dir;
}

inline void WriteFile(const std::filesystem::path& p, std::string_view bytes) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string_view Bytes(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// The warnings and errors logged while one input runs.
class LogCapture {
public:
    static LogCapture& Get() {
        static LogCapture capture;
        return capture;
    }
    void Clear() { lines_.clear(); }
    const std::vector<std::string>& lines() const { return lines_; }
    bool Names(std::string_view text) const {
        for (const auto& l : lines_)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

private:
    LogCapture() {
        Debug::SetEchoToStderr(false);
        Debug::AddListener([this](LogType type, std::string_view line) {
            if (type != LogType::Log) lines_.emplace_back(line);
        });
    }
    std::vector<std::string> lines_;
};

// A loader said no: it must have said why, naming `file`.
inline void Refused(std::string_view file) {
    if (LogCapture::Get().Names(file)) return;
    std::fprintf(stderr, "refused without an error naming %.*s; logged:\n", static_cast<int>(file.size()), file.data());
    for (const auto& l : LogCapture::Get().lines()) std::fprintf(stderr, "  %s\n", l.c_str());
    std::abort();
}

}  // namespace heft::fuzz
