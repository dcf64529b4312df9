#pragma once
// The heft command line (see HARNESS.md): one command, then options.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace heft::app {

struct Options {
    std::string command = "play";  // play, run, validate, screenshot, bench, help, version
    std::vector<std::string> positional;
    std::string scene, content, dataDir, remote, ads, log, out, script;
    std::optional<int> level;
    std::optional<uint64_t> seed;
    std::optional<int> frames;
    int warmup = 100;
    int width = 540, height = 960;
    bool sizeGiven = false;
    bool debugBuild = HEFT_DEVELOPMENT_BUILD_DEFAULT;
    bool offline = false;
    bool headless = false;
    bool plainLook = false;  // bench level: default materials, no sky, fog or shadows
};

// False with a one-line reason on a bad command line.
bool ParseCommandLine(int argc, const char* const* argv, Options& out, std::string& error);
std::string UsageText();
// content/ beside the source tree unless --content names another.
std::string ContentDir(const Options& o);
// --data-dir, else $XDG_DATA_HOME/heft, else ~/.local/share/heft.
std::string DataDir(const Options& o);

}  // namespace heft::app
