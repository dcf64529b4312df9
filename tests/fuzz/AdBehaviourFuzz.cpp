// Fuzzes the local ad network's behaviour file (--ads FILE, a run script's "ads").
#include "sdk/ads/AdBehaviour.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace heft;
    fuzz::LogCapture::Get().Clear();
    const std::string file = (fuzz::Scratch() / "ads-behaviour.json").string();
    fuzz::WriteFile(file, fuzz::Bytes(data, size));
    AdBehaviour behaviour;
    if (!behaviour.LoadFile(file)) fuzz::Refused(file);
    return 0;
}
