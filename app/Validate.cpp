// heft validate [DIR]: every scene, prefab and asset under DIR (default content/)
// checked against the registry; each problem listed with its file. Exit 1 on any error.
#include <iostream>

#include "game/AllTypes.h"
#include "app/CommandLine.h"
#include "engine/core/Debug.h"
#include "engine/data/Validator.h"
#include "engine/reflect/TypeRegistry.h"

namespace heft::app {

int ValidateMain(const Options& o) {
    const std::string dir = o.positional.empty() ? ContentDir(o) : o.positional[0];
    Debug::SetEchoToStderr(false);
    RegisterAllTypes(TypeRegistry::Instance());
    ValidationReport report;
    ValidateContent(dir, report);
    for (const DataError& e : report.errors.list()) std::cout << e.ToString() << "\n";
    for (const std::string& n : report.notes) std::cout << "note: " << n << "\n";
    std::cout << report.filesChecked << " files checked, " << report.errors.size() << " errors\n";
    return report.errors.empty() ? 0 : 1;
}

}  // namespace heft::app
