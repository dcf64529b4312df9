/*
 * Turns the command line into one subcommand call and the process exit code. Options are parsed
 * first, and a parse error prints to stderr and exits with 2. Help and version are answered here;
 * the other commands hand the parsed options on and return their handler's code.
 */
#include "app/App.h"

#include <iostream>

#include "app/BenchLevel.h"
#include "app/BenchPhysics.h"
#include "app/CommandLine.h"
#include "app/Play.h"
#include "app/ScriptedRun.h"
#include "app/Validate.h"

namespace heft::app {

namespace {
int NotBuiltYet(const std::string& what) {
    std::cerr << "heft: " << what << " is not available in this build yet\n";
    return 2;
}
}  // namespace

int Main(int argc, char** argv) {
    Options o;
    std::string error;
    if (!ParseCommandLine(argc, argv, o, error)) {
        std::cerr << "heft: " << error << "\n";
        return 2;
    }
    if (o.command == "help") {
        std::cout << UsageText();
        return 0;
    }
    if (o.command == "version") {
        std::cout << "heft " << HEFT_VERSION << "\n";
        return 0;
    }
    if (o.command == "run") return ScriptedRunMain(o);
    if (o.command == "validate") return ValidateMain(o);
    if (o.command == "screenshot") return ScreenshotMain(o);
    if (o.command == "bench" && o.positional[0] == "physics") return BenchPhysicsMain(o);
    if (o.command == "bench" && o.positional[0] == "level") return BenchLevelMain(o);
    if (o.command == "play") return PlayMain(o);
    // Also reached by a bench name other than physics or level; the message then says only
    // "bench".
    return NotBuiltYet(o.command);
}

}  // namespace heft::app
