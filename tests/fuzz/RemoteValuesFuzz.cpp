// Fuzzes remote.json: the local remote-variable service reads the file, then every key it
// kept is read back as text and as a switch, as the game's remote values do.
#include <nlohmann/json.hpp>

#include "sdk/ads/LocalVariableService.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace heft;
    fuzz::LogCapture::Get().Clear();
    const std::string file = (fuzz::Scratch() / "remote.json").string();
    fuzz::WriteFile(file, fuzz::Bytes(data, size));
    LocalVariableService service;
    const bool ok = service.LoadFile(file);
    if (!ok) fuzz::Refused(file);
    service.LoadVariables();
    nlohmann::json j = nlohmann::json::parse(fuzz::Bytes(data, size), nullptr, false);
    if (j.is_object())
        for (auto it = j.begin(); it != j.end(); ++it) {
            (void)service.GetString(it.key(), "");
            (void)service.GetBoolean(it.key(), false);
        }
    return 0;
}
