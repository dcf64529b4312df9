// Fuzzes run scripts (heft run SCRIPT.json). A refused script gives one error naming the
// file, the JSON path and the reason.
#include "app/RunScript.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace heft;
    const std::string file = (fuzz::Scratch() / "script.json").string();
    fuzz::WriteFile(file, fuzz::Bytes(data, size));
    app::RunScript script;
    std::string error;
    if (!app::LoadRunScript(file, script, error) && error.rfind(file + ": ", 0) != 0) {
        std::fprintf(stderr, "refused without naming the file: %s\n", error.c_str());
        std::abort();
    }
    return 0;
}
