// The heft command line: commands, options and the one-line reasons for bad input.
#include <gtest/gtest.h>

#include <vector>

#include "app/CommandLine.h"

namespace heft::app {
namespace {

// Runs ParseCommandLine on argument lists and compares the options it fills or the error text it
// gives. Parse puts the program name in front, so a test lists only what follows it on the command
// line. Each parse gets fresh Options and an empty error string, so nothing carries over from one
// case to the next.
bool Parse(std::vector<const char*> args, Options& o, std::string& error) {
    args.insert(args.begin(), "heft");
    return ParseCommandLine(static_cast<int>(args.size()), args.data(), o, error);
}

TEST(CommandLineTest, DefaultsToPlayAndReadsOptions) {
    Options o;
    std::string error;
    ASSERT_TRUE(Parse({"--level", "3", "--size", "1080x1920", "--seed", "7", "--offline", "--debug-build"}, o, error)) << error;
    EXPECT_EQ(o.command, "play");
    EXPECT_EQ(o.level, 3);
    EXPECT_EQ(o.width, 1080);
    EXPECT_EQ(o.height, 1920);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_TRUE(o.offline);
    EXPECT_TRUE(o.debugBuild);
}

TEST(CommandLineTest, RunNeedsScriptAndOut) {
    Options o;
    std::string error;
    ASSERT_TRUE(Parse({"run", "s.json", "--out", "/tmp/x"}, o, error)) << error;
    EXPECT_EQ(o.command, "run");
    // The command word is not kept among the positionals, so the script comes first.
    EXPECT_EQ(o.positional[0], "s.json");
}

struct BadCase {
    std::vector<const char*> args;
    const char* error;
};

// The whole text is compared, so a reworded message has to change here too. Bare "run" lacks both
// script and folder, and the script is the one reported; the folder is named once a script is
// given.
TEST(CommandLineTest, BadCommandLinesGiveOneLineReasons) {
    const BadCase cases[] = {
        {{"fly"}, "unknown command 'fly' (try heft --help)"},
        {{"--wat"}, "unknown option '--wat' (try heft --help)"},
        {{"--level"}, "--level needs a value"},
        {{"--level", "0"}, "--level needs a whole number of at least 1, not '0'"},
        {{"--size", "12x"}, "--size needs WIDTHxHEIGHT between 16 and 8192, not '12x'"},
        {{"run"}, "run needs a script: heft run SCRIPT.json --out DIR"},
        {{"run", "s.json"}, "run needs an output folder: --out DIR"},
        {{"bench", "render"}, "unknown benchmark scene 'render' (physics or level)"},
        {{"validate", "a", "b"}, "unexpected argument 'b'"},
    };
    for (const auto& c : cases) {
        Options o;
        std::string error;
        EXPECT_FALSE(Parse(c.args, o, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
}  // namespace heft::app
