// Fuzzes the content JSON reader against nlohmann's parser: the fast path must take only
// texts the full parser takes and build exactly its values (types included), and a text the
// full parser refuses must come back refused with a reason.
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <string>

#include "engine/data/JsonFile.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/SameJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace heft;
    const std::string_view text = fuzz::Bytes(data, size);
    const nlohmann::json full = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    nlohmann::json ours;
    std::string reason;
    const bool ok = ParseJsonText(text, ours, reason);
    if (full.is_discarded()) {
        if (ok || reason.empty()) std::abort();  // taken a text the full parser refuses, or no reason given
        return 0;
    }
    if (!ok || !test::SameJson(full, ours)) std::abort();
    return 0;
}
