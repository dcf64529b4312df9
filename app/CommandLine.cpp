/*
 * Turns argv into an Options value in one pass and works out which folders the program reads and
 * writes. The first argument is the command when it does not start with a dash; the rest are read
 * left to right, so a repeated option keeps its last value. Checks that depend on the whole line,
 * such as the script that run needs, wait until the pass is over. A failure puts one line in error
 * and can leave Options partly filled, so use the options only after a true result. ContentDir and
 * DataDir work from those options on each call and keep nothing.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cstdlib>
#include <set>

namespace heft::app {

namespace {
// Accepts the string only if the number uses all of it: "12x" stops at the x and is refused, as
// are an empty string, a leading space or plus sign, and a value too large for T. An unsigned T
// refuses a minus sign too. out may already be written when the result is false, so read it only
// on true.
template <class T>
bool ParseNumber(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

// The text is typed by hand, so a new option or a changed default, such as 540x960, has to be
// changed here as well as in Options and ParseCommandLine.
std::string UsageText() {
    return R"(heft - a casual 3D runner

usage:
  heft [play] [options]            play in a window (the default)
  heft run SCRIPT.json [options]   scripted headless run; outputs in --out DIR
  heft validate [DIR]              check every scene, prefab and asset under DIR (default content/)
  heft screenshot OUT.png [options] [--frames N] [--script SCRIPT.json]
  heft bench physics|level [--frames N] [--warmup N] [--headless] [--plain-look] [--out DIR]
  heft --help | --version

options:
  --scene FILE      start from this scene file instead of the build list's scene 0
  --content DIR     content folder (default: content/ of the source tree)
  --data-dir DIR    settings store and analytics log (default ~/.local/share/heft)
  --level N         store "CurrentLevel" = N before the first scene
  --debug-build     the development-build switch
  --seed N          random seed
  --size WxH        window or offscreen size (default 540x960)
  --remote FILE     remote values (JSON)
  --ads FILE        behaviour of the local ad network (JSON)
  --offline         the device reports no network
  --log FILE        write the engine log to FILE
  --out DIR         output folder of a scripted run
)";
}

bool ParseCommandLine(int argc, const char* const* argv, Options& o, std::string& error) {
    static const std::set<std::string> commands = {"play", "run", "validate", "screenshot", "bench"};
    int i = 1;
    if (i < argc) {
        std::string first = argv[i];
        if (first == "--help" || first == "-h" || first == "help") {
            o.command = "help";
            return true;
        }
        if (first == "--version") {
            o.command = "version";
            return true;
        }
        // A first argument that starts with a dash is not consumed: i stays at 1 and the command
        // stays "play", so "heft --offline" plays with that option set.
        if (!first.empty() && first[0] != '-') {
            if (!commands.count(first)) {
                error = "unknown command '" + first + "' (try heft --help)";
                return false;
            }
            o.command = first;
            ++i;
        }
    }
    // Moves the shared i onto the value, and the loop's own ++i then steps past it. The next
    // argument is taken whatever it looks like, so "--level -5" reaches the range check and gets
    // that message, not the one for an unknown option.
    auto value = [&](const std::string& flag, std::string& out) -> bool {
        if (i + 1 >= argc) {
            error = flag + " needs a value";
            return false;
        }
        out = argv[++i];
        return true;
    };
    for (; i < argc; ++i) {
        std::string a = argv[i];
        std::string v;
        // Returns at once and skips the checks after the loop, so "heft run --help" succeeds
        // without a script. A bad option further left is still reported first.
        if (a == "--help" || a == "-h") {
            o.command = "help";
            return true;
        } else if (a == "--scene") {
            if (!value(a, o.scene)) return false;
        } else if (a == "--content") {
            if (!value(a, o.content)) return false;
        } else if (a == "--data-dir") {
            if (!value(a, o.dataDir)) return false;
        } else if (a == "--remote") {
            if (!value(a, o.remote)) return false;
        } else if (a == "--ads") {
            if (!value(a, o.ads)) return false;
        } else if (a == "--log") {
            if (!value(a, o.log)) return false;
        } else if (a == "--plain-look") {
            o.plainLook = true;
        } else if (a == "--out") {
            if (!value(a, o.out)) return false;
        } else if (a == "--script") {
            if (!value(a, o.script)) return false;
        } else if (a == "--level") {
            int n;
            if (!value(a, v)) return false;
            if (!ParseNumber(v, n) || n < 1) {
                error = "--level needs a whole number of at least 1, not '" + v + "'";
                return false;
            }
            o.level = n;
        } else if (a == "--seed") {
            uint64_t n;
            if (!value(a, v)) return false;
            if (!ParseNumber(v, n)) {
                error = "--seed needs a whole number, not '" + v + "'";
                return false;
            }
            o.seed = n;
        } else if (a == "--frames" || a == "--warmup") {
            int n;
            if (!value(a, v)) return false;
            if (!ParseNumber(v, n) || n < 0) {
                error = a + " needs a whole number of at least 0, not '" + v + "'";
                return false;
            }
            // frames is optional, so an absent --frames stays distinct from "--frames 0"; warmup
            // has a plain default instead.
            if (a == "--frames") o.frames = n;
            else o.warmup = n;
        } else if (a == "--size") {
            if (!value(a, v)) return false;
            // "540x960" splits at index 3 into 540 and 960. Only the first x splits, so
            // "540x960x2" leaves "960x2", which ParseNumber refuses. Width and height are stored
            // only after both pass.
            size_t x = v.find('x');
            int w = 0, h = 0;
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) || !ParseNumber(v.substr(x + 1), h) || w < 16 ||
                h < 16 || w > 8192 || h > 8192) {
                error = "--size needs WIDTHxHEIGHT between 16 and 8192, not '" + v + "'";
                return false;
            }
            o.width = w;
            o.height = h;
            o.sizeGiven = true;
        } else if (a == "--debug-build") {
            o.debugBuild = true;
        } else if (a == "--offline") {
            o.offline = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (!a.empty() && a[0] == '-') {
            error = "unknown option '" + a + "' (try heft --help)";
            return false;
        } else {
            o.positional.push_back(a);
        }
    }
    // This is also the index of the first surplus argument: "run a.json b.json" allows one and
    // names b.json, while play allows none and names the first.
    size_t maxPositional = (o.command == "run" || o.command == "screenshot" || o.command == "bench" || o.command == "validate") ? 1 : 0;
    if (o.positional.size() > maxPositional) {
        error = "unexpected argument '" + o.positional[maxPositional] + "'";
        return false;
    }
    if ((o.command == "run" || o.command == "screenshot" || o.command == "bench") && o.positional.empty()) {
        error = o.command == "run" ? "run needs a script: heft run SCRIPT.json --out DIR"
              : o.command == "screenshot" ? "screenshot needs an output file: heft screenshot OUT.png"
                                          : "bench needs a scene: heft bench physics|level";
        return false;
    }
    if (o.command == "run" && o.out.empty()) {
        error = "run needs an output folder: --out DIR";
        return false;
    }
    // positional[0] exists here because a bench without a scene has already returned above.
    if (o.command == "bench" && o.positional[0] != "physics" && o.positional[0] != "level") {
        error = "unknown benchmark scene '" + o.positional[0] + "' (physics or level)";
        return false;
    }
    return true;
}

// The fallback path comes from a macro, so it is fixed when the program is compiled and does not
// follow the working directory.
std::string ContentDir(const Options& o) {
    if (!o.content.empty()) return o.content;
    return std::string(HEFT_SOURCE_DIR) + "/content";
}

// A variable that is set but empty is passed over like an unset one. XDG_DATA_HOME=/tmp/d gives
// /tmp/d/heft; with neither variable usable, the folder is .heft under the working directory.
std::string DataDir(const Options& o) {
    if (!o.dataDir.empty()) return o.dataDir;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/heft";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/heft";
    return ".heft";
}

}  // namespace heft::app
