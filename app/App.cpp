#include "app/App.h"

#include <iostream>

#include "app/CommandLine.h"
#include "app/ScriptedRun.h"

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
    if (o.command == "validate") return NotBuiltYet("validate (the scene loader)");
    if (o.command == "screenshot") return NotBuiltYet("screenshot (the renderer)");
    if (o.command == "bench") return NotBuiltYet("bench (physics and rendering)");
    return NotBuiltYet("play (the window and renderer)");
}

}  // namespace heft::app
