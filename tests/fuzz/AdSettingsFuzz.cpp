// Fuzzes ads.json, the SDK key and ad unit ids. A refused file names itself in an error.
#include "sdk/ads/AdSettings.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace heft;
    fuzz::LogCapture::Get().Clear();
    const std::string file = (fuzz::Scratch() / "ads.json").string();
    fuzz::WriteFile(file, fuzz::Bytes(data, size));
    AdSettings settings;
    if (!settings.Load(file)) fuzz::Refused(file);
    return 0;
}
