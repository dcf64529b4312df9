// Fuzzes the content JSON reader against nlohmann's parser: the fast path must take only
// texts the full parser takes and build exactly its values (types included), and a text the
// full parser refuses must come back refused with a reason.
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <string>

#include "engine/data/JsonFile.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// Same values and the same number kinds: 1, 1u and 1.0 compare equal in nlohmann.
bool Same(const nlohmann::json& a, const nlohmann::json& b) {
    if (a.type() != b.type()) return false;
    if (a.is_object()) {
        if (a.size() != b.size()) return false;
        for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib)
            if (ia.key() != ib.key() || !Same(*ia, *ib)) return false;
        return true;
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!Same(a[i], b[i])) return false;
        return true;
    }
    if (a.is_number_float()) return a.dump() == b.dump();  // NaN never parses; -0.0 dumps as "-0.0"
    return a == b;
}

}  // namespace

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
    if (!ok || !Same(full, ours)) std::abort();
    return 0;
}
